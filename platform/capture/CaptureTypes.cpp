#include "platform/capture/CaptureTypes.h"

#include <utility>

namespace velmo::platform {

int bytesPerPixel(CapturePixelFormat format)
{
    return format == CapturePixelFormat::R16G16B16A16Float ? 8 : 4;
}

CaptureError::CaptureError(int code, QString message) : m_code(code), m_message(std::move(message)) {}

} // namespace velmo::platform
