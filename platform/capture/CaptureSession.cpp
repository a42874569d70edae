#include "platform/capture/CaptureSession.h"

namespace velmo::platform {

CaptureSession::~CaptureSession() = default;

} // namespace velmo::platform
