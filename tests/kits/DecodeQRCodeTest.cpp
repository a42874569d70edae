#include "platform/kits/QRCodeResult.h"

#include "support/QrCodeImage.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using velmo::test::paintQrCode;

namespace {

QImage canvas(QSize size, QColor fill = Qt::white)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

struct DecodeCase
{
    const char* name;
    QString text;
    QImage::Format format;
    QColor background;
};

class DecodeQRCodeTable : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(DecodeQRCodeTable, FindsTheTextAndWhereTheCodeLies)
{
    const DecodeCase& c = GetParam();
    QImage image = canvas({400, 300}, c.background);
    paintQrCode(image, c.text, {120, 40}, 4,
              c.background == Qt::transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    image = image.convertToFormat(c.format);

    const QRCodeResult result = DecodeQRCode(image);
    ASSERT_EQ(result.size(), 1);
    EXPECT_EQ(result.texts.first(), c.text);
    EXPECT_EQ(result.codes.first().type, QRCodeResult::QRCode);
    EXPECT_EQ(CodeTypeName(result.codes.first().type), "QR Code");
    // The corners lie on the code's modules, inside the quiet zone.
    const QRect bound = result.boundRect(0);
    EXPECT_GE(bound.left(), 120 + 4 * 4 - 2);
    EXPECT_GE(bound.top(), 40 + 4 * 4 - 2);
    EXPECT_GT(bound.width(), 60);
    EXPECT_NEAR(bound.width(), bound.height(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Images, DecodeQRCodeTable,
    ::testing::Values(DecodeCase{"Url", "https://velmo.example/p?q=1", QImage::Format_ARGB32, Qt::white},
                      DecodeCase{"Unicode", QString::fromUtf8("Grüße – 二维码"), QImage::Format_RGB32,
                                 Qt::white},
                      DecodeCase{"Grayscale", "plain text", QImage::Format_Grayscale8, Qt::white},
                      DecodeCase{"TransparentBackground", "on glass", QImage::Format_ARGB32_Premultiplied,
                                 Qt::transparent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeQRCode, FindsEveryCodeOfAnImage)
{
    QImage image = canvas({520, 260});
    paintQrCode(image, "left", {10, 20}, 5);
    paintQrCode(image, "right", {270, 20}, 5);

    const QRCodeResult result = DecodeQRCode(image);
    ASSERT_EQ(result.size(), 2);
    QStringList texts = result.texts;
    texts.sort();
    EXPECT_EQ(texts, QStringList({"left", "right"}));
    for (int i = 0; i < 2; ++i) {
        const bool left = result.texts.at(i) == "left";
        EXPECT_EQ(result.boundRect(i).center().x() < 260, left) << i;
    }
}

TEST(DecodeQRCode, ImagesWithoutACodeGiveAnEmptyResult)
{
    EXPECT_TRUE(DecodeQRCode(QImage()).isEmpty());
    EXPECT_TRUE(DecodeQRCode(canvas({200, 200})).isEmpty());
    QImage noise = canvas({200, 200});
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, (seed >> 24) & 1 ? 0xff000000 : 0xffffffff);
        }
    }
    EXPECT_TRUE(DecodeQRCode(noise).isEmpty());
}

TEST(QRCodeResult, JsonKeepsTextsKindsAndShiftedCorners)
{
    QImage image = canvas({300, 300});
    paintQrCode(image, "shifted", {30, 30}, 4);
    QRCodeResult result = DecodeQRCode(image);
    ASSERT_EQ(result.size(), 1);
    const QRect before = result.boundRect(0);
    result.translate({100, -10});

    const QRCodeResult back = QRCodeResult::fromJson(result.toJson());
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back.texts, result.texts);
    EXPECT_EQ(back.codes.first().type, QRCodeResult::QRCode);
    EXPECT_EQ(back.boundRect(0), before.translated(100, -10));
    EXPECT_TRUE(back.boundRect(5).isEmpty());
    EXPECT_TRUE(QRCodeResult::fromJson("not json").isEmpty());
}

} // namespace
