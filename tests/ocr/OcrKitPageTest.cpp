// A full screen page of text reads as the tesseract program reads the same image from a file,
// whatever resolution the image carries: tesseract's layout limits scale with it, and raw pixels
// alone would leave it guessing.
#include "platform/kits/JuxOcrEngine.h"
#include "platform/kits/JuxOcrModels.h"
#include "support/OcrTextImage.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace OcrKitPageTest {

QImage screenPage(int dpi)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int row = 0; row < 30; ++row) {
            painter.drawText(40, 40 + row * 34,
                             QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog while seven wizards "
                                            "quickly box the jumping frogs")
                                 .arg(row + 1));
        }
    }
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

TEST(OcrKitPage, AScreenPageReadsAsTheProgramReadsIt)
{
    for (int dpi : {96, 300}) {
        const QImage page = screenPage(dpi);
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
