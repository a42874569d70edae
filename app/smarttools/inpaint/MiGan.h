#pragma once

#include <QImage>

namespace SmartInpaint {

struct InpaintOptions;

// Fills the crop's masked part (mask grey value not 0) with the inpainting network the options
// carry (ONNX; uint8 tensors "image" 1x3xHxW and "mask" 1x1xHxW in, "result" 1x3xHxW out), run
// through ONNX Runtime. Returns a crop-sized image, or a null image on any failure, with a line on
// standard output for runtime and other errors. Never throws.
QImage MiGan(const QImage& crop, const QImage& cropMask, const InpaintOptions* options);

} // namespace SmartInpaint
