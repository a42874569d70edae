// A copied picture packed into its PNG while it waits on the clipboard: whoever asks gets the same
// picture (pixels, format, ratio, resolution, colour space, texts) and the same formats are offered.
#include "utils/CompactImageMime.h"

#include <QClipboard>
#include <QColorSpace>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct PictureCase
{
    const char* name;
    QImage::Format format;
    int alphaSteps; // 0: opaque
    qreal ratio;
    bool packs;
    bool wholeNoise = false;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.name;
}

// Bands and a gradient as a screen has, with a patch of noise (the whole picture for
// `wholeNoise`), so that no encoder can get away with an approximation; alpha in steps.
QImage picture(const PictureCase& c)
{
    QImage image(97, 61, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    const QRect noise = c.wholeNoise ? image.rect() : QRect(30, 20, 24, 16);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha =
                c.alphaSteps == 0 ? 255 : (x * c.alphaSteps / image.width()) * 255 / c.alphaSteps;
            const bool noisy = noise.contains(x, y);
            const int r = noisy ? int(random.bounded(256)) : (y < 30 ? 240 : 20);
            const int g = noisy ? int(random.bounded(256)) : x * 255 / 96;
            const int b = noisy ? int(random.bounded(256)) : 128;
            image.setPixel(x, y, qRgba(r, g, b, alpha));
        }
    }
    image = image.convertToFormat(c.format);
    image.setDevicePixelRatio(c.ratio);
    image.setDotsPerMeterX(5669);
    image.setDotsPerMeterY(3780);
    image.setText(QStringLiteral("Source"), QStringLiteral("a test"));
    image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    return image;
}

void expectSamePicture(const QImage& got, const QImage& want)
{
    ASSERT_FALSE(got.isNull());
    EXPECT_EQ(got.format(), want.format());
    EXPECT_EQ(got.size(), want.size());
    EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio());
    EXPECT_EQ(got.dotsPerMeterX(), want.dotsPerMeterX());
    EXPECT_EQ(got.dotsPerMeterY(), want.dotsPerMeterY());
    EXPECT_EQ(got.colorSpace(), want.colorSpace());
    EXPECT_EQ(got.text(QStringLiteral("Source")), want.text(QStringLiteral("Source")));
    int differing = 0;
    const QImage a = got.convertToFormat(QImage::Format_ARGB32);
    const QImage b = want.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height() && a.size() == b.size(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
}

bool packed(CompactImageMime& mime)
{
    return QTest::qWaitFor([&] { return mime.isCompact(); }, 10000);
}

class EveryPicture : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(EveryPicture, PackedItIsTheSamePictureInTheSameFormats)
{
    const PictureCase c = GetParam();
    QImage original = picture(c);
    CompactImageMime mime(original);
    mime.setText(QStringLiteral("beside"));
    mime.setData(QStringLiteral("VelmoData"), QByteArray("record"));
    const QStringList offered = mime.formats();
    bool told = false;
    mime.compact([&] { told = true; });
    if (!c.packs) {
        QCoreApplication::processEvents();
        EXPECT_FALSE(mime.isCompact());
        EXPECT_EQ(told, c.wholeNoise) << "told once a packing that was tried ended";
        EXPECT_FALSE(original.isDetached()) << "the pixels stay in the mime data";
        expectSamePicture(qvariant_cast<QImage>(mime.imageData()), original);
        return;
    }
    ASSERT_TRUE(packed(mime));
    EXPECT_TRUE(told);
    EXPECT_TRUE(original.isDetached()) << "the mime data still holds the pixels";
    EXPECT_EQ(mime.formats(), offered);
    EXPECT_TRUE(mime.hasImage());
    expectSamePicture(qvariant_cast<QImage>(mime.imageData()), original);
    // Another program asking for the PNG gets a file of the same pixels.
    const QImage fromPng = QImage::fromData(mime.data(QStringLiteral("image/png")), "PNG");
    ASSERT_FALSE(fromPng.isNull());
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_ARGB32),
              original.convertToFormat(QImage::Format_ARGB32).copy());
    EXPECT_EQ(mime.text(), QStringLiteral("beside"));
    EXPECT_EQ(mime.data(QStringLiteral("VelmoData")), QByteArray("record"));
}

INSTANTIATE_TEST_SUITE_P(
    CompactImageMime, EveryPicture,
    ::testing::Values(
        PictureCase{"Rgb32", QImage::Format_RGB32, 0, 1.0, true},
        PictureCase{"Argb32Alpha", QImage::Format_ARGB32, 5, 1.0, true},
        PictureCase{"Argb32PremultipliedAlpha", QImage::Format_ARGB32_Premultiplied, 7, 1.0, true},
        PictureCase{"Argb32PremultipliedOpaqueRatio2", QImage::Format_ARGB32_Premultiplied, 0, 2.0, true},
        PictureCase{"Rgb888Ratio15", QImage::Format_RGB888, 0, 1.5, true},
        PictureCase{"Rgba8888Alpha", QImage::Format_RGBA8888, 3, 1.0, true},
        PictureCase{"Rgbx8888", QImage::Format_RGBX8888, 0, 1.0, true},
        PictureCase{"Rgba64KeepsItsPixels", QImage::Format_RGBA64, 3, 1.0, false},
        PictureCase{"Grayscale16KeepsItsPixels", QImage::Format_Grayscale16, 0, 1.0, false},
        // Its PNG would be nearly as large as its pixels.
        PictureCase{"NoiseKeepsItsPixels", QImage::Format_RGB32, 0, 1.0, false, true}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(CompactImageMime, TheClipboardsPictureIsPackedAndPastesTheSame)
{
    const QImage original = picture({"clip", QImage::Format_ARGB32_Premultiplied, 0, 1.0, true});
    auto* mime = new CompactImageMime(original);
    QGuiApplication::clipboard()->setMimeData(mime);
    bool told = false;
    ASSERT_TRUE(CompactImageMime::compactClipboard([&] { told = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return told; }, 10000));
    EXPECT_TRUE(mime->isCompact());
    expectSamePicture(QGuiApplication::clipboard()->image(), original);
    QGuiApplication::clipboard()->clear();
}

TEST(CompactImageMime, NothingOfOursOnTheClipboardIsLeftAlone)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("words"));
    EXPECT_FALSE(CompactImageMime::compactClipboard());
    auto* plain = new QMimeData;
    plain->setImageData(picture({"plain", QImage::Format_RGB32, 0, 1.0, true}));
    QGuiApplication::clipboard()->setMimeData(plain);
    EXPECT_FALSE(CompactImageMime::compactClipboard());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    QGuiApplication::clipboard()->clear();
}

// The clipboard replaced before the picture is packed deletes the mime data the packing is for.
TEST(CompactImageMime, MimeDataGoneWhilePackingIsNotTouched)
{
    bool told = false;
    for (int i = 0; i < 20; ++i) {
        auto* mime = new CompactImageMime(picture({"gone", QImage::Format_RGB32, 0, 1.0, true}));
        mime->compact([&] { told = true; });
        delete mime;
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(told);
}

TEST(CompactImageMime, ASecondCompactWhilePackingPacksOnce)
{
    CompactImageMime mime(picture({"twice", QImage::Format_RGB32, 0, 1.0, true}));
    int told = 0;
    mime.compact([&] { ++told; });
    mime.compact([&] { ++told; });
    ASSERT_TRUE(packed(mime));
    QCoreApplication::processEvents();
    mime.compact([&] { ++told; });
    EXPECT_EQ(told, 1);
}

} // namespace
