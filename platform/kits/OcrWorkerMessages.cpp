#include "platform/kits/OcrWorkerMessages.h"

#include <QDataStream>

#include <cmath>

namespace JuxOcr {

namespace {

constexpr quint32 kRequestMagic = 0x564f4351; // "VOCQ"
constexpr quint32 kAnswerMagic = 0x564f4341;  // "VOCA"
constexpr quint16 kVersion = 1;
constexpr quint32 kMaxTextBytes = 64 * 1024;

void writeText(QDataStream& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    out << quint32(utf8.size());
    out.writeRawData(utf8.constData(), utf8.size());
}

// Checked against what is left before anything is allocated.
bool readText(QDataStream& in, QString* text)
{
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok || size > kMaxTextBytes || qint64(size) > in.device()->bytesAvailable()) {
        return false;
    }
    QByteArray utf8(int(size), Qt::Uninitialized);
    if (in.readRawData(utf8.data(), int(size)) != int(size)) {
        return false;
    }
    *text = QString::fromUtf8(utf8);
    return true;
}

// An int: a number read is no format until checked.
bool storableFormat(int format)
{
    return format > int(QImage::Format_Indexed8) && format < int(QImage::NImageFormats);
}

} // namespace

QByteArray OcrWorkerMessages::encodeRequest(const Request& request)
{
    QImage image = request.image;
    if (!storableFormat(image.format())) {
        image = image.convertToFormat(QImage::Format_ARGB32);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kRequestMagic << kVersion;
    writeText(out, request.modelPath);
    writeText(out, request.languageCode);
    out << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
        << qint32(image.bytesPerLine()) << image.devicePixelRatio() << qint32(image.dotsPerMeterX())
        << qint32(image.dotsPerMeterY());
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
    return bytes;
}

bool OcrWorkerMessages::decodeRequest(const QByteArray& bytes, Request* request)
{
    *request = Request();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    Request read;
    if (in.status() != QDataStream::Ok || magic != kRequestMagic || version != kVersion ||
        !readText(in, &read.modelPath) || !readText(in, &read.languageCode)) {
        return false;
    }
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
    double ratio = 0;
    qint32 dotsX = 0;
    qint32 dotsY = 0;
    in >> width >> height >> format >> bytesPerLine >> ratio >> dotsX >> dotsY;
    if (in.status() != QDataStream::Ok || width < 1 || height < 1 || width > kMaxImageSide ||
        height > kMaxImageSide || !storableFormat(format) || !std::isfinite(ratio) ||
        ratio <= 0 || ratio > 64 || dotsX <= 0 || dotsY <= 0) {
        return false;
    }
    const int depth = QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
    const qint64 lineBytes = (qint64(width) * depth + 7) / 8;
    if (depth <= 0 || bytesPerLine < lineBytes || qint64(bytesPerLine) * height > kMaxRequestBytes ||
        in.device()->bytesAvailable() != qint64(bytesPerLine) * height) {
        return false;
    }
    QImage image(width, height, QImage::Format(format));
    if (image.isNull()) {
        return false;
    }
    const char* pixels = bytes.constData() + in.device()->pos();
    for (int y = 0; y < height; ++y) {
        memcpy(image.scanLine(y), pixels + qint64(y) * bytesPerLine, size_t(lineBytes));
    }
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(dotsX);
    image.setDotsPerMeterY(dotsY);
    read.image = image;
    *request = read;
    return true;
}

QByteArray OcrWorkerMessages::encodeAnswer(const TextBlockList& result, const JuxOcrError& error)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << kAnswerMagic << kVersion << qint32(error.code());
    writeText(out, error.detail());
    out << result;
    return bytes;
}

bool OcrWorkerMessages::decodeAnswer(const QByteArray& bytes, TextBlockList* result, JuxOcrError* error)
{
    *result = TextBlockList();
    *error = JuxOcrError();
    if (bytes.size() > kMaxAnswerBytes) {
        return false;
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 code = -1;
    QString detail;
    in >> magic >> version >> code;
    if (in.status() != QDataStream::Ok || magic != kAnswerMagic || version != kVersion ||
        code < JuxOcrError::NoError || code > JuxOcrError::Cancelled || !readText(in, &detail)) {
        return false;
    }
    TextBlockList read;
    in >> read;
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return false;
    }
    *result = read;
    *error = JuxOcrError(JuxOcrError::Code(code), detail);
    return true;
}

} // namespace JuxOcr
