#pragma once

#include "capturecore/JuxWin32CaptureCoreGlobal.h"

#include "platform/capture/CaptureSession.h"

// Leaves the cursor out and switches the capture border off where the session allows it;
// where it does not, a debug line says what stays. Throws CaptureError when a setting fails.
JUXWIN32CAPTURECORE_EXPORT void ApplyCaptureSessionOptions(velmo::platform::CaptureSession& session,
                                                           bool captureCursor, bool keepBorder);
