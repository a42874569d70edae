#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class QIODevice;

// Fast PNG writing and reading for large images (screenshots, pins, cursor dumps). Images with
// alpha are written as RGBA, all others as RGB; a high-DPI image keeps its logical size through
// the pHYs resolution. The writers return false, with a warning in the log, when nothing or not
// everything reached the device or file.

// `device` must be open for writing.
JUXUTILS_EXPORT bool QFPngSaveTo(const QImage& image, QIODevice* device);
// Replaces the file only once the whole PNG is written; an existing file stays intact otherwise.
JUXUTILS_EXPORT bool QFPngSaveTo(const QImage& image, const QString& filePath);
JUXUTILS_EXPORT bool QFPngSaveTo(const QPixmap& pixmap, QIODevice* device);
JUXUTILS_EXPORT bool QFPngSaveTo(const QPixmap& pixmap, const QString& filePath);
// The PNG file's bytes; empty when encoding failed.
JUXUTILS_EXPORT QByteArray QFPngSave(const QPixmap& pixmap);

// `desiredChannels` 0 keeps the file's layout (Format_RGB888 or Format_RGBA8888), 3 or 4 force
// one. A null image for data the codec does not read.
JUXUTILS_EXPORT QImage QFPngLoadImage(const QByteArray& data, unsigned desiredChannels);
// The file decoded straight into Qt's 32-bit layouts: Format_RGB32 for an RGB file, Format_ARGB32
// for RGBA. Null where QFPngLoadImage() is, for an RGB file with a transparent colour (Qt reads it
// with alpha), and on big-endian machines.
JUXUTILS_EXPORT QImage QFPngLoadImage32(const QByteArray& data);
JUXUTILS_EXPORT QPixmap QFPngLoadPixmap(const QByteArray& data, unsigned desiredChannels);
// An image file: 8-bit RGB and RGBA PNGs through QFPngLoadImage32, anything else (or a file it
// refuses) through Qt's readers; either way the pixels and format QImageReader gives. Null when
// the file does not load. Safe on any thread.
JUXUTILS_EXPORT QImage QFPngReadImageFile(const QString& path);

// Copies the pixel ratio and resolution of `source` to `target`; with `applyHiDpiScaling` and a
// ratio above 1 the resolution is multiplied by the ratio (72 dpi times the ratio when unset).
JUXUTILS_EXPORT void QFApplyHiDpiSaveMetadata(QImage& target, const QImage& source, bool applyHiDpiScaling);
