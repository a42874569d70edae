#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <opencv2/core.hpp>

#include <string>

// Small pictures shared by the inpainting tests.
namespace inpaint_test {

// White on the left half, black on the right.
QImage whiteLeftBlackRight(const QSize& size);
// The two colours of textOnStripes.
const QColor kStripeLight(220, 230, 240);
const QColor kStripeDark(120, 140, 170);
// White with black text-like bars in `text`.
QImage textOnWhite(const QSize& size, const QRect& text);
// Vertical stripes of `period` pixels, light and dark grey-blue, with black bars in `text`.
QImage textOnStripes(const QSize& size, const QRect& text, int period);
// A Grayscale8 mask, 255 inside `area`.
QImage rectMask(const QSize& size, const QRect& area);
// Counts pixels of `image` (RGBA) with alpha != 0 outside `mask`'s non-zero pixels.
int opaqueOutsideMask(const QImage& image, const QImage& mask);
// `image` against `reference` over the masked pixels.
struct MaskedComparison
{
    int worst = 0;      // the largest channel difference
    int off = 0;        // pixels differing by more than the tolerance in some channel
    bool opaque = true; // every masked pixel of `image` opaque
};
MaskedComparison compareMasked(const QImage& image, const QImage& reference, const QImage& mask, int tolerance = 0);

// For failure messages.
std::string str(const QSize& size);
std::string str(const QRect& rect);

} // namespace inpaint_test
