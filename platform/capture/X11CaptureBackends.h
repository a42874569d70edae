#pragma once

#include "platform/capture/CursorSystem.h"
#include "platform/capture/GraphicsCapture.h"
#include "platform/capture/MonitorSystem.h"
#include "platform/capture/ServerStillSystem.h"

#include <QByteArray>

#include <memory>

namespace velmo::platform {

// The X11 backends of the capture services for one display. The services make these for the
// display Qt uses; a test can make them for an X server of its own and install them as backends.
struct X11CaptureBackends
{
    std::unique_ptr<MonitorSystem> monitors;
    std::unique_ptr<GraphicsCapture> capture;
    std::unique_ptr<CursorSystem> cursor;
    std::unique_ptr<ServerStillSystem> stills;
};

VELMOPLATFORMCAPTURE_EXPORT X11CaptureBackends createX11CaptureBackends(const QByteArray& displayName);

// Whether the services use X11: the application runs on Qt's xcb platform.
VELMOPLATFORMCAPTURE_EXPORT bool captureUsesX11();

} // namespace velmo::platform
