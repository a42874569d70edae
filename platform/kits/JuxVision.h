#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_VISION_EXPORT Q_DECL_EXPORT
#else
#define VELMO_VISION_EXPORT Q_DECL_IMPORT
#endif

class QImage;
class QSize;

// Image operations of the image-analysis kit, done with Qt on Linux.

// Gaussian blur in place with an odd kernel size (an even one is made odd; below 3 nothing
// happens). The image becomes premultiplied ARGB32.
VELMO_VISION_EXPORT void BlurImage(QImage& image, int kernelSize);

// Resizes in place to exactly `size`. Methods: 0 nearest, 1 bilinear, 3 area averaging (the
// one to use for shrinking); others resize smoothly.
VELMO_VISION_EXPORT void ResizeImage(QImage& image, const QSize& size, int method);
