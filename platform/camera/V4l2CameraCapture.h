#pragma once

#include "platform/media/CameraCapture.h"

namespace velmo::platform {

// Cameras through libv4l2: the camera's own 32-bit RGB when it offers it, otherwise 24-bit RGB
// that libv4l2 converts from the camera's format and the stream widens to 32 bits.
class V4l2CameraCapture : public CameraCapture
{
public:
    std::unique_ptr<CameraStream> open(const QString& deviceId, QString* error) override;
};

} // namespace velmo::platform
