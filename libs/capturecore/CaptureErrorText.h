#pragma once

#include "capturecore/JuxWin32CaptureCoreGlobal.h"

#include "platform/capture/CaptureTypes.h"

#include <string>

// "<stage>: <code as signed decimal>" and, when the system gave a text, " | Message: <text>".
JUXWIN32CAPTURECORE_EXPORT std::string captureErrorText(const velmo::platform::CaptureError& error,
                                                        const std::string& stage);
