// Clipboard image export: the two DIB layouts, their pixel rules and when PNG is offered.
#include "base/ClipboardImageExport.h"
#include "base/ClipboardImageMime.h"

#include <QDataStream>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace QWindowsEnhance;

namespace {

quint32 le32(const QByteArray& b, int at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
           quint32(uchar(b[at + 3])) << 24;
}

QImage onePixel(QRgb pixel)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, pixel);
    return image;
}

TEST(ClipboardExport, DibWithAlphaHeaderAndRowsBottomUp)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255)); // top row
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    image.setPixel(0, 1, qRgba(0, 0, 255, 255)); // bottom row
    image.setPixel(1, 1, qRgba(0, 0, 255, 255));
    const QByteArray dib = writeDibHasAlpha(image);
    ASSERT_EQ(dib.size(), 52 + 16);
    EXPECT_EQ(le32(dib, 0), 40u);
    EXPECT_EQ(le32(dib, 8), 2u);
    EXPECT_EQ(le32(dib, 16), 3u);
    EXPECT_EQ(le32(dib, 20), 16u);
    EXPECT_EQ(le32(dib, 40), 0x00FF0000u);
    EXPECT_EQ(le32(dib, 48), 0x000000FFu);
    EXPECT_EQ(le32(dib, 52), 0xFF0000FFu); // first stored row: the bottom (blue) one, BGRA
    EXPECT_EQ(le32(dib, 60), 0xFFFF0000u);
    EXPECT_EQ(writeDibHasAlpha(onePixel(0)).size(), 56);
    EXPECT_TRUE(writeDibHasAlpha(QImage()).isEmpty());
}

struct PixelCase
{
    QRgb pixel;
    quint32 dib; // BGRA bytes read as little-endian
    quint32 dibV5;
};

TEST(ClipboardExport, TransparencyIsBlendedOverWhite)
{
    const PixelCase cases[] = {
        {qRgba(0, 0, 0, 0), 0x00FFFFFF, 0x00FFFFFF},
        {qRgba(0, 0, 0, 128), 0x807F7F7F, 0x80BFBFBF},
        {qRgba(10, 20, 30, 255), 0xFF0A141E, 0xFF0A141E},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(le32(writeDibHasAlpha(onePixel(c.pixel)), 52), c.dib);
        QByteArray v5;
        QDataStream stream(&v5, QIODevice::WriteOnly);
        ASSERT_TRUE(writeDibV5(stream, onePixel(c.pixel)));
        ASSERT_EQ(v5.size(), 124 + 4);
        EXPECT_EQ(le32(v5, 0), 124u);
        EXPECT_EQ(le32(v5, 52), 0xFF000000u); // alpha mask
        EXPECT_EQ(le32(v5, 56), 0x57696E20u);
        EXPECT_EQ(le32(v5, 108), 4u);
        EXPECT_EQ(le32(v5, 124), c.dibV5);
    }
}

TEST(ClipboardExport, PngIsOfferedForAlphaOrExistingPngOnly)
{
    QImage opaque(4, 4, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    QMimeData plain;
    plain.setImageData(opaque);
    EXPECT_FALSE(canRenderClipboardImage(ClipFormat::Png, &plain));
    EXPECT_TRUE(canRenderClipboardImage(ClipFormat::Dib, &plain));
    plain.setData(QStringLiteral("image/png"), QByteArray("exact bytes"));
    EXPECT_TRUE(canRenderClipboardImage(ClipFormat::Png, &plain));
    EXPECT_EQ(renderClipboardImage(ClipFormat::Png, &plain), QByteArray("exact bytes"));

    QImage alpha(4, 4, QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    ClipboardImageMime mime(alpha);
    EXPECT_TRUE(mime.formats().contains(QStringLiteral("image/png")));
    EXPECT_TRUE(mime.data(QStringLiteral("image/png")).startsWith("\x89PNG"));
    const QByteArray bmp = mime.data(QStringLiteral("image/bmp"));
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(bmp.size(), 14 + 52 + 64);

    mime.setProperty("Velmo.NoPngOutput", true);
    EXPECT_FALSE(mime.formats().contains(QStringLiteral("image/png")));
    EXPECT_TRUE(renderClipboardImage(ClipFormat::Png, &mime).isEmpty());
    EXPECT_TRUE(canRenderClipboardImage(ClipFormat::DibV5, &mime));
}

} // namespace
