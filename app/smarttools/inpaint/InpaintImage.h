#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

// Erasing the masked part of an image: a context crop around the mask goes to texture synthesis
// or to an inpainting network, and the fill comes back as an image of the source's size.
namespace SmartInpaint {

enum InpaintMode : int32_t { TextureSynthesis = 0, NeuralModel = 1, SynthesisThenModel = 2 };

struct InpaintOptions
{
    int32_t mode = TextureSynthesis;
    const uint8_t* modelData = nullptr; // ONNX bytes for modes 1 and 2
    uint64_t modelSize = 0;
};

// An RGBA8888 image of the source's size, transparent except at the masked pixels (mask grey value
// not 0), which carry the fill; fully transparent when the engine fails or the mode is unknown.
// Null for an empty image or mask, sizes that differ, or an empty mask. OpenCV errors propagate.
QImage inpaintImage(const QImage& image, const QImage& mask, const InpaintOptions* options);

// The context box around a mask's bounding box in an image of the given size: about 4 to 16 times
// the box's area, slid inside the image where it would cross an edge.
QRect contextCrop(const QRect& maskBox, const QSize& imageSize);

} // namespace SmartInpaint
