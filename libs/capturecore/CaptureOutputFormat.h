#pragma once

#include "platform/capture/CaptureTypes.h"

#include <cstdint>

// The pixel format code of the capture parameters (0 RGBA8, 1 RGBA16F, else BGRA8).
inline velmo::platform::CapturePixelFormat captureOutputFormatOf(int32_t pixelFormat)
{
    switch (pixelFormat) {
    case 0:
        return velmo::platform::CapturePixelFormat::R8G8B8A8;
    case 1:
        return velmo::platform::CapturePixelFormat::R16G16B16A16Float;
    default:
        return velmo::platform::CapturePixelFormat::B8G8R8A8;
    }
}
