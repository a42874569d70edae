#pragma once

#include <QImage>

class QMimeData;

// The image carried by MIME data: its image value, else the first decodable image format.
class MimeDataImageHelper
{
public:
    static QImage ExtractImageFromMimeData(const QMimeData* mime);
    // Reads an image file when its size (read first) stays under the pixel cap; EXIF
    // orientation applied. Null for anything else, logged.
    static QImage readImageFile(const QString& path);
    static constexpr qint64 kMaxPixels = qint64(16384) * 16384;
};
