#include "utils/ImageOutputExif.h"

#include "utils/JuxVersion.h"
#include "utils/QFPng.h"

#include "platform/kits/FastPng.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QImageWriter>

#include <webp/mux.h>

#include <climits>

const char* const kImageOutputExifTextKey = "Velmo.OutputExif";

namespace {

const char kPngSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1A', '\n'};
const QByteArray kExifHeader = QByteArray("Exif\0\0", 6);
constexpr int kMaxJpegExifBlock = 0xFFF8;

void appendU16Le(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void appendU32Le(QByteArray& out, quint32 v)
{
    for (int i = 0; i < 4; ++i) {
        out.append(char((v >> (8 * i)) & 0xFF));
    }
}

void appendU32Be(QByteArray& out, quint32 v)
{
    for (int i = 3; i >= 0; --i) {
        out.append(char((v >> (8 * i)) & 0xFF));
    }
}

quint32 readU32Be(const QByteArray& data, int pos)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + pos;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 readU16Be(const QByteArray& data, int pos)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + pos;
    return quint16((p[0] << 8) | p[1]);
}

void appendEntry(QByteArray& out, quint16 tag, quint16 type, quint32 count, quint32 value)
{
    appendU16Le(out, tag);
    appendU16Le(out, type);
    appendU32Le(out, count);
    appendU32Le(out, value);
}

QString offsetText(int offsetSeconds)
{
    const QChar sign = offsetSeconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int minutes = qAbs(offsetSeconds) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(sign)
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool insertPngExif(QByteArray& data, const QByteArray& block)
{
    QByteArray chunk;
    appendU32Be(chunk, quint32(block.size()));
    chunk.append("eXIf", 4);
    chunk.append(block);
    appendU32Be(chunk, velmo::kits::FastPng::crc32(chunk.constData() + 4, size_t(chunk.size() - 4)));

    QByteArray out;
    out.reserve(data.size() + chunk.size());
    out.append(data.constData(), 8);
    const quint32 size = quint32(data.size());
    quint32 offset = 8;
    bool written = false;
    for (;;) {
        if (size < 12 || offset > size - 12) {
            return false;
        }
        const quint32 length = readU32Be(data, int(offset));
        if (length > size - offset - 12) {
            return false;
        }
        const QByteArray type = data.mid(int(offset) + 4, 4);
        const int whole = int(length) + 12;
        if (type == "IDAT" && !written) {
            out.append(chunk);
            written = true;
        }
        if (type != "eXIf") {
            out.append(data.constData() + offset, whole);
        }
        offset += quint32(whole);
        if (type == "IEND") {
            if (!written || offset != size) {
                return false;
            }
            data = out;
            return true;
        }
    }
}

bool insertJpegExif(QByteArray& data, const QByteArray& block)
{
    if (block.size() >= kMaxJpegExifBlock) {
        return false;
    }
    QByteArray out;
    out.reserve(data.size() + block.size() + 10);
    out.append(data.constData(), 2);
    out.append('\xFF');
    out.append('\xE1');
    const int segmentLength = block.size() + 8;
    out.append(char(segmentLength >> 8));
    out.append(char(segmentLength & 0xFF));
    out.append(kExifHeader);
    out.append(block);

    const int size = data.size();
    int pos = 2;
    while (pos < size) {
        if (uchar(data[pos]) != 0xFF) {
            return false;
        }
        const int markerStart = pos;
        while (pos < size && uchar(data[pos]) == 0xFF) {
            ++pos;
        }
        if (pos >= size) {
            return false;
        }
        const uchar marker = uchar(data[pos]);
        ++pos;
        if (marker == 0xDA) {
            out.append(data.constData() + markerStart, size - markerStart);
            data = out;
            return true;
        }
        if (size - pos < 2) {
            return false;
        }
        const int length = readU16Be(data, pos);
        if (length < 2 || length > size - pos) {
            return false;
        }
        const bool oldExif = marker == 0xE1 && length >= 8 && data.mid(pos + 2, 6) == kExifHeader;
        if (!oldExif) {
            out.append(data.constData() + markerStart, pos + length - markerStart);
        }
        pos += length;
    }
    return false;
}

bool insertWebpExif(QByteArray& data, const QByteArray& block)
{
    WebPData input = {reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())};
    WebPMux* mux = WebPMuxCreate(&input, 0);
    if (!mux) {
        return false;
    }
    WebPData exif = {reinterpret_cast<const uint8_t*>(block.constData()), size_t(block.size())};
    WebPData assembled;
    WebPDataInit(&assembled);
    bool ok = WebPMuxSetChunk(mux, "EXIF", &exif, 1) == WEBP_MUX_OK &&
              WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK && assembled.size <= size_t(INT_MAX);
    if (ok) {
        data = QByteArray(reinterpret_cast<const char*>(assembled.bytes), int(assembled.size));
    }
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return ok;
}

// The texts' context, where lupdate can see it.
struct ExifTexts
{
    Q_DECLARE_TR_FUNCTIONS(ImageOutputExif)
};

} // namespace

QByteArray BuildImageOutputExif(const QSize& size, const QDateTime& captureTime)
{
    const QDateTime local = captureTime.toLocalTime();
    const QByteArray software = (QStringLiteral("Velmo ") + JuxVersion()).toLatin1() + '\0';
    const QByteArray date = local.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1() + '\0';
    const QByteArray offset = offsetText(local.offsetFromUtc()).toLatin1() + '\0';

    constexpr quint32 kValueAreaStart = 152;
    QByteArray values;
    QList<quint32> offsets;
    for (const QByteArray* text : {&software, &date, &date, &date, &offset, &offset, &offset}) {
        offsets << kValueAreaStart + quint32(values.size());
        values.append(*text);
        if (values.size() % 2) {
            values.append('\0');
        }
    }

    QByteArray block;
    block.reserve(int(kValueAreaStart) + values.size());
    block.append("II", 2);
    appendU16Le(block, 42);
    appendU32Le(block, 8);
    appendU16Le(block, 3);
    appendEntry(block, 0x0131, 2, quint32(software.size()), offsets[0]);
    appendEntry(block, 0x0132, 2, quint32(date.size()), offsets[1]);
    appendEntry(block, 0x8769, 4, 1, 50);
    appendU32Le(block, 0);
    appendU16Le(block, 8);
    appendU16Le(block, 0x9000);
    appendU16Le(block, 7);
    appendU32Le(block, 4);
    block.append("0231", 4);
    appendEntry(block, 0x9003, 2, quint32(date.size()), offsets[2]);
    appendEntry(block, 0x9004, 2, quint32(date.size()), offsets[3]);
    appendEntry(block, 0x9010, 2, quint32(offset.size()), offsets[4]);
    appendEntry(block, 0x9011, 2, quint32(offset.size()), offsets[5]);
    appendEntry(block, 0x9012, 2, quint32(offset.size()), offsets[6]);
    appendEntry(block, 0xA002, 4, 1, quint32(size.width()));
    appendEntry(block, 0xA003, 4, 1, quint32(size.height()));
    appendU32Le(block, 0);
    block.append(values);
    return block;
}

bool SupportsImageOutputExif(const QByteArray& format)
{
    const QByteArray f = format.toLower();
    return f == "png" || f == "jpg" || f == "jpeg" || f == "webp" || f == "avif";
}

bool AddImageOutputExif(QByteArray& data, const QSize& size, const QDateTime& captureTime)
{
    if (size.isEmpty() || !captureTime.isValid()) {
        return false;
    }
    const QByteArray block = BuildImageOutputExif(size, captureTime);
    if (data.startsWith(QByteArray::fromRawData(kPngSignature, 8))) {
        return insertPngExif(data, block);
    }
    if (data.size() >= 2 && uchar(data[0]) == 0xFF && uchar(data[1]) == 0xD8) {
        return insertJpegExif(data, block);
    }
    if (data.size() >= 12 && data.startsWith("RIFF") && data.mid(8, 4) == "WEBP") {
        return insertWebpExif(data, block);
    }
    return false;
}

QByteArray EncodeImageOutput(const QImage& image, const QByteArray& format, int quality, bool exif,
                             QString* error, const QDateTime& captureTime)
{
    QByteArray result;
    QString errorText;
    const QByteArray lower = format.toLower();
    {
        QBuffer buffer(&result);
        buffer.open(QIODevice::WriteOnly);
        if (lower == "png") {
            QFPngSaveTo(image, &buffer);
        } else {
            QImage copy = image;
            QFApplyHiDpiSaveMetadata(copy, image, true);
            if (exif) {
                for (const QString& key : copy.textKeys()) {
                    copy.setText(key, QString());
                }
            }
            if (lower == "avif") {
                copy.setText(
                    QString::fromLatin1(kImageOutputExifTextKey),
                    exif ? QString::fromLatin1(BuildImageOutputExif(image.size(), captureTime).toBase64())
                         : QString());
            }
            QImageWriter writer(&buffer, format);
            writer.setQuality(quality);
            if (!writer.write(copy)) {
                errorText = writer.errorString();
                buffer.close();
                result.clear();
            }
        }
    }
    if (!result.isEmpty() && exif && lower != "avif" && SupportsImageOutputExif(lower) &&
        !AddImageOutputExif(result, image.size(), captureTime)) {
        errorText = ExifTexts::tr("Failed to write image EXIF metadata.");
        result.clear();
    }
    if (result.isEmpty()) {
        if (errorText.isEmpty()) {
            errorText = ExifTexts::tr("Failed to encode image.");
        }
        qWarning("[EncodeImageOutput] Image encoding or EXIF output failed");
    }
    if (error) {
        *error = errorText;
    }
    return result;
}
