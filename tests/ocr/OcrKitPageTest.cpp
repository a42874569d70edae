// A full screen page of text reads as the tesseract program reads the same image from a file,
// whatever resolution the image carries: tesseract's layout limits scale with it, and raw pixels
// alone would leave it guessing.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/OcrTextImage.h"

#include <gtest/gtest.h>

namespace OcrKitPageTest {

TEST(OcrKitPage, AScreenPageReadsAsTheProgramReadsIt)
{
    for (int dpi : {96, 300}) {
        const QImage page = velmo::test::renderScreenPage(dpi);
        JuxOcr::JuxOcrError error;
        const JuxOcr::TextBlockList result = JuxOcr::JuxOcrEngine::recognize(
            page, velmo::test::debianTessdataFile(QStringLiteral("eng")), QStringLiteral("en-us"), nullptr, &error);
        ASSERT_FALSE(error.isError()) << error.toString().toStdString();
        const QStringList kit = velmo::test::wordsOf(result.getText(JuxOcr::LayoutMultiLine, 0, 0));
        EXPECT_EQ(kit, velmo::test::tesseractProgramWords(page)) << dpi << " dpi";
        EXPECT_GT(kit.size(), 500);
    }
}

} // namespace OcrKitPageTest
