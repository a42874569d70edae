// A full screen page of text reads as the tesseract program reads the same image from a file,
// whatever resolution the image carries: tesseract's layout limits scale with it, and raw pixels
// alone would leave it guessing. Where the program's layout cuts a line label's colon off (or
// reads it a second time at the start of the next column), the kit keeps it with its label.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/OcrTextImage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace OcrKitPageTest {

QStringList kitWords(const QImage& image)
{
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
        image, velmo::test::debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
    EXPECT_FALSE(error.isError()) << error.toString().toStdString();
    return velmo::test::wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0));
}

// The page's labels ("Line 12:") as drawn: lone colons left out, every label number with its own.
QStringList withLabelColons(const QStringList& words)
{
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    QStringList out;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i] == QLatin1String(":")) {
            continue;
        }
        const bool bareLabel = i > 0 && words[i - 1] == QLatin1String("Line") && number.match(words[i]).hasMatch();
        out << (bareLabel ? words[i] + QLatin1Char(':') : words[i]);
    }
    return out;
}

QStringList sorted(QStringList words)
{
    std::sort(words.begin(), words.end());
    return words;
}

TEST(OcrKitPage, AScreenPageReadsAsTheProgramReadsIt)
{
    for (int dpi : {96, 300}) {
        const QImage page = velmo::test::renderScreenPage(dpi);
        const QStringList kit = kitWords(page);
        EXPECT_EQ(kit, withLabelColons(velmo::test::tesseractProgramWords(page))) << dpi << " dpi";
        EXPECT_GT(kit.size(), 500);
    }
}

// Bands of a tall page that end where the translation window's part ends: there tesseract's
// column finder puts label colons into the text column, and for some labels the engine guesses
// another mark over the last digit ("Line 215.") for the colon it no longer sees.
TEST(OcrKitPage, APartOfATallPageKeepsEveryLabelWithItsColon)
{
    constexpr int kPageHeight = 12000;
    constexpr int kPartBottom = 7982;
    struct Band
    {
        const char* name;
        int top;
    };
    const Band bands[] = {
        {"colons cut off", 7564},
        {"colons cut off and guessed over", 7258},
    };
    for (const Band& band : bands) {
        const int height = kPartBottom - band.top;
        const QStringList kit = kitWords(velmo::test::renderScreenPageBand(96, kPageHeight, band.top, height));
        const QStringList drawn = velmo::test::wordsOf(
            velmo::test::screenPageBandLines(kPageHeight, band.top, height).join(QLatin1Char('\n')));
        ASSERT_GE(drawn.size(), 10 * 19) << band.name;
        EXPECT_EQ(sorted(kit), sorted(drawn)) << band.name;
    }
}

} // namespace OcrKitPageTest
