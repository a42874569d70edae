#pragma once

#include "platform/capture/CaptureTypes.h"

namespace velmo::platform {

// Whether a window asked to be left out of screen captures. By default the answer comes from
// the window-state service, which keeps that flag per window.
class VELMOPLATFORMCAPTURE_EXPORT CaptureExclusion
{
public:
    virtual ~CaptureExclusion();

    static CaptureExclusion& instance();
    // Where the flag really lives (the window-state service) or a test's fake; the caller keeps
    // ownership, nullptr restores the default.
    static void setBackend(CaptureExclusion* backend);
    static void setBackendForTest(CaptureExclusion* fake) { setBackend(fake); }

    virtual bool isExcludedFromCapture(WindowId window) = 0;
};

} // namespace velmo::platform
