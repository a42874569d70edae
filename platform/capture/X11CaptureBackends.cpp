#include "platform/capture/X11CaptureBackends.h"

#include "platform/capture/x11/X11CursorSystem.h"
#include "platform/capture/x11/X11GraphicsCapture.h"
#include "platform/capture/x11/X11MonitorSystem.h"
#include "platform/capture/x11/X11ServerStillSystem.h"

#include <QGuiApplication>

namespace velmo::platform {

X11CaptureBackends createX11CaptureBackends(const QByteArray& displayName)
{
    X11CaptureBackends backends;
    backends.monitors = std::make_unique<X11MonitorSystem>(displayName);
    backends.capture = std::make_unique<X11GraphicsCapture>(displayName);
    backends.cursor = std::make_unique<X11CursorSystem>(displayName);
    backends.stills = std::make_unique<X11ServerStillSystem>(displayName);
    return backends;
}

bool captureUsesX11()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace velmo::platform
