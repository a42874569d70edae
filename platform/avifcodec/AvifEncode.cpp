// AVIF coding through libavif (with its AV1 coders), reached through EncodeAvifImage.
#include "platform/avifcodec/AvifCodec.h"
#include "platform/kits/AvifGrid.h"

#include <QDebug>
#include <QThread>

#include <avif/avif.h>

#include <cstring>
#include <memory>
#include <type_traits>
#include <thread>
#include <vector>

namespace {

constexpr int kEncoderSpeed = 6;
// A picture at least this large on both sides is coded as a grid of cells, one per thread.
constexpr int kGridSide = 512;

struct ImageDeleter
{
    void operator()(avifImage* image) const { avifImageDestroy(image); }
};
struct EncoderDeleter
{
    void operator()(avifEncoder* encoder) const { avifEncoderDestroy(encoder); }
};

QByteArray fail(QString* error, const QString& reason)
{
    if (error) {
        *error = reason;
    }
    qWarning().noquote() << "[fail] Encoding failed:" << reason;
    return {};
}

struct CodingChoice
{
    int quality = AvifCodec::kDefaultQuality;
    int threads = 1;
    bool screen = false; // tune the coder for screen content (its own detection needs whole frames)
};

// One RGBA picture coded into a single-image AVIF file; empty with the reason on failure.
QByteArray encodePicture(const QImage& rgba, bool withAlpha, const CodingChoice& choice,
                         const QByteArray& exif, QString* error)
{
    std::unique_ptr<avifImage, ImageDeleter> avif(
        avifImageCreate(rgba.width(), rgba.height(), 8, AVIF_PIXEL_FORMAT_YUV444));
    if (!avif) {
        *error = QStringLiteral("Out of memory");
        return {};
    }
    // Quality 100 promises the pixels back: RGB stored as is (identity matrix, full range, 4:4:4)
    // and coded without loss. YUV through the default matrix would round every pixel.
    const bool lossless = choice.quality >= 100;
    if (lossless) {
        avif->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
        avif->yuvRange = AVIF_RANGE_FULL;
    }
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, avif.get());
    rgb.format = AVIF_RGB_FORMAT_RGBA;
    rgb.depth = 8;
    rgb.pixels = const_cast<uint8_t*>(rgba.constBits());
    rgb.rowBytes = uint32_t(rgba.bytesPerLine());
    rgb.ignoreAlpha = withAlpha ? AVIF_FALSE : AVIF_TRUE;
    avifResult result = avifImageRGBToYUV(avif.get(), &rgb);
    if (result != AVIF_RESULT_OK) {
        *error = QString::fromLatin1(avifResultToString(result));
        return {};
    }
    if (!exif.isEmpty()) {
        avifImageSetMetadataExif(avif.get(), reinterpret_cast<const uint8_t*>(exif.constData()),
                                 size_t(exif.size()));
    }
    std::unique_ptr<avifEncoder, EncoderDeleter> encoder(avifEncoderCreate());
    if (!encoder) {
        *error = QStringLiteral("Out of memory");
        return {};
    }
    encoder->maxThreads = choice.threads;
    encoder->speed = kEncoderSpeed;
    encoder->minQuantizer = AVIF_QUANTIZER_BEST_QUALITY;
    encoder->maxQuantizer = AvifCodec::maxQuantizerForQuality(choice.quality);
    if (lossless) {
        encoder->minQuantizerAlpha = encoder->maxQuantizerAlpha = AVIF_QUANTIZER_LOSSLESS;
    }
    if (choice.screen) {
        avifEncoderSetCodecSpecificOption(encoder.get(), "tune-content", "screen");
    }
    avifRWData output = AVIF_DATA_EMPTY;
    result = avifEncoderWrite(encoder.get(), avif.get(), &output);
    if (result != AVIF_RESULT_OK) {
        avifRWDataFree(&output);
        *error = QString::fromLatin1(avifResultToString(result));
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(output.data), int(output.size));
    avifRWDataFree(&output);
    return bytes;
}

// Whether the picture looks like a screen: most sampled 8 x 8 blocks hold at most four colours
// (flat areas, text, lines), where a photograph's hold many.
bool looksLikeScreen(const QImage& rgba)
{
    int sampled = 0;
    int few = 0;
    for (int top = 0; top + 8 <= rgba.height(); top += 32) {
        for (int left = 0; left + 8 <= rgba.width(); left += 32) {
            quint32 colours[4];
            int count = 0;
            for (int y = top; y < top + 8 && count <= 4; ++y) {
                const auto* line = reinterpret_cast<const quint32*>(rgba.constScanLine(y)) + left;
                for (int x = 0; x < 8 && count <= 4; ++x) {
                    bool known = false;
                    for (int c = 0; c < count && !known; ++c) {
                        known = colours[c] == line[x];
                    }
                    if (!known) {
                        if (count < 4) {
                            colours[count] = line[x];
                        }
                        ++count;
                    }
                }
            }
            ++sampled;
            few += count <= 4 ? 1 : 0;
        }
    }
    return sampled > 0 && few * 2 > sampled;
}

// The cell of a grid at (column, row), its part beyond the picture filled with the picture's
// edge pixels.
QImage cellOf(const QImage& rgba, int column, int row, QSize cell)
{
    QImage part(cell, QImage::Format_RGBA8888);
    const int left = column * cell.width();
    const int top = row * cell.height();
    const int width = qMin(cell.width(), rgba.width() - left);
    const int height = qMin(cell.height(), rgba.height() - top);
    for (int y = 0; y < cell.height(); ++y) {
        const auto* from =
            reinterpret_cast<const quint32*>(rgba.constScanLine(top + qMin(y, height - 1))) + left;
        auto* to = reinterpret_cast<quint32*>(part.scanLine(y));
        std::memcpy(to, from, size_t(width) * 4);
        std::fill(to + width, to + cell.width(), from[width - 1]);
    }
    return part;
}

// A large opaque picture as a grid of cells coded at once on their own threads: the coder's
// screen tools (block copies within the frame) keep one frame on one thread whatever it is told.
// The cells are columns the picture's full height: text repeats down a column, so its block
// copies find more to copy than in quarters (a page of text: 29 % smaller lossless, 21 % at
// quality 80, in the same time).
QByteArray encodeGrid(const QImage& rgba, int quality, int threads, const QByteArray& exif, QString* error)
{
    AvifGridLayout layout;
    layout.columns = threads >= 4 ? 4 : 2;
    layout.rows = 1;
    layout.output = rgba.size();
    layout.cell = QSize((rgba.width() + layout.columns - 1) / layout.columns,
                        (rgba.height() + layout.rows - 1) / layout.rows);
    CodingChoice choice;
    choice.quality = quality;
    choice.threads = qMax(1, threads / (layout.columns * layout.rows));
    choice.screen = looksLikeScreen(rgba);
    const int count = layout.columns * layout.rows;
    QVector<QByteArray> files(count);
    QVector<QString> errors(count);
    std::vector<std::thread> coders;
    for (int i = 0; i < count; ++i) {
        coders.emplace_back([&, i] {
            const QImage cell = cellOf(rgba, i % layout.columns, i / layout.columns, layout.cell);
            files[i] = encodePicture(cell, false, choice, QByteArray(), &errors[i]);
        });
    }
    for (std::thread& coder : coders) {
        coder.join();
    }
    QVector<AvifCodedImage> cells(count);
    for (int i = 0; i < count; ++i) {
        if (files[i].isEmpty()) {
            *error = errors[i];
            return {};
        }
        if (!ReadAvifCodedImage(files[i], &cells[i]) || cells[i].av1C != cells[0].av1C) {
            *error = QStringLiteral("Unexpected cell from the AVIF encoder");
            return {};
        }
    }
    AvifColourInfo colour;
    if (quality >= 100) {
        colour.matrix = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
    }
    return WriteAvifGrid(cells, layout, colour, exif);
}

} // namespace

extern "C" Q_DECL_EXPORT bool velmoAvifEncoderAvailable()
{
    return avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE) != nullptr;
}

namespace {

QByteArray encodeAvifImage(const QImage& image, int quality, const QByteArray& exif, QString* error)
{
    if (image.isNull()) {
        return fail(error, QStringLiteral("Image is empty"));
    }
    if (!velmoAvifEncoderAvailable()) {
        return fail(error, QStringLiteral("No AVIF encoder available"));
    }
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull()) {
        return fail(error, QStringLiteral("Out of memory"));
    }
    const int threads = qBound(1, QThread::idealThreadCount(), 16);
    const int q = quality < 0 ? AvifCodec::kDefaultQuality : qMin(quality, 100);
    QString reason;
    QByteArray bytes;
    if (!image.hasAlphaChannel() && threads >= 2 && rgba.width() >= kGridSide && rgba.height() >= kGridSide) {
        bytes = encodeGrid(rgba, q, threads, exif, &reason);
    } else {
        CodingChoice choice;
        choice.quality = q;
        choice.threads = threads;
        bytes = encodePicture(rgba, image.hasAlphaChannel(), choice, exif, &reason);
    }
    if (bytes.isEmpty()) {
        return fail(error, reason);
    }
    if (error) {
        error->clear();
    }
    return bytes;
}

} // namespace

extern "C" Q_DECL_EXPORT void velmoEncodeAvif(const QImage& image, int quality, const QByteArray& exif,
                                              QByteArray* bytes, QString* error)
{
    *bytes = encodeAvifImage(image, quality, exif, error);
}

static_assert(std::is_same_v<decltype(&velmoAvifEncoderAvailable), AvifCodec::AvailableEntry>);
static_assert(std::is_same_v<decltype(&velmoEncodeAvif), AvifCodec::EncodeEntry>);
