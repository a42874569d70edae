#include "platform/kits/FastPng.h"
#include "platform/kits/FastPngWriter.h"

#include "support/ImageTools.h"
#include "utils/QFPng.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

using velmo::kits::FastPng;
using velmo::kits::FastPngWriter;
using velmo::test::pngcheckPasses;
using velmo::test::pngChunks;
using velmo::test::pngChunkTypes;
using velmo::test::writeBytes;

namespace {

// Blocks of noise and flat runs, so every filter and match kind turns up.
std::vector<uint8_t> makePixels(uint32_t width, uint32_t height, uint32_t channels, size_t stride,
                                quint32 seed)
{
    QRandomGenerator rng(seed);
    std::vector<uint8_t> pixels(stride * height, 0xEE);
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* row = pixels.data() + stride * y;
        for (size_t i = 0; i < size_t(width) * channels; ++i) {
            row[i] = ((y / 16 + i / 64) % 3 == 0) ? uint8_t(rng.bounded(256)) : uint8_t(y * 7 + i / channels);
        }
    }
    return pixels;
}

QByteArray toBytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size()));
}

// Packed rows of the source, without the stride padding.
std::vector<uint8_t> packed(const std::vector<uint8_t>& pixels, uint32_t width, uint32_t height,
                            uint32_t channels, size_t stride)
{
    std::vector<uint8_t> out;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = pixels.data() + stride * y;
        out.insert(out.end(), row, row + size_t(width) * channels);
    }
    return out;
}

class ThreadLimit
{
public:
    explicit ThreadLimit(unsigned n) { FastPng::setMaxThreads(n); }
    ~ThreadLimit() { FastPng::setMaxThreads(0); }
};

} // namespace

TEST(FastPngCodec, Crc32OfThePngStandard)
{
    EXPECT_EQ(FastPng::crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(FastPng::crc32("IEND", 4), 0xAE426082u);
    EXPECT_EQ(FastPng::crc32("6789", 4, FastPng::crc32("12345", 5)), 0xCBF43926u);
    EXPECT_EQ(FastPng::crc32(nullptr, 0, 0x1234u), 0x1234u);
}

// Every layout reads back exactly, through our decoder and through libpng (Qt's reader), and the
// multi-band files pass pngcheck.
TEST(FastPngCodec, RoundTripsAndStandardReaders)
{
    struct Case
    {
        uint32_t width, height, channels;
        size_t padding;
        unsigned threads;
    };
    const Case cases[] = {
        {1, 1, 3, 0, 1},
        {1, 1, 4, 0, 1},
        {7, 3, 3, 5, 1},
        {5, 9, 4, 4, 2},
        {1000, 700, 3, 0, 8},
        {700, 500, 4, 12, 3},
        {640, 900, 3, 1, 4},
        {1, 3000, 4, 0, 8},
        // Rows longer than deflate's 32 KiB window.
        {12000, 40, 4, 8, 2},
        {11000, 3, 3, 0, 1},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << "x" << c.channels << " threads " << c.threads);
        ThreadLimit limit(c.threads);
        const size_t stride = size_t(c.width) * c.channels + c.padding;
        const auto pixels = makePixels(c.width, c.height, c.channels, stride, c.width * 31 + c.height);
        std::vector<uint8_t> png;
        ASSERT_TRUE(FastPng::encode(pixels.data(), c.width, c.height, c.channels, stride, png));

        std::vector<uint8_t> decoded;
        uint32_t w = 0, h = 0, ch = 0;
        ASSERT_EQ(FastPng::decode(png.data(), png.size(), decoded, w, h, ch, 0), FastPng::Success);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(ch, c.channels);
        EXPECT_TRUE(decoded == packed(pixels, c.width, c.height, c.channels, stride));

        const QImage qt = QImage::fromData(toBytes(png), "PNG");
        ASSERT_FALSE(qt.isNull());
        const QImage expected = QImage(decoded.data(), int(w), int(h), int(w * ch),
                                       ch == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                                    .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qt.convertToFormat(QImage::Format_ARGB32), expected);

        const QString file = dir.filePath(QStringLiteral("c%1x%2.png").arg(c.width).arg(c.height));
        ASSERT_TRUE(writeBytes(file, toBytes(png)));
        QString report;
        EXPECT_TRUE(pngcheckPasses(file, &report)) << report.toStdString();
    }
}

// Flat screen content is coded as runs and copies of the row above: one colour everywhere, and
// rows that repeat one row, also wider than deflate's window, read back exactly in every reader.
TEST(FastPngCodec, FlatAndRepeatedRowsRoundTrip)
{
    struct Case
    {
        const char* name;
        uint32_t width, height, channels;
        bool repeatedRow; // else one colour
        unsigned threads;
    };
    const Case cases[] = {
        {"one colour, wide", 12000, 60, 4, false, 2},
        {"one colour, tall", 1, 5000, 3, false, 1},
        {"repeated row", 3840, 400, 3, true, 2},
        {"repeated wide row", 11500, 30, 4, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreadLimit limit(c.threads);
        const size_t rowBytes = size_t(c.width) * c.channels;
        std::vector<uint8_t> pixels(rowBytes * c.height, 0x5A);
        if (c.repeatedRow) {
            for (uint32_t y = 0; y < c.height; ++y) {
                for (size_t i = 0; i < rowBytes; ++i) {
                    pixels[rowBytes * y + i] = uint8_t((i / c.channels / 7) * 13 + i % c.channels);
                }
            }
        }
        std::vector<uint8_t> png;
        ASSERT_TRUE(FastPng::encode(pixels.data(), c.width, c.height, c.channels, rowBytes, png));
        std::vector<uint8_t> decoded;
        uint32_t w = 0, h = 0, ch = 0;
        ASSERT_EQ(FastPng::decode(png.data(), png.size(), decoded, w, h, ch, 0), FastPng::Success);
        EXPECT_TRUE(decoded == pixels);
        const QImage qt = QImage::fromData(toBytes(png), "PNG");
        ASSERT_FALSE(qt.isNull());
        const QImage expected = QImage(pixels.data(), int(c.width), int(c.height), int(rowBytes),
                                       c.channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888)
                                    .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qt.convertToFormat(QImage::Format_ARGB32), expected);
    }
}

TEST(FastPngCodec, Bgr32SourceIsSwizzled)
{
    QImage image(300, 200, QImage::Format_ARGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, rng.generate());
        }
    }
    for (uint32_t channels : {3u, 4u}) {
        std::vector<uint8_t> png;
        ASSERT_TRUE(FastPng::encode(image.constBits(), 300, 200, channels, size_t(image.bytesPerLine()), png,
                                    FastPng::SourceBgr32));
        const QImage back = QImage::fromData(toBytes(png), "PNG").convertToFormat(QImage::Format_ARGB32);
        const QImage expected =
            channels == 4
                ? image
                : image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(back, expected) << channels;
    }
}

// Screen rows are written with Up; rows of one random colour each, which Up leaves with large
// residues and Paeth with none, are written with Paeth (tried on every sixteenth row, and kept
// on the rows after one where it won) and read back exactly.
TEST(FastPngCodec, RowsThatPaethPredictsTakePaeth)
{
    const uint32_t width = 300;
    const uint32_t height = 64;
    const uint32_t channels = 3;
    QRandomGenerator rng(3);
    std::vector<uint8_t> pixels(size_t(width) * channels * height);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t colour[3] = {uint8_t(rng.bounded(256)), uint8_t(rng.bounded(256)),
                                   uint8_t(rng.bounded(256))};
        for (uint32_t x = 0; x < width; ++x) {
            std::memcpy(pixels.data() + (size_t(y) * width + x) * channels, colour, channels);
        }
    }
    ThreadLimit limit(1);
    std::vector<uint8_t> png;
    ASSERT_TRUE(FastPng::encode(pixels.data(), width, height, channels, size_t(width) * channels, png));

    QByteArray stream;
    for (const auto& chunk : pngChunks(toBytes(png))) {
        if (chunk.type == "IDAT") {
            stream += chunk.data;
        }
    }
    const size_t lineBytes = size_t(width) * channels + 1;
    std::vector<uint8_t> lines(lineBytes * height);
    uLongf size = uLongf(lines.size());
    ASSERT_EQ(uncompress(lines.data(), &size, reinterpret_cast<const Bytef*>(stream.constData()),
                         uLong(stream.size())),
              Z_OK);
    ASSERT_EQ(size, lines.size());
    // Paeth is first tried on row 16, and kept from there on.
    int paethRows = 0;
    for (uint32_t y = 16; y < height; ++y) {
        paethRows += lines[lineBytes * y] == 4 ? 1 : 0;
    }
    EXPECT_EQ(paethRows, int(height) - 16);

    std::vector<uint8_t> decoded;
    uint32_t w = 0, h = 0, ch = 0;
    ASSERT_EQ(FastPng::decode(png.data(), png.size(), decoded, w, h, ch, 0), FastPng::Success);
    EXPECT_TRUE(decoded == pixels);
    const QImage qt = QImage::fromData(toBytes(png), "PNG");
    const QImage expected =
        QImage(pixels.data(), int(width), int(height), int(width * channels), QImage::Format_RGB888)
            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qt.convertToFormat(QImage::Format_ARGB32), expected);
}

// Decoding into 32-bit B, G, R, A words (Qt's ARGB32 on little-endian machines), from files of
// both layouts and widths that leave the vector steps a tail; 3 output channels are refused.
TEST(FastPngCodec, Bgr32DestinationIsSwizzled)
{
    QImage image(301, 7, QImage::Format_ARGB32);
    QRandomGenerator rng(11);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, rng.generate());
        }
    }
    for (const bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "RGBA file" : "RGB file");
        const QImage source = alpha ? image : image.convertToFormat(QImage::Format_RGB32);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(source.save(&buffer, "PNG"));
        const size_t stride = size_t(image.width()) * 4;
        const size_t size = FastPng::decodeBufferSize(uint32_t(image.width()), uint32_t(image.height()),
                                                      alpha ? 4 : 3, 4, stride);
        std::vector<uint8_t> out(size);
        ASSERT_EQ(FastPng::decodeInto(png.constData(), size_t(png.size()), out.data(), out.size(), stride, 4,
                                      FastPng::DestBgr32),
                  FastPng::Success);
        const QImage decoded(out.data(), image.width(), image.height(), int(stride), QImage::Format_ARGB32);
        EXPECT_EQ(decoded, source.convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(FastPng::decodeInto(png.constData(), size_t(png.size()), out.data(), out.size(), stride, 3,
                                      FastPng::DestBgr32),
                  FastPng::BadArgument);
    }
}

TEST(FastPngCodec, RefusesBadEncodeArguments)
{
    const std::vector<uint8_t> pixels(64, 1);
    std::vector<uint8_t> out;
    EXPECT_FALSE(FastPng::encode(nullptr, 2, 2, 3, 6, out));
    EXPECT_FALSE(FastPng::encode(pixels.data(), 0, 2, 3, 6, out));
    EXPECT_FALSE(FastPng::encode(pixels.data(), 2, 0, 3, 6, out));
    EXPECT_FALSE(FastPng::encode(pixels.data(), 2, 2, 2, 6, out));
    EXPECT_FALSE(FastPng::encode(pixels.data(), 2, 2, 3, 5, out));
    EXPECT_FALSE(FastPng::encode(pixels.data(), 2, 2, 3, 6, out, FastPng::SourceBgr32));
}

// The file handed out in pieces is the file encode() makes, with one band and with several; the
// header comes alone first, and a sink that refuses gets nothing more.
TEST(FastPngCodec, EncodeToHandsOutTheSameFile)
{
    const uint32_t width = 700;
    const uint32_t height = 1900;
    const std::vector<uint8_t> pixels = makePixels(width, height, 3, width * 3, 21);
    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        const ThreadLimit limit(threads);
        std::vector<uint8_t> whole;
        ASSERT_TRUE(FastPng::encode(pixels.data(), width, height, 3, width * 3, whole));
        std::vector<uint8_t> joined;
        std::vector<size_t> sizes;
        ASSERT_TRUE(FastPng::encodeTo(pixels.data(), width, height, 3, width * 3,
                                      [&](const uint8_t* data, size_t size) {
                                          joined.insert(joined.end(), data, data + size);
                                          sizes.push_back(size);
                                          return true;
                                      }));
        EXPECT_TRUE(joined == whole);
        ASSERT_FALSE(sizes.empty());
        EXPECT_EQ(sizes.front(), 33u);
        EXPECT_GT(pngChunkTypes(QByteArray(reinterpret_cast<const char*>(whole.data()), int(whole.size())))
                      .count(QByteArray("IDAT")),
                  threads == 1 ? 0 : 1);

        for (size_t refuseAt : {size_t(0), size_t(2), sizes.size() - 1}) {
            size_t calls = 0;
            EXPECT_FALSE(FastPng::encodeTo(pixels.data(), width, height, 3, width * 3,
                                           [&](const uint8_t*, size_t) { return calls++ != refuseAt; }));
            EXPECT_EQ(calls, refuseAt + 1);
        }
    }
    EXPECT_FALSE(FastPng::encodeTo(nullptr, 2, 2, 3, 6, [](const uint8_t*, size_t) { return true; }));
}

TEST(FastPngCodec, ChannelCountOnDecode)
{
    const uint8_t rgb[] = {10, 20, 30, 40, 50, 60};
    const uint8_t rgba[] = {10, 20, 30, 0, 40, 50, 60, 128};
    std::vector<uint8_t> fromRgb, fromRgba;
    ASSERT_TRUE(FastPng::encode(rgb, 2, 1, 3, 6, fromRgb));
    ASSERT_TRUE(FastPng::encode(rgba, 2, 1, 4, 8, fromRgba));
    std::vector<uint8_t> out;
    uint32_t w, h, ch;
    ASSERT_EQ(FastPng::decode(fromRgb.data(), fromRgb.size(), out, w, h, ch, 4), FastPng::Success);
    EXPECT_EQ(out, (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
    EXPECT_EQ(ch, 3u);
    ASSERT_EQ(FastPng::decode(fromRgba.data(), fromRgba.size(), out, w, h, ch, 3), FastPng::Success);
    EXPECT_EQ(out, (std::vector<uint8_t>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(ch, 4u);
    EXPECT_EQ(FastPng::decode(fromRgb.data(), fromRgb.size(), out, w, h, ch, 2), FastPng::BadArgument);
}

// libpng's writer (through Qt) chooses its filters per row; such files read back the same. Other
// layouts and damaged files are refused.
TEST(FastPngCodec, ReadsOtherWritersAndRefusesTheRest)
{
    QImage image(257, 131, QImage::Format_RGB32);
    QRandomGenerator rng(3);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, (x / 9 + y / 5) % 4 ? qRgb(x, y, (x * y) & 255) : rng.generate());
        }
    }
    const auto qtPng = [](const QImage& img) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "PNG");
        return bytes;
    };
    const QByteArray fromQt = qtPng(image);
    std::vector<uint8_t> out;
    uint32_t w, h, ch;
    ASSERT_EQ(FastPng::decode(fromQt.constData(), size_t(fromQt.size()), out, w, h, ch, 0), FastPng::Success);
    EXPECT_EQ(QImage(out.data(), int(w), int(h), int(w * 3), QImage::Format_RGB888)
                  .convertToFormat(QImage::Format_RGB32),
              image);

    struct Refusal
    {
        const char* name;
        QByteArray data;
        int result;
    };
    QByteArray badCrc = fromQt;
    badCrc[20] = char(badCrc[20] ^ 1);
    std::vector<uint8_t> ours;
    ASSERT_TRUE(FastPng::encode(image.constBits(), 257, 131, 3, size_t(image.bytesPerLine()), ours,
                                FastPng::SourceBgr32));
    QByteArray damaged = toBytes(ours);
    const auto idat = pngChunks(damaged).at(1);
    damaged[idat.offset + 8 + idat.data.size() / 2] =
        char(damaged[idat.offset + 8 + idat.data.size() / 2] ^ 0x55);
    const quint32 crc = FastPng::crc32(damaged.constData() + idat.offset + 4, size_t(idat.data.size()) + 4);
    for (int i = 0; i < 4; ++i) {
        damaged[idat.offset + 8 + idat.data.size() + i] = char(crc >> (24 - 8 * i));
    }
    const Refusal refusals[] = {
        {"not a png", QByteArray("GIF89a, certainly not a PNG file at all....."), FastPng::NotPng},
        {"empty", QByteArray(), FastPng::NotPng},
        {"truncated", fromQt.left(fromQt.size() - 20), FastPng::NotPng},
        {"wrong crc", badCrc, FastPng::NotPng},
        {"grayscale", qtPng(image.convertToFormat(QImage::Format_Grayscale8)), FastPng::Unsupported},
        {"palette", qtPng(image.convertToFormat(QImage::Format_Indexed8)), FastPng::Unsupported},
        {"16 bit", qtPng(image.convertToFormat(QImage::Format_RGBA64)), FastPng::Unsupported},
        {"damaged data", damaged, FastPng::BadData},
    };
    for (const Refusal& r : refusals) {
        EXPECT_EQ(FastPng::decode(r.data.constData(), size_t(r.data.size()), out, w, h, ch, 0), r.result)
            << r.name;
    }
}

namespace {

// Pictures made here from real content: a text file of the system rendered with Qt's fonts, and
// photographs of a Debian package (lomiri-wallpapers-20.04), as a photo and as a desktop's wallpaper.
QImage corpusText(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(252, 252, 250));
    QFile file(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    p.setFont(font);
    p.fillRect(QRect(0, 0, width, 28), QColor(222, 226, 230));
    p.setPen(QColor(40, 40, 40));
    p.drawText(QPoint(12, 19), QStringLiteral("GPL-3 - Text Editor"));
    for (int i = 0, y = 46; y < height && i < lines.size(); ++i, y += 16) {
        p.setPen(i % 11 == 0 ? QColor(30, 90, 200) : (i % 7 == 0 ? QColor(20, 130, 60) : QColor(25, 25, 25)));
        p.drawText(QPoint(12, y), lines[i]);
    }
    return image;
}

QImage corpusPhoto(const char* path, int width, int height)
{
    const QImage photo(QString::fromLatin1(path));
    if (photo.isNull()) {
        return {};
    }
    return photo.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        .copy(0, 0, width, height)
        .convertToFormat(QImage::Format_RGB32);
}

// A window over a wallpaper; with `alpha`, the window alone with a soft shadow on a clear background.
QImage corpusDesktop(bool alpha)
{
    QImage image = corpusPhoto("/usr/share/backgrounds/Fossa_by_Jasper_Roks.jpg", 1920, 1080);
    const QImage window = corpusText(1100, 760);
    if (image.isNull() || window.isNull()) {
        return {};
    }
    if (alpha) {
        image = QImage(image.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    QPainter p(&image);
    for (int i = 24; i > 0; --i) {
        p.fillRect(QRect(300 - i, 200 - i, 1100 + 2 * i, 760 + 2 * i), QColor(0, 0, 0, 5));
    }
    p.drawImage(QPoint(300, 200), window);
    p.end();
    return image;
}

} // namespace

// Files written from real screen-like content with 1, 2 and 8 bands pass pngcheck and read back
// pixel for pixel through Qt (libpng) and the codec's own reader.
TEST(FastPngCorpus, FilesAreStandardAndExact)
{
    struct Picture
    {
        const char* name;
        QImage image;
    };
    const Picture pictures[] = {
        {"text", corpusText(1400, 1800)},
        {"photo", corpusPhoto("/usr/share/backgrounds/Kleiber_by_Lukas_Baubkus.jpg", 1600, 900)},
        {"desktop", corpusDesktop(false)},
        {"window with alpha", corpusDesktop(true)},
    };
    QTemporaryDir dir;
    for (const Picture& picture : pictures) {
        ASSERT_FALSE(picture.image.isNull())
            << picture.name << ": the corpus needs base-files and lomiri-wallpapers-20.04";
        const QImage expected = picture.image.convertToFormat(QImage::Format_ARGB32);
        for (unsigned threads : {1u, 2u, 8u}) {
            SCOPED_TRACE(testing::Message() << picture.name << ", threads " << threads);
            ThreadLimit limit(threads);
            const QString file =
                dir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(picture.name)).arg(threads));
            ASSERT_TRUE(QFPngSaveTo(picture.image, file));
            QString report;
            EXPECT_TRUE(pngcheckPasses(file, &report)) << report.toStdString();
            EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_ARGB32), expected);
            QFile saved(file);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
            EXPECT_EQ(QFPngLoadImage(saved.readAll(), 0).convertToFormat(QImage::Format_ARGB32), expected);
        }
    }
}

namespace {

// A file written row by row, gathered in memory; `refuseAfter` bytes on, the sink says no.
struct RowWritten
{
    QByteArray file;
    bool rowsTaken = true;
    bool finished = false;
};

QByteArray idatStream(const QByteArray& png)
{
    QByteArray stream;
    for (const velmo::test::PngChunk& chunk : velmo::test::pngChunks(png)) {
        if (chunk.type == "IDAT") {
            stream += chunk.data;
        }
    }
    return stream;
}

RowWritten writeByRows(const QImage& image, uint32_t channels, uint32_t flags, qint64 refuseAfter = -1)
{
    RowWritten result;
    FastPngWriter writer(uint32_t(image.width()), uint32_t(image.height()), channels, flags,
                         [&result, refuseAfter](const uint8_t* data, size_t size) {
                             if (refuseAfter >= 0 && result.file.size() + qint64(size) > refuseAfter) {
                                 return false;
                             }
                             result.file.append(reinterpret_cast<const char*>(data), int(size));
                             return true;
                         });
    for (int y = 0; y < image.height() && result.rowsTaken; ++y) {
        result.rowsTaken = writer.writeRow(image.constScanLine(y));
    }
    result.finished = writer.finish();
    return result;
}

} // namespace

// Tall pictures go through several bands of the row-by-row writer: standard files, the same
// pixels, and about the size of the whole-image encoder's.
TEST(FastPngWriter, RowByRowFilesAreStandardAndExact)
{
    struct Case
    {
        const char* name;
        QImage image;
        uint32_t channels;
        uint32_t flags;
    };
    const QImage text = corpusText(1400, 1800);
    const QImage desktop = corpusDesktop(true);
    ASSERT_FALSE(text.isNull() || desktop.isNull()) << "the corpus needs base-files and the wallpapers";
    const Case cases[] = {
        {"text from 32-bit words", text, 3, FastPng::SourceBgr32},
        {"text from packed RGB", text.convertToFormat(QImage::Format_RGB888), 3, 0},
        {"window with alpha", desktop.convertToFormat(QImage::Format_ARGB32), 4, FastPng::SourceBgr32},
        {"one row", text.copy(0, 0, 1400, 1), 3, FastPng::SourceBgr32},
    };
    QTemporaryDir dir;
    ThreadLimit oneThread(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowWritten written = writeByRows(c.image, c.channels, c.flags);
        ASSERT_TRUE(written.rowsTaken && written.finished);
        const QString file = dir.filePath(QStringLiteral("rows.png"));
        ASSERT_TRUE(writeBytes(file, written.file));
        QString report;
        EXPECT_TRUE(pngcheckPasses(file, &report)) << report.toStdString();
        const QImage::Format compare = c.channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(QImage(file).convertToFormat(compare), c.image.convertToFormat(compare));
        const QImage whole = c.image.convertToFormat(compare);
        std::vector<uint8_t> encoded;
        ASSERT_TRUE(FastPng::encode(whole.constBits(), uint32_t(whole.width()), uint32_t(whole.height()), c.channels,
                                    size_t(whole.bytesPerLine()), encoded, FastPng::SourceBgr32));
        // One stream across the chunks: the very bytes of the whole-image encoder on one thread.
        EXPECT_EQ(idatStream(written.file), idatStream(toBytes(encoded)));
        EXPECT_GT(pngChunkTypes(written.file).count("IDAT"), c.image.height() > 1000 ? 1 : 0);
    }
}

TEST(FastPngWriter, ASinkThatRefusesStopsTheWriter)
{
    const QImage text = corpusText(800, 1200);
    ASSERT_FALSE(text.isNull());
    // At the header, and part-way through the rows.
    for (qint64 refuseAfter : {qint64(10), qint64(20000)}) {
        const RowWritten written = writeByRows(text, 3, FastPng::SourceBgr32, refuseAfter);
        EXPECT_FALSE(written.rowsTaken) << refuseAfter;
        EXPECT_FALSE(written.finished) << refuseAfter;
        EXPECT_LE(written.file.size(), refuseAfter);
    }
}

TEST(FastPngWriter, MissingRowsAndBadArgumentsFail)
{
    const QImage rows = corpusText(64, 40);
    ASSERT_FALSE(rows.isNull());
    auto sink = [](const uint8_t*, size_t) { return true; };
    FastPngWriter shortOfRows(64, 40, 3, FastPng::SourceBgr32, sink);
    for (int y = 0; y < 39; ++y) {
        ASSERT_TRUE(shortOfRows.writeRow(rows.constScanLine(y)));
    }
    EXPECT_FALSE(shortOfRows.finish());

    struct Bad
    {
        uint32_t width;
        uint32_t height;
        uint32_t channels;
    };
    for (const Bad& bad : {Bad{0, 40, 3}, Bad{64, 0, 3}, Bad{64, 40, 2}, Bad{64, 40, 1}}) {
        FastPngWriter writer(bad.width, bad.height, bad.channels, FastPng::SourceBgr32, sink);
        EXPECT_FALSE(writer.writeRow(rows.constScanLine(0))) << bad.width << "x" << bad.height << "x" << bad.channels;
        EXPECT_FALSE(writer.finish());
    }
    FastPngWriter noSink(64, 40, 3, FastPng::SourceBgr32, nullptr);
    EXPECT_FALSE(noSink.writeRow(rows.constScanLine(0)));
}
