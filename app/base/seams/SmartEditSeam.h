#pragma once

#include "base/seams/SeamSlot.h"

#include <QImage>

// The smart editing tools: inpainting for the mosaic's "Smart Erase".
class SmartEditSeam
{
public:
    virtual ~SmartEditSeam() = default;
    static SmartEditSeam& current() { return SeamSlot<SmartEditSeam>::get(); }
    static void install(SmartEditSeam* impl) { SeamSlot<SmartEditSeam>::install(impl); }

    // Fills the white part of the 8-bit mask from the surroundings (mode 0: texture synthesis
    // only). The result has the image's size and is transparent outside the mask; null for empty
    // inputs, mismatched sizes or an empty mask. OpenCV errors arrive as exceptions.
    virtual QImage inpaintImage(const QImage& image, const QImage& mask, int mode);
};
