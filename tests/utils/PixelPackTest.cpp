// A picture packed while it waits unseen comes back exactly: every byte of its pixels, its
// format, pixel ratio, resolution and colour space, premultiplied alpha included.
#include "platform/kits/PixelPack.h"

#include <QColorSpace>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstring>

using velmo::kits::PixelPack;

namespace {

struct PackCase
{
    const char* name;
    QImage::Format format;
    bool translucent;
    qreal ratio;
    bool noise;
};

void PrintTo(const PackCase& c, std::ostream* os)
{
    *os << c.name;
}

// A gradient with text as a screen has, with a patch of noise (or noise throughout) so that no
// coder gets away with an approximation; alpha running across it where translucent.
QImage picture(const PackCase& c)
{
    QImage image(203, 117, QImage::Format_ARGB32);
    QRandomGenerator random(11);
    const QRect noise = c.noise ? image.rect() : QRect(60, 30, 40, 25);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = c.translucent ? x * 255 / (image.width() - 1) : 255;
            row[x] = noise.contains(x, y) ? (random.generate() & 0x00ffffff) | (uint(alpha) << 24)
                                          : qRgba(x, y * 2, (x + y) % 256, alpha);
        }
    }
    {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(4, 70, 190, 40), QStringLiteral("The quick brown fox"));
    }
    image = image.convertToFormat(c.format);
    image.setDevicePixelRatio(c.ratio);
    image.setDotsPerMeterX(c.ratio > 1 ? 7559 : 3780);
    image.setDotsPerMeterY(c.ratio > 1 ? 7559 : 3780);
    image.setColorSpace(c.ratio > 1 ? QColorSpace(QColorSpace::DisplayP3) : QColorSpace(QColorSpace::SRgb));
    return image;
}

bool sameBytes(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) {
        return false;
    }
    const int rowBytes = a.width() * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(rowBytes)) != 0) {
            return false;
        }
    }
    return true;
}

class PackedPictures : public testing::TestWithParam<PackCase>
{
};

const PackCase kCases[] = {
    {"opaque_screen", QImage::Format_RGB32, false, 1.0, false},
    {"opaque_screen_hidpi", QImage::Format_RGB32, false, 2.0, false},
    {"opaque_noise", QImage::Format_RGB32, false, 1.0, true},
    {"straight_alpha", QImage::Format_ARGB32, true, 1.0, false},
    {"straight_alpha_noise", QImage::Format_ARGB32, true, 1.5, true},
    {"premultiplied", QImage::Format_ARGB32_Premultiplied, true, 1.0, false},
    {"premultiplied_noise_hidpi", QImage::Format_ARGB32_Premultiplied, true, 2.0, true},
    {"premultiplied_opaque", QImage::Format_ARGB32_Premultiplied, false, 1.0, false},
};

} // namespace

TEST_P(PackedPictures, UnpackGivesBackEveryByteAndProperty)
{
    const QImage source = picture(GetParam());
    const PixelPack pack = PixelPack::pack(source);
    ASSERT_FALSE(pack.isNull());
    const QImage back = pack.unpack();
    ASSERT_FALSE(back.isNull());
    EXPECT_TRUE(sameBytes(back, source)) << "format " << back.format() << " against " << source.format();
    EXPECT_EQ(back.devicePixelRatio(), source.devicePixelRatio());
    EXPECT_EQ(back.dotsPerMeterX(), source.dotsPerMeterX());
    EXPECT_EQ(back.dotsPerMeterY(), source.dotsPerMeterY());
    EXPECT_EQ(back.colorSpace(), source.colorSpace());
    // Two unpacks are two pictures: writing to one leaves the pack as it was.
    QImage first = pack.unpack();
    first.fill(Qt::red);
    EXPECT_TRUE(sameBytes(pack.unpack(), source));
}

INSTANTIATE_TEST_SUITE_P(Formats, PackedPictures, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PackCase>& info) {
                             return std::string(info.param.name);
                         });

// A screen's picture takes a fraction of its pixels' memory and is worth keeping in their place;
// noise throughout is not, in any layout.
TEST(PixelPack, AScreenPicturePacksSmallAndNoiseIsNotWorthKeeping)
{
    const QImage screen = picture({"screen", QImage::Format_RGB32, false, 1.0, false});
    const PixelPack pack = PixelPack::pack(screen);
    ASSERT_FALSE(pack.isNull());
    EXPECT_LT(pack.bytes(), screen.sizeInBytes() / 4);
    EXPECT_TRUE(pack.worthKeeping());
    for (const PackCase& c : kCases) {
        if (c.noise) {
            const PixelPack noisy = PixelPack::pack(picture(c));
            ASSERT_FALSE(noisy.isNull()) << c.name;
            EXPECT_FALSE(noisy.worthKeeping()) << c.name;
        }
    }
    EXPECT_FALSE(PixelPack().worthKeeping());
}

// Layouts the pack would not keep exactly, and nothing, make no pack.
TEST(PixelPack, OtherLayoutsAndNullPicturesMakeNoPack)
{
    const QImage screen = picture({"screen", QImage::Format_RGB32, false, 1.0, false});
    for (QImage::Format format :
         {QImage::Format_RGB888, QImage::Format_RGB16, QImage::Format_RGBA8888, QImage::Format_RGBA64,
          QImage::Format_Grayscale8, QImage::Format_Indexed8}) {
        const QImage other = screen.convertToFormat(format);
        ASSERT_EQ(other.format(), format);
        EXPECT_FALSE(PixelPack::packs(format)) << format;
        EXPECT_TRUE(PixelPack::pack(other).isNull()) << format;
    }
    EXPECT_TRUE(PixelPack::pack(QImage()).isNull());
    EXPECT_TRUE(PixelPack().unpack().isNull());
}
