#pragma once

#include <QByteArray>
#include <QImage>

class QDataStream;
class QMimeData;

// Renders an image the program put on the clipboard into the bitmap forms other programs read:
// PNG, a 32-bit DIB with alpha (bit fields) and a version-5 DIB. Rendered on request only.
namespace QWindowsEnhance {

enum class ClipFormat
{
    Bitmap,
    Dib,
    DibV5,
    Png,
};

// Empty for an empty image or one too large for a DIB.
QByteArray writeDibHasAlpha(const QImage& image);
bool writeDibV5(QDataStream& stream, const QImage& image);

// PNG only for images with alpha or mime data that already holds "image/png", never when the
// mime data's property "Velmo.NoPngOutput" is set.
bool canRenderClipboardImage(ClipFormat format, const QMimeData* mime);
// Empty when the format cannot be rendered from the mime data.
QByteArray renderClipboardImage(ClipFormat format, const QMimeData* mime);

} // namespace QWindowsEnhance
