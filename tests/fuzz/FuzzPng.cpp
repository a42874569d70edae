// Fuzz target: the PNG decoder and its chunk reader, through its entry points (FastPng's
// vector decode, QFPngLoadImage and QFPngLoadImage32). Inputs without the PNG signature become an image to encode
// and decode again. Checks: both entry points agree, a decoded image has the size and layout its
// header says, and re-encoding a decoded image, whole or row by row, gives back the same pixels.
#include "FuzzSupport.h"

#include "platform/kits/FastPng.h"
#include "platform/kits/FastPngWriter.h"
#include "utils/QFPng.h"

#include <QImage>

#include <cstring>
#include <vector>

using velmo::kits::FastPng;
using velmo::kits::FastPngWriter;

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Headers may promise any size; decoding a gigabyte per input would only test the allocator.
constexpr uint64_t kMaxFuzzPixels = uint64_t(1) << 22;

uint32_t readU32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The same file with every chunk's CRC made right, so mutations reach past the checksums.
QByteArray withFixedCrcs(QByteArray png)
{
    auto* bytes = reinterpret_cast<uint8_t*>(png.data());
    const size_t size = size_t(png.size());
    size_t pos = 8;
    while (size - pos >= 12) {
        const uint32_t length = readU32(bytes + pos);
        if (length > size - pos - 12) {
            break;
        }
        const uint32_t crc = FastPng::crc32(bytes + pos + 4, size_t(length) + 4);
        uint8_t* at = bytes + pos + 8 + length;
        at[0] = uint8_t(crc >> 24);
        at[1] = uint8_t(crc >> 16);
        at[2] = uint8_t(crc >> 8);
        at[3] = uint8_t(crc);
        pos += size_t(length) + 12;
    }
    return png;
}

QImage::Format formatOf(uint32_t channels)
{
    return channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
}

bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) {
        return false;
    }
    const int rowBytes = a.width() * (a.format() == QImage::Format_RGBA8888 ? 4 : 3);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(rowBytes)) != 0) {
            return false;
        }
    }
    return true;
}

// Encodes from the 32-bit layout screenshots and pins have (the encoder's own input is not what
// this target is about; the byte-order path of RGB888 sources is left out).
QByteArray encodeBgr32(const QImage& image, uint32_t channels)
{
    const QImage source = image.convertToFormat(channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::vector<uint8_t> encoded;
    VELMO_FUZZ_CHECK(FastPng::encode(source.constBits(), uint32_t(source.width()), uint32_t(source.height()),
                                     channels, size_t(source.bytesPerLine()), encoded, FastPng::SourceBgr32));
    return QByteArray(reinterpret_cast<const char*>(encoded.data()), int(encoded.size()));
}

// The same through the row-by-row writer.
QByteArray writeRows(const QImage& image, uint32_t channels)
{
    const QImage source = image.convertToFormat(channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray out;
    FastPngWriter writer(uint32_t(source.width()), uint32_t(source.height()), channels, FastPng::SourceBgr32,
                         [&out](const uint8_t* data, size_t size) {
                             out.append(reinterpret_cast<const char*>(data), int(size));
                             return true;
                         });
    for (int y = 0; y < source.height(); ++y) {
        VELMO_FUZZ_CHECK(writer.writeRow(source.constScanLine(y)));
    }
    VELMO_FUZZ_CHECK(!writer.writeRow(source.constScanLine(0)));
    VELMO_FUZZ_CHECK(writer.finish());
    return out;
}

void checkDecode(const QByteArray& png)
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    const int header = FastPng::readHeader(png.constData(), size_t(png.size()), width, height, channels);
    if (header == FastPng::Success && uint64_t(width) * height > kMaxFuzzPixels) {
        return;
    }
    std::vector<uint8_t> pixels;
    uint32_t w = 0;
    uint32_t h = 0;
    uint32_t c = 0;
    const int decoded = FastPng::decode(png.constData(), size_t(png.size()), pixels, w, h, c, 0);
    const QImage image = QFPngLoadImage(png, 0);
    VELMO_FUZZ_CHECK((decoded == FastPng::Success) == !image.isNull());
    // Straight into Qt's 32-bit layouts: the same pixels, or nothing (a transparent colour).
    const QImage words = QFPngLoadImage32(png);
    VELMO_FUZZ_CHECK(words.isNull() || !image.isNull());
    if (!words.isNull()) {
        VELMO_FUZZ_CHECK(words.format() == (channels == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32));
        VELMO_FUZZ_CHECK(words == image.convertToFormat(words.format()));
    }
    if (header != FastPng::Success) {
        VELMO_FUZZ_CHECK(image.isNull());
        return;
    }
    if (image.isNull()) {
        return;
    }
    VELMO_FUZZ_CHECK(w == width && h == height && c == channels);
    VELMO_FUZZ_CHECK(uint32_t(image.width()) == width && uint32_t(image.height()) == height);
    VELMO_FUZZ_CHECK(image.format() == formatOf(channels));
    VELMO_FUZZ_CHECK(pixels.size() == size_t(width) * height * channels);
    for (uint32_t y = 0; y < height; ++y) {
        VELMO_FUZZ_CHECK(std::memcmp(image.constScanLine(int(y)), pixels.data() + size_t(y) * width * channels,
                                     size_t(width) * channels) == 0);
    }
    // The other channel count: alpha added as opaque or dropped, colours kept.
    const QImage other = QFPngLoadImage(png, channels == 4 ? 3 : 4);
    VELMO_FUZZ_CHECK(!other.isNull() && other.size() == image.size());
    for (uint32_t y = 0; y < height; ++y) {
        const uchar* in = image.constScanLine(int(y));
        const uchar* out = other.constScanLine(int(y));
        const uint32_t otherChannels = channels == 4 ? 3 : 4;
        for (uint32_t x = 0; x < width; ++x) {
            VELMO_FUZZ_CHECK(std::memcmp(in + x * channels, out + x * otherChannels, 3) == 0);
            VELMO_FUZZ_CHECK(otherChannels == 3 || out[x * 4 + 3] == 0xFF);
        }
    }

    const QImage again = QFPngLoadImage(encodeBgr32(image, channels), 0);
    VELMO_FUZZ_CHECK(samePixels(again, image));
}

// Input bytes as an image: width, height and channel count from the first bytes, the rest as
// pixels (repeated as needed).
void checkEncode(const uint8_t* data, size_t size)
{
    if (size < 3) {
        return;
    }
    const int width = 1 + data[0] % 64;
    const int height = 1 + data[1] % 64;
    const uint32_t channels = (data[2] & 1) ? 4 : 3;
    QImage image(width, height, formatOf(channels));
    const uint8_t* source = data + 3;
    const size_t available = size - 3;
    size_t at = 0;
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width * int(channels); ++x) {
            row[x] = available ? source[at++ % available] : 0;
        }
    }
    VELMO_FUZZ_CHECK(samePixels(QFPngLoadImage(encodeBgr32(image, channels), 0), image));
    VELMO_FUZZ_CHECK(samePixels(QFPngLoadImage(writeRows(image, channels), 0), image));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    FastPng::init();
    // One thread keeps the runs reproducible; the banding is the same code either way.
    FastPng::setMaxThreads(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = velmo_fuzz::inputBytes(data, size);
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0) {
        checkDecode(input);
        checkEncode(data, size);
        return 0;
    }
    checkDecode(input);
    checkDecode(withFixedCrcs(input));
    return 0;
}
