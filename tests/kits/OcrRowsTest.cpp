// Recognised text keeps the rows the reader sees, through the real recognition: a file in an
// editor, a viewer's thirty rows and a long shot of three hundred give one line a row in the
// "Auto" layout, as many as the tesseract program reads from the same picture.
#include "platform/kits/JuxOcrEngine.h"
#include "support/OcrTextImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace OcrRowsTest {

using velmo::test::wordsOf;

struct RowsCase
{
    const char* name;
    QStringList rows;
};

TEST(OcrRows, EveryRowOfAPictureIsALineOfTheText)
{
    const RowsCase cases[] = {
        {"eight lines of a file in an editor", velmo::test::editorFileLines()},
        {"thirty rows of a viewer", velmo::test::viewerRows(30)},
        {"a long shot of three hundred rows", velmo::test::viewerRows(300)},
    };
    for (const RowsCase& c : cases) {
        const QImage picture = velmo::test::renderViewerRows(c.rows);
        JuxOcr::JuxOcrError error;
        const JuxOcr::TextBlockList result =
            JuxOcr::JuxOcrEngine::recognize(picture, velmo::test::debianTessdataFile(QStringLiteral("eng")),
                                            QStringLiteral("en-us"), nullptr, &error);
        ASSERT_FALSE(error.isError()) << c.name << ": " << error.toString().toStdString();
        const QStringList lines = result.getText(JuxOcr::LayoutAuto, 0, 0).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.rows.size()) << c.name;
        EXPECT_EQ(lines.size(), velmo::test::tesseractProgramLines(picture).size()) << c.name;
        // Each line holds its row's words (a letter may be misread, a word is not lost or moved).
        for (int i = 0; i < std::min(lines.size(), c.rows.size()); ++i) {
            EXPECT_EQ(wordsOf(lines.at(i)).size(), wordsOf(c.rows.at(i)).size())
                << c.name << ", row " << i + 1;
        }
        // The other layouts keep their own rules: every line on one line, or every line its own.
        EXPECT_EQ(result.getText(JuxOcr::LayoutRemoveLineBreaks, 0, 0).count(QLatin1Char('\n')), 0) << c.name;
        EXPECT_EQ(result.getText(JuxOcr::LayoutMultiLine, 0, 0).split(QLatin1Char('\n')).size(),
                  c.rows.size())
            << c.name;
    }
}

} // namespace OcrRowsTest
