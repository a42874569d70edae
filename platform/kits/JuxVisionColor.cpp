#include "platform/kits/JuxVision.h"

#include <QImage>

#include <algorithm>
#include <cmath>

VisionColorMatrix VisionColorMatrixIdentity()
{
    VisionColorMatrix m{};
    m[0] = m[5] = m[10] = m[15] = 1.0f;
    return m;
}

VisionColorMatrix VisionColorMatrixGrayscale()
{
    // Rec. 601 luma weights, the same in every output channel.
    VisionColorMatrix m{};
    for (int column = 0; column < 3; ++column) {
        m[0 * 4 + column] = 0.299f;
        m[1 * 4 + column] = 0.587f;
        m[2 * 4 + column] = 0.114f;
    }
    m[15] = 1.0f;
    return m;
}

VisionColorMatrix VisionColorMatrixInvert()
{
    VisionColorMatrix m{};
    for (int channel = 0; channel < 3; ++channel) {
        m[channel * 4 + channel] = -1.0f;
        m[12 + channel] = 1.0f;
    }
    m[15] = 1.0f;
    return m;
}

VisionColorMatrix VisionColorMatrixBrightness(float value)
{
    VisionColorMatrix m = VisionColorMatrixIdentity();
    for (int channel = 0; channel < 3; ++channel) {
        m[12 + channel] = value;
    }
    return m;
}

VisionColorMatrix VisionColorMatrixProduct(const VisionColorMatrix& a, const VisionColorMatrix& b)
{
    VisionColorMatrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a[row * 4 + k] * b[k * 4 + column];
            }
            out[row * 4 + column] = sum;
        }
    }
    return out;
}

void VisionImageColorTransform(QImage& image, const VisionColorMatrix& m)
{
    if (image.isNull()) {
        return;
    }
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    // A 256-entry table per input channel and output channel keeps the loop to additions.
    std::array<std::array<float, 256>, 9> table{};
    for (int v = 0; v < 256; ++v) {
        const float x = v / 255.0f;
        for (int in = 0; in < 3; ++in) {
            for (int out = 0; out < 3; ++out) {
                table[size_t(in * 3 + out)][size_t(v)] = x * m[size_t(in * 4 + out)];
            }
        }
    }
    const auto toByte = [](float value) {
        return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            float outs[3];
            for (int out = 0; out < 3; ++out) {
                outs[out] = table[size_t(out)][size_t(r)] + table[size_t(3 + out)][size_t(g)] +
                            table[size_t(6 + out)][size_t(b)] + m[size_t(12 + out)];
            }
            line[x] = qRgba(toByte(outs[0]), toByte(outs[1]), toByte(outs[2]), qAlpha(p));
        }
    }
}
