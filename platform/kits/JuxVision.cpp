#include "platform/kits/JuxVision.h"

#include <QImage>
#include <QSize>
#include <QVector>

#include <cmath>

namespace {

QVector<double> gaussianKernel(int size)
{
    // The usual sigma for a kernel of this size, as image libraries pick it.
    const double sigma = 0.3 * ((size - 1) * 0.5 - 1) + 0.8;
    QVector<double> kernel(size);
    const int half = size / 2;
    double sum = 0;
    for (int i = 0; i < size; ++i) {
        const double x = i - half;
        kernel[i] = std::exp(-(x * x) / (2 * sigma * sigma));
        sum += kernel[i];
    }
    for (double& k : kernel) {
        k /= sum;
    }
    return kernel;
}

// One pass along rows (horizontal) or columns, edges clamped.
void blurPass(const QImage& src, QImage& dst, const QVector<double>& kernel, bool horizontal)
{
    const int w = src.width();
    const int h = src.height();
    const int half = kernel.size() / 2;
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < kernel.size(); ++k) {
                const int sx = horizontal ? qBound(0, x + k - half, w - 1) : x;
                const int sy = horizontal ? y : qBound(0, y + k - half, h - 1);
                const QRgb p = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[sx];
                const double f = kernel[k];
                a += qAlpha(p) * f;
                r += qRed(p) * f;
                g += qGreen(p) * f;
                b += qBlue(p) * f;
            }
            out[x] = qRgba(qRound(r), qRound(g), qRound(b), qRound(a));
        }
    }
}

} // namespace

void BlurImage(QImage& image, int kernelSize)
{
    if (image.isNull()) {
        return;
    }
    kernelSize |= 1;
    if (kernelSize < 3) {
        return;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QVector<double> kernel = gaussianKernel(kernelSize);
    QImage pass(image.size(), image.format());
    pass.setDevicePixelRatio(image.devicePixelRatio());
    blurPass(image, pass, kernel, true);
    blurPass(pass, image, kernel, false);
}

void ResizeImage(QImage& image, const QSize& size, int method)
{
    if (image.isNull() || size.isEmpty() || image.size() == size) {
        return;
    }
    const Qt::TransformationMode mode = method == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    image = image.scaled(size, Qt::IgnoreAspectRatio, mode);
}
