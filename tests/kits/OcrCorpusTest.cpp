// Screen text drawn by the test (a terminal listing, mixed fonts, small interface text, two
// columns), read by the kit and by the tesseract program alone on the same image: the kit gets at
// least as many words right on every image, and nearly all of them.
#include "platform/kits/JuxOcrEngine.h"
#include "support/OcrCorpus.h"
#include "support/OcrTextImage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velmo::test::OcrCorpusImage;

class OcrCorpus : public ::testing::TestWithParam<QString>
{
};

} // namespace

TEST_P(OcrCorpus, KitReadsAtLeastAsManyWordsRightAsTheProgramAlone)
{
    const OcrCorpusImage item = velmo::test::ocrCorpusImage(GetParam());
    ASSERT_FALSE(item.image.isNull());
    JuxOcr::JuxOcrError error;
    const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
        item.image, velmo::test::debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
    ASSERT_FALSE(error.isError());
    const QStringList kit = velmo::test::wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0));
    const int kitRight = velmo::test::wordsRight(item.words, kit);
    // Whole columns lost (a listing's day and time) would leave far fewer.
    EXPECT_GE(kitRight, 0.9 * item.words.size()) << kit.join(QLatin1Char(' ')).toStdString();
    // The program on the image as Qt saves it (with the image's resolution) and as a grab without
    // one is read.
    for (bool withResolution : {false, true}) {
        const QStringList program = velmo::test::tesseractProgramWords(item.image, QStringLiteral("eng"), withResolution);
        const int programRight = velmo::test::wordsRight(item.words, program);
        EXPECT_GE(kitRight, programRight) << "resolution " << withResolution << "; kit: "
                                          << kit.join(QLatin1Char(' ')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenText, OcrCorpus, ::testing::ValuesIn(velmo::test::ocrCorpusNames()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             QString name = info.param;
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });
