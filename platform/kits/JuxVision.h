#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_VISION_EXPORT Q_DECL_EXPORT
#else
#define VELMO_VISION_EXPORT Q_DECL_IMPORT
#endif

#include <QVector>

class QImage;
class QSize;

// Image operations of the image-analysis kit, done with Qt on Linux.

// Gaussian blur in place with an odd kernel size (an even one is made odd; below 3 nothing
// happens). The image becomes premultiplied ARGB32.
VELMO_VISION_EXPORT void BlurImage(QImage& image, int kernelSize);

// Resizes in place to exactly `size`. Methods: 0 nearest, 1 bilinear, 3 area averaging (the
// one to use for shrinking); others resize smoothly.
VELMO_VISION_EXPORT void ResizeImage(QImage& image, const QSize& size, int method);

// Which way SplitImage cuts: SplitVertical gives columns left to right, SplitHorizontal rows
// (horizontal bands) top to bottom.
enum SplitDirection
{
    SplitVertical = 0,
    SplitHorizontal = 1,
};

// Cuts the image into consecutive bands, none longer than `length` pixels. Where a band's last
// `tolerance` part (a fraction of the length) holds a uniform line (every pixel the same), the
// cut goes after the lowest such line so that content is not sliced. A null image or a length
// below 1 gives no band; an image no longer than the length gives itself.
VELMO_VISION_EXPORT QVector<QImage> SplitImage(const QImage& image, SplitDirection direction, int length,
                                               float tolerance);
