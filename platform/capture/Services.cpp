// The backend slots of the capture services, one per service for the whole process.
#include "platform/capture/CaptureExclusion.h"
#include "platform/capture/CursorSystem.h"
#include "platform/capture/GraphicsCapture.h"
#include "platform/capture/MonitorSystem.h"
#include "platform/capture/QtMonitorSystem.h"
#include "platform/capture/ServerStillSystem.h"
#include "platform/capture/WindowMirrorSystem.h"
#include "platform/capture/X11CaptureBackends.h"
#include "platform/capture/x11/X11CursorSystem.h"
#include "platform/capture/x11/X11GraphicsCapture.h"
#include "platform/capture/x11/X11MonitorSystem.h"
#include "platform/capture/x11/X11ServerStillSystem.h"
#include "platform/capture/x11/X11WindowMirrorSystem.h"

#include "platform/common/BackendSlot.h"
#include "platform/desktop/WindowStateService.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstring>
#include <mutex>

namespace velmo::platform {

namespace {

QByteArray displayName()
{
    return qgetenv("DISPLAY");
}

// Without X11 there are no frame sources: the screen manager then grabs through Qt.
class UnsupportedGraphicsCapture : public GraphicsCapture
{
public:
    CaptureCapabilities capabilities() override { return {}; }
    std::shared_ptr<CaptureItem> createItemForMonitor(MonitorHandle) override { throw unsupported(); }
    std::shared_ptr<CaptureItem> createItemForWindow(WindowId) override { throw unsupported(); }
    std::shared_ptr<CaptureSession> createSession(const std::shared_ptr<CaptureItem>&,
                                                  const std::shared_ptr<FramePool>&) override
    {
        throw unsupported();
    }

private:
    static CaptureError unsupported()
    {
        return CaptureError(CaptureErrorCode::NotImplemented,
                            QStringLiteral("Frame sources need an X11 display"));
    }
};

// Without X11 only the cursor's position is known.
class QtCursorSystem : public CursorSystem
{
public:
    std::optional<CursorShape> currentCursor() override
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            return std::nullopt;
        }
        CursorShape shape;
        shape.position = QCursor::pos();
        return shape;
    }
};

// The window-state service keeps the flag that windows set for themselves.
class WindowStateCaptureExclusion : public CaptureExclusion
{
public:
    bool isExcludedFromCapture(WindowId window) override
    {
        return WindowStateService::instance().isExcludedFromCapture(window);
    }
};

BackendSlot<MonitorSystem>& monitorSlot()
{
    static BackendSlot<MonitorSystem> slot([]() -> std::unique_ptr<MonitorSystem> {
        if (captureUsesX11()) {
            return std::make_unique<X11MonitorSystem>(displayName());
        }
        return std::make_unique<QtMonitorSystem>();
    });
    return slot;
}

BackendSlot<GraphicsCapture>& captureSlot()
{
    static BackendSlot<GraphicsCapture> slot([]() -> std::unique_ptr<GraphicsCapture> {
        if (captureUsesX11()) {
            return std::make_unique<X11GraphicsCapture>(displayName());
        }
        return std::make_unique<UnsupportedGraphicsCapture>();
    });
    return slot;
}

BackendSlot<CursorSystem>& cursorSlot()
{
    static BackendSlot<CursorSystem> slot([]() -> std::unique_ptr<CursorSystem> {
        if (captureUsesX11()) {
            return std::make_unique<X11CursorSystem>(displayName());
        }
        return std::make_unique<QtCursorSystem>();
    });
    return slot;
}

// Without X11 no other program's window can be mirrored, grabbed or moved.
class UnsupportedWindowMirrorSystem : public WindowMirrorSystem
{
public:
    bool windowExists(WindowId) override { return false; }
    std::unique_ptr<WindowRegionMirror> createMirror(WindowId, const QRect&) override { return nullptr; }
    QImage grabRegion(WindowId, const QRect&) override { return QImage(); }
    std::optional<ParkedWindowState> readState(WindowId) override { return std::nullopt; }
    bool moveWindow(WindowId, const QPoint&, const QSize&) override { return false; }
    bool setWindowStates(WindowId, const ParkedWindowState&) override { return false; }
};

BackendSlot<WindowMirrorSystem>& mirrorSlot()
{
    static BackendSlot<WindowMirrorSystem> slot([]() -> std::unique_ptr<WindowMirrorSystem> {
        if (captureUsesX11()) {
            return std::make_unique<X11WindowMirrorSystem>(displayName());
        }
        return std::make_unique<UnsupportedWindowMirrorSystem>();
    });
    return slot;
}

// Without X11 there is no server to hold a still: the screens are read by the client.
class NoServerStillSystem : public ServerStillSystem
{
public:
    std::shared_ptr<ServerStill> freeze(const QRect&, const QColor&) override { return nullptr; }
};

BackendSlot<ServerStillSystem>& serverStillSlot()
{
    static BackendSlot<ServerStillSystem> slot([]() -> std::unique_ptr<ServerStillSystem> {
        if (captureUsesX11()) {
            return std::make_unique<X11ServerStillSystem>(displayName());
        }
        return std::make_unique<NoServerStillSystem>();
    });
    return slot;
}

BackendSlot<CaptureExclusion>& exclusionSlot()
{
    static BackendSlot<CaptureExclusion> slot([] { return std::make_unique<WindowStateCaptureExclusion>(); });
    return slot;
}

} // namespace

MonitorSystem::~MonitorSystem() = default;
MonitorSystem& MonitorSystem::instance()
{
    return monitorSlot().get();
}
void MonitorSystem::setBackendForTest(MonitorSystem* fake)
{
    monitorSlot().setOverride(fake);
}

GraphicsCapture::~GraphicsCapture() = default;
bool GraphicsCapture::grabMonitorStill(MonitorHandle, CapturePixelFormat, uchar*, const QSize&, qsizetype)
{
    return false;
}

std::shared_ptr<uchar> GraphicsCapture::grabMonitorStillShared(MonitorHandle, CapturePixelFormat,
                                                               const QSize&, qsizetype*)
{
    return nullptr;
}

void GraphicsCapture::prepareStillBuffers() {}

void GraphicsCapture::releaseStillBuffers() {}

GraphicsCapture& GraphicsCapture::instance()
{
    return captureSlot().get();
}
void GraphicsCapture::setBackendForTest(GraphicsCapture* fake)
{
    captureSlot().setOverride(fake);
}

CursorSystem::~CursorSystem() = default;
CursorSystem& CursorSystem::instance()
{
    return cursorSlot().get();
}
void CursorSystem::setBackendForTest(CursorSystem* fake)
{
    cursorSlot().setOverride(fake);
}

WindowRegionMirror::~WindowRegionMirror() = default;
WindowMirrorSystem::~WindowMirrorSystem() = default;
WindowMirrorSystem& WindowMirrorSystem::instance()
{
    return mirrorSlot().get();
}
void WindowMirrorSystem::setBackendForTest(WindowMirrorSystem* fake)
{
    mirrorSlot().setOverride(fake);
}

ServerStill::~ServerStill() = default;

bool ServerStill::readInto(const QRect& rect, uchar* target, qsizetype stride)
{
    qsizetype from = 0;
    const std::shared_ptr<uchar> pixels = read(rect, CapturePixelFormat::B8G8R8A8, &from);
    if (!pixels || !target) {
        return false;
    }
    for (int y = 0; y < rect.height(); ++y) {
        std::memcpy(target + y * stride, pixels.get() + y * from, size_t(rect.width()) * 4);
    }
    return true;
}
ServerStillSystem::~ServerStillSystem() = default;
bool ServerStillSystem::prepare(const QRect&, bool)
{
    return false;
}
void ServerStillSystem::release() {}
ServerStillSystem& ServerStillSystem::instance()
{
    return serverStillSlot().get();
}
void ServerStillSystem::setBackendForTest(ServerStillSystem* fake)
{
    serverStillSlot().setOverride(fake);
}

namespace {
std::mutex& readGateMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<std::function<void()>>& readGate()
{
    static std::shared_ptr<std::function<void()>> gate;
    return gate;
}
} // namespace

void ServerStillSystem::setReadGateForTest(std::function<void()> gate)
{
    std::lock_guard<std::mutex> lock(readGateMutex());
    readGate() = gate ? std::make_shared<std::function<void()>>(std::move(gate)) : nullptr;
}

void ServerStillSystem::passReadGate()
{
    std::shared_ptr<std::function<void()>> gate;
    {
        std::lock_guard<std::mutex> lock(readGateMutex());
        gate = readGate();
    }
    if (gate) {
        (*gate)();
    }
}

CaptureExclusion::~CaptureExclusion() = default;
CaptureExclusion& CaptureExclusion::instance()
{
    return exclusionSlot().get();
}
void CaptureExclusion::setBackend(CaptureExclusion* backend)
{
    exclusionSlot().setOverride(backend);
}

} // namespace velmo::platform
