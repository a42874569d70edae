#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QtGlobal>

namespace velmo::platform {

// Pixel conversions shared by the frame sources, the CPU passes and the test fakes.
// Colours travel as straight floats r, g, b, a; 8-bit formats hold sRGB-encoded values,
// the 16-bit float format holds linear light (1.0 = SDR white).
namespace PixelConvert {

VELMOPLATFORMCAPTURE_EXPORT float halfToFloat(quint16 half);
VELMOPLATFORMCAPTURE_EXPORT quint16 floatToHalf(float value);

VELMOPLATFORMCAPTURE_EXPORT float srgbToLinear(float encoded);
VELMOPLATFORMCAPTURE_EXPORT float linearToSrgb(float linear);

// Reads one texel as r, g, b, a (the 8-bit formats as 0..1 without decoding).
VELMOPLATFORMCAPTURE_EXPORT void loadTexel(CapturePixelFormat format, const uchar* texel, float rgba[4]);

// Writes one texel; the 8-bit formats clamp to 0..1 and round to the nearest step.
VELMOPLATFORMCAPTURE_EXPORT void storeTexel(CapturePixelFormat format, uchar* texel, const float rgba[4]);

// Converts a row of 32-bit BGRA pixels (as X11 and QImage::Format_ARGB32_Premultiplied hold them)
// into `target`'s format. The float format receives the sRGB values decoded to linear light.
// `forceOpaque` sets alpha to 1, for sources whose fourth byte carries no alpha. For the 8-bit
// formats `target` may be `source` (a conversion in place).
VELMOPLATFORMCAPTURE_EXPORT void convertBgraRow(const uchar* source, uchar* target, int width,
                                                CapturePixelFormat targetFormat, bool forceOpaque);

} // namespace PixelConvert

} // namespace velmo::platform
