#include "pins/kinds/image/MimeDataImageHelper.h"

#include "utils/LogSafe.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QMimeData>

namespace MimeDataImageHelperDetail {
bool sizeFits(QImageReader& reader)
{
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MimeDataImageHelper::kMaxPixels) {
        qWarning() << "[sizeFits] image above the pixel cap, declined" << size;
        return false;
    }
    return true;
}
} // namespace MimeDataImageHelperDetail

QImage MimeDataImageHelper::ExtractImageFromMimeData(const QMimeData* mime)
{
    if (!mime) {
        return QImage();
    }
    if (mime->hasImage()) {
        const QVariant data = mime->imageData();
        QImage image = data.type() == QVariant::Image ? data.value<QImage>() : data.value<QImage>();
        if (!image.isNull()) {
            qWarning()
                << "[MimeDataImageHelper::ExtractImageFromMimeData] image obtained from mimeData imageData";
            return image;
        }
    }
    for (const char* format : {"public.tiff", "public.png", "image/tiff", "image/png", "image/jpeg",
                               "image/bmp", "application/x-qt-image"}) {
        const QString name = QLatin1String(format);
        if (!mime->hasFormat(name)) {
            continue;
        }
        QByteArray bytes = mime->data(name);
        if (bytes.isEmpty()) {
            continue;
        }
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (!MimeDataImageHelperDetail::sizeFits(reader)) {
            continue;
        }
        const QImage image = reader.read();
        if (!image.isNull()) {
            qWarning() << "[MimeDataImageHelper::ExtractImageFromMimeData] image obtained from format:"
                       << name;
            return image;
        }
    }
    return QImage();
}

QImage MimeDataImageHelper::readImageFile(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        return QImage();
    }
    if (!MimeDataImageHelperDetail::sizeFits(reader)) {
        qWarning().noquote() << "[MimeDataImageHelper::readImageFile] declined" << describePathForLog(path);
        return QImage();
    }
    return reader.read();
}
