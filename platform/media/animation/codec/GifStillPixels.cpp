#include "GifStillPixels.h"

#include <cstdlib>

namespace {

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

bool GifStillPixels::apply(const QImage& source, AVFrame* indices)
{
    const int width = indices->width;
    const int height = indices->height;
    if (source.width() != width || source.height() != height || av_frame_make_writable(indices) < 0) {
        return false;
    }
    if (mDrawn.size() != source.size()) {
        mDrawn = source.convertToFormat(QImage::Format_RGB32);
        mDrawn.detach();
        mShown.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = indices->data[0] + ptrdiff_t(indices->linesize[0]) * y;
            std::copy(row, row + width, mShown.begin() + ptrdiff_t(width) * y);
        }
        return true;
    }
    for (int y = 0; y < height; ++y) {
        const auto* now = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* drawn = reinterpret_cast<QRgb*>(mDrawn.scanLine(y));
        uint8_t* out = indices->data[0] + ptrdiff_t(indices->linesize[0]) * y;
        uint8_t* shown = mShown.data() + ptrdiff_t(width) * y;
        for (int x = 0; x < width; ++x) {
            if (now[x] == drawn[x] || near(now[x], drawn[x], mTolerance)) {
                out[x] = shown[x];
            } else {
                drawn[x] = now[x];
                shown[x] = out[x];
            }
        }
    }
    return true;
}
