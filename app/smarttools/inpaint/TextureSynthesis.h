#pragma once

#include <cstdint>

// Patch-based texture synthesis: every target pixel takes the colour of the source pixel whose
// neighbourhood best matches its own known neighbourhood.
namespace SmartInpaint {

// The caller's memory: one byte per pixel for masks, the format's bytes per pixel for images.
struct PixelBuffer
{
    uint8_t* pixels = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    int64_t rowBytes = 0;
};

enum PixelFormat : int { Rgb = 0, Rgba = 1, Grey = 2, GreyAlpha = 3 };

struct SynthParams
{
    int32_t wrapX = 0;
    int32_t wrapY = 0;
    int32_t fillOrder = 1; // see orderTargets; 0 also means no context outside the target at the start
    double outlierSoftness = 0.117;
    uint32_t neighbourCount = 30; // pixels in a patch, the centre included; at most 64
    int32_t randomTries = 200;
};

enum SynthError : int {
    SynthOk = 0,
    SynthBadFormat = 1,
    SynthSizeMismatch = 2,
    SynthTooManyNeighbours = 3,
    SynthBadOrder = 4,
    SynthNoTarget = 5,
    SynthNoSource = 6,
    SynthOutOfMemory = 7,
};

// Fills the pixels whose target mask byte is not 0 from those whose source mask byte is 255 (and,
// with alpha, whose alpha is not 0), in place. Both masks must have the image's size. The image is
// changed only when SynthOk is returned. One synthesis runs at a time in the process; it runs
// eight worker threads per pass and joins them before returning. params null: the defaults.
SynthError synthesizeTexture(const PixelBuffer& image, const PixelBuffer& targetMask, const PixelBuffer& sourceMask,
                             int format, const SynthParams* params);

} // namespace SmartInpaint
