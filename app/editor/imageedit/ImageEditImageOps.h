#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

// The image arithmetic of the image edit window, apart from any widget: the pixel ratio and
// resolution of rendered copies, the wheel zoom steps and the bands of strip deletion. Bands are
// in scene units, where the image covers its logical rectangle; mode 1 cuts rows, mode 2 columns.
namespace ImageEditImageOps {

constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 10.0;
constexpr double kWheelStep = 1.15;

enum StripMode
{
    StripOff = 0,
    StripRows = 1,
    StripColumns = 2,
};

enum StripEdge
{
    EdgeNone = 0,
    EdgeLeft = 1,
    EdgeRight = 2,
    EdgeTop = 4,
    EdgeBottom = 8,
};

// Reads an image file for editing: 8-bit RGB and RGBA PNGs through the program's fast decoder,
// anything else (or a file it refuses) through Qt's readers. Either way the same pixels and
// format as QImageReader gives; null when the file does not load.
QImage readImageFile(const QString& path);

// Sets the ratio; above 1 an image without a resolution gets the one that matches it.
QImage applyImagePixelRatio(QImage image, double ratio);
double clampScale(double scale);
// One wheel step from `scale` (up for a positive delta), landing exactly on 1.0 when it crosses it.
double wheelZoomScale(double scale, int delta);

// The image's logical rectangle at the origin: its size over max(1, device pixel ratio).
QRectF logicalImageRect(const QSize& pixelSize, double devicePixelRatio);
QPointF clampToImage(const QRectF& image, QPointF p);
bool isStripTooSmall(const QRectF& strip, int mode, double devicePixel);
// The band from the anchor to p over the whole image width (rows) or height (columns).
QRectF anchorStripRect(const QRectF& image, int mode, QPointF anchor, QPointF p);
// The band with one edge moved to p; never past the opposite edge, at least one device pixel.
QRectF edgeDragStripRect(const QRectF& image, int mode, const QRectF& band, int edge, QPointF p,
                         double devicePixel);
// The pixel rectangle a band removes: start edges floored, end edges ceiled; empty when none.
QRect stripPixelRect(const QImage& source, const QRectF& strip, int mode);
// The source without the band, the rest joined; null for a null source, an empty band, a band
// outside the image or one that covers all of it.
QImage stripDeleteImage(const QImage& source, const QRectF& strip, int mode);

} // namespace ImageEditImageOps
