#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// The image text key that hands the EXIF block (Base64, or empty for none) to the AVIF writer.
JUXUTILS_EXPORT extern const char* const kImageOutputExifTextKey;

// Encodes `image` as a file of `format` ("png" through the fast PNG writer, anything else through
// QImageWriter with the name as written). With `exif`, a small EXIF block (program and version,
// capture time with its UTC offset, pixel size) goes into PNG, JPEG, WebP and AVIF output.
// Empty on failure, with a translated reason in `*error` (cleared on success). Any thread.
JUXUTILS_EXPORT QByteArray EncodeImageOutput(const QImage& image, const QByteArray& format, int quality,
                                             bool exif, QString* error, const QDateTime& captureTime);

// Puts the EXIF block into encoded PNG, JPEG or WebP bytes, replacing an older one. False, with
// `data` unchanged, for an empty size, an invalid time, another format or a malformed file.
JUXUTILS_EXPORT bool AddImageOutputExif(QByteArray& data, const QSize& size, const QDateTime& captureTime);

// "png", "jpg", "jpeg", "webp" and "avif", in any case.
JUXUTILS_EXPORT bool SupportsImageOutputExif(const QByteArray& format);

// The EXIF block itself: a little-endian TIFF structure without any container prefix.
JUXUTILS_EXPORT QByteArray BuildImageOutputExif(const QSize& size, const QDateTime& captureTime);
