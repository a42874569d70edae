#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Encodes `image` as an AVIF file with libavif: 8-bit 4:4:4, alpha kept, speed 6 on every core,
// `quality` 0-99 (below 0 means the default of 80) as the largest quantizer (0 best ... 63),
// 100 lossless (identity matrix: the pixels decode exactly). An opaque picture of at least
// 512 x 512 is coded as a grid of two or four columns, each on a thread of its own (libaom codes
// one frame of screen content on one thread). A non-empty `exif` block (a TIFF structure as
// BuildImageOutputExif makes) is embedded. The AVIF image-format handler writes through this.
// Empty on failure, with the reason in `*error`.
JUXUTILS_EXPORT QByteArray EncodeAvifImage(const QImage& image, int quality, const QByteArray& exif,
                                           QString* error);

// The largest quantizer a quality gives: 63 - quality * 63 / 100, truncated.
JUXUTILS_EXPORT int AvifMaxQuantizerForQuality(int quality);

// Whether libavif was built with an AV1 encoder.
JUXUTILS_EXPORT bool AvifEncoderAvailable();
