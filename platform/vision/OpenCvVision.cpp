// The image-analysis kit's work done by OpenCV, reached through OpenCvCalls.
#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

cv::Mat greyMat(QImage& grey)
{
    return cv::Mat(grey.height(), grey.width(), CV_8UC1, grey.bits(), size_t(grey.bytesPerLine()));
}

cv::Mat sobelMagnitude(const cv::Mat& grey)
{
    cv::Mat gx;
    cv::Mat gy;
    cv::Sobel(grey, gx, CV_32F, 1, 0, 3, 1.0, 0.0, cv::BORDER_REPLICATE);
    cv::Sobel(grey, gy, CV_32F, 0, 1, 3, 1.0, 0.0, cv::BORDER_REPLICATE);
    cv::Mat magnitude;
    cv::magnitude(gx, gy, magnitude);
    return magnitude;
}

} // namespace

extern "C" Q_DECL_EXPORT void velmoVisionBlurArgb(const QImage& source, QImage& target, int kernelSize,
                                                  double sigma)
{
    // A read-only view of the source: bits() would detach a shared picture.
    const cv::Mat in(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                     size_t(source.bytesPerLine()));
    cv::Mat out(target.height(), target.width(), CV_8UC4, target.bits(), size_t(target.bytesPerLine()));
    // OpenCV's separable fixed-point filter spreads the rows over its threads; edges clamped.
    cv::GaussianBlur(in, out, cv::Size(kernelSize, kernelSize), sigma, sigma, cv::BORDER_REPLICATE);
}

extern "C" Q_DECL_EXPORT void velmoVisionBlurArgbRows(const QImage& source, int kernelSize, double sigma,
                                                      int top, int bottom, uchar* rows,
                                                      qsizetype bytesPerLine)
{
    // The band is blurred with the rows its kernel reaches beyond it, as a picture of its own:
    // OpenCV takes another arithmetic for a part of a larger matrix, off by a few levels.
    const int half = kernelSize / 2;
    const int from = std::max(0, top - half);
    const int to = std::min(source.height(), bottom + half);
    const size_t rowBytes = size_t(source.width()) * 4;
    // Kept per thread: fresh pages for every stroke's bands cost more than the blur.
    thread_local cv::Mat kept;
    if (kept.rows < to - from || kept.cols != source.width()) {
        kept.create(std::max(kept.cols == source.width() ? kept.rows : 0, to - from), source.width(),
                    CV_8UC4);
    }
    const cv::Mat in(to - from, source.width(), CV_8UC4, const_cast<uchar*>(source.constScanLine(from)),
                     size_t(source.bytesPerLine()));
    cv::Mat blurred = kept.rowRange(0, to - from);
    cv::GaussianBlur(in, blurred, cv::Size(kernelSize, kernelSize), sigma, sigma, cv::BORDER_REPLICATE);
    for (int y = top; y < bottom; ++y) {
        std::memcpy(rows + (y - top) * bytesPerLine, blurred.ptr(y - from), rowBytes);
    }
}

extern "C" Q_DECL_EXPORT void velmoVisionEdges(QImage& brightness, QImage& alpha, QImage& result)
{
    const cv::Mat edges = cv::max(sobelMagnitude(greyMat(brightness)), sobelMagnitude(greyMat(alpha)));
    cv::Mat out = greyMat(result);
    // A full black-to-white step gives 4 x 255 with the 3 x 3 Sobel kernel.
    edges.convertTo(out, CV_8U, 1.0 / 4.0);
}

extern "C" Q_DECL_EXPORT void velmoVisionGlowAlpha(QImage& grey, double threshold, double strength,
                                                   double radius, QImage& alpha)
{
    cv::Mat value;
    greyMat(grey).convertTo(value, CV_32F, 1.0 / 255.0);
    cv::Mat core = cv::max(value - threshold, 0.0) * (strength / (1.0 - threshold));
    cv::Mat glow = core.clone();
    if (radius > 0.0) {
        cv::Mat blurred;
        cv::GaussianBlur(core, blurred, cv::Size(0, 0), radius, radius, cv::BORDER_REPLICATE);
        glow = core + blurred;
    }
    cv::Mat out = greyMat(alpha);
    glow.convertTo(out, CV_8U, 255.0);
}

extern "C" Q_DECL_EXPORT int velmoVisionCpuCount()
{
    return cv::getNumberOfCPUs();
}

extern "C" Q_DECL_EXPORT void velmoVisionRunAsParallelBody(const std::function<void()>& body)
{
    cv::parallel_for_(cv::Range(0, 1), [&](const cv::Range&) { body(); });
}
