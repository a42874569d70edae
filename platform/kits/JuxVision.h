#pragma once

#include <QtCore/qglobal.h>

#if defined(VELMOPLATFORMKITS_LIBRARY)
#define VELMO_VISION_EXPORT Q_DECL_EXPORT
#else
#define VELMO_VISION_EXPORT Q_DECL_IMPORT
#endif

#include <QVector>

#include <array>
#include <functional>

class QImage;
class QSize;

// Image operations of the image-analysis kit, done with Qt on Linux; the blur, the edges and the
// glow with OpenCV, loaded at their first call (OpenCvCalls). When OpenCV cannot be loaded those
// answer false or a null image, and BlurImage leaves the picture as it is.

// Gaussian blur in place with an odd kernel size (an even one is made odd; below 3 nothing
// happens), sigma 0.3 x ((size - 1) / 2 - 1) + 0.8, edges clamped. The image becomes
// premultiplied ARGB32. Runs on several threads.
VELMO_VISION_EXPORT void BlurImage(QImage& image, int kernelSize);
// The same from `source` into `target`, which must have the source's size and the premultiplied
// ARGB32 format (memory the caller keeps for large pictures, say); false, with the target
// untouched, when it does not or when the kernel is below 3.
VELMO_VISION_EXPORT bool BlurImageInto(const QImage& source, QImage& target, int kernelSize);
// The same in bands of rows, asking `stopped` before each band: when it answers true the rest is
// left undone (the target part-written) and the result is false. A stale blur on a worker so
// gives the cores back soon.
VELMO_VISION_EXPORT bool BlurImageInto(const QImage& source, QImage& target, int kernelSize,
                                       const std::function<bool()>& stopped);
// Rows [top, bottom) of that blur of a premultiplied ARGB32 `source`, written to `rows` (the
// first of them; lines `bytesPerLine` apart), the same as those of the whole blur. Called inside
// an OpenCV parallel loop it runs on the calling thread alone (OpenCV runs nested loops so), which
// lets bands go to threads of one's own. False, nothing written, when the arguments do not fit.
VELMO_VISION_EXPORT bool BlurImageRows(const QImage& source, int kernelSize, int top, int bottom, uchar* rows,
                                       qsizetype bytesPerLine);

// About the look of BlurImage with the same kernel at a small part of its work, to show while
// the exact blur is made: the picture blurred at 1/`*scale` of its size (each pixel stands for
// scale x scale pixels), to be enlarged smoothly; premultiplied ARGB32. Plain loops on the
// calling thread, so it never waits for the threads of a blur running elsewhere.
VELMO_VISION_EXPORT QImage BlurImageDraft(const QImage& image, int kernelSize, int* scale);
// The same draft from the picture already shrunk `shrunkBy` times on each side (rendered small,
// say); `*scale` counts from the full picture.
VELMO_VISION_EXPORT QImage BlurImageDraftOfShrunk(const QImage& image, int shrunkBy, int kernelSize, int* scale);
// How many times a draft of a picture of `size` is shrunk on each side (1 below kernel 3).
VELMO_VISION_EXPORT int BlurDraftScale(const QSize& size, int kernelSize);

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

// Colour matrices: 16 numbers, row-major 4 x 4, acting on the row vector (r, g, b, 1) of a
// pixel with channels 0-1: out = in * M. The last column is unused and alpha is kept, so the
// fourth row is an offset added to red, green and blue. A product a * b applies a, then b.
using VisionColorMatrix = std::array<float, 16>;
VELMO_VISION_EXPORT VisionColorMatrix VisionColorMatrixIdentity();
VELMO_VISION_EXPORT VisionColorMatrix VisionColorMatrixGrayscale();
VELMO_VISION_EXPORT VisionColorMatrix VisionColorMatrixInvert();
// Adds `value` (a fraction of full scale) to every colour channel.
VELMO_VISION_EXPORT VisionColorMatrix VisionColorMatrixBrightness(float value);
VELMO_VISION_EXPORT VisionColorMatrix VisionColorMatrixProduct(const VisionColorMatrix& a,
                                                               const VisionColorMatrix& b);
// Transforms every pixel in place, results clamped to 0-1; the image becomes ARGB32 (not
// premultiplied) when it is in another format. A null image stays null.
VELMO_VISION_EXPORT void VisionImageColorTransform(QImage& image, const VisionColorMatrix& matrix);

// Edge strength of an image for the edge sweep: the gradient magnitude (Sobel) of its
// brightness and of its alpha, whichever is stronger, as an 8-bit grey image of the same size
// (255 for the strongest step). A null image gives a null image.
VELMO_VISION_EXPORT QImage DetectImageEdges(const QImage& image);

// The glow around the edges of a DetectImageEdges result: edge values above `threshold` (0-1)
// scaled by `strength`, blurred by `radius` pixels and added to the sharp edges, clamped to 1.
// The result is premultiplied ARGB32 white whose alpha is the glow. A null image, a strength of
// 0 or a threshold of 1 give a null image; non-finite numbers count as 0.
VELMO_VISION_EXPORT QImage CreateEdgeGlowMask(const QImage& edges, double threshold, double strength,
                                              double radius);
