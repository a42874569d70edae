#pragma once

#include <QRectF>

// The least mosaic cell and blur radius (scene units) a region needs for what it hides to stay
// hidden: cells or a blur as fine as a code's modules or a text's strokes leave it readable,
// whatever the slider says. Zero where the slider's value stands as it is.
struct AutoMosaicCoverFloor
{
    double mosaicCell = 0;
    double blurRadius = 0;

    // For a detected object of the selector's `kind` covering `rect`.
    static AutoMosaicCoverFloor forObject(int kind, const QRectF& rect);
};
