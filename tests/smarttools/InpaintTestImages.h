#pragma once

#include <QImage>
#include <QRect>

#include <opencv2/core.hpp>

#include <string>

// Small pictures shared by the inpainting tests.
namespace inpaint_test {

// White with black text-like bars in `text`.
QImage textOnWhite(const QSize& size, const QRect& text);
// Vertical stripes of `period` pixels, light and dark grey-blue, with black bars in `text`.
QImage textOnStripes(const QSize& size, const QRect& text, int period);
// A Grayscale8 mask, 255 inside `area`.
QImage rectMask(const QSize& size, const QRect& area);
// Counts pixels of `image` (RGBA) with alpha != 0 outside `mask`'s non-zero pixels.
int opaqueOutsideMask(const QImage& image, const QImage& mask);
// The largest channel difference between `image` and `reference` over the masked pixels, and
// whether every masked pixel is opaque.
int worstMaskedDifference(const QImage& image, const QImage& reference, const QImage& mask, bool* allOpaque);
// How many masked pixels differ from `reference` by more than `tolerance` in some channel.
int maskedPixelsOff(const QImage& image, const QImage& reference, const QImage& mask, int tolerance);

// For failure messages.
std::string str(const QSize& size);
std::string str(const QRect& rect);

} // namespace inpaint_test
