#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Encodes `image` as an AVIF file with libavif: 8-bit 4:4:4, alpha kept, `quality` 0-100 (below 0
// means the default of 80) mapped to the quantizer range; a non-empty `exif` block (a TIFF
// structure as BuildImageOutputExif makes) is embedded. The AVIF image-format handler of the
// saving code writes through this. Empty on failure, with libavif's reason in `*error`.
JUXUTILS_EXPORT QByteArray EncodeAvifImage(const QImage& image, int quality, const QByteArray& exif,
                                           QString* error);
