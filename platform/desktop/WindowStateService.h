#pragma once

#include <QMargins>
#include <QPoint>
#include <QRegion>
#include <QtGlobal>

#include <optional>

namespace velmo::platform {

// How the window system treats one top-level window: stacking layer, task-bar entry, input,
// activation and ownership, plus two flags that the window system itself has no notion of on
// Linux (capture exclusion, dark title bar) and that the layer keeps per window so that later
// readers (the capture layer, the theme) get back what was set.
//
// Windows are native ids as QWidget::winId() gives them. Every setter returns false when the
// request could not be passed on (no window system, unknown window); the state is then unchanged.
class WindowStateService
{
public:
    using WindowId = quint64;

    virtual ~WindowStateService() = default;

    static WindowStateService& instance();
    // The caller keeps ownership; nullptr restores the real backend.
    static void setBackendForTest(WindowStateService* fake);

    // Always-on-top layer.
    virtual bool setKeepAbove(WindowId window, bool above) = 0;
    virtual bool isKeepAbove(WindowId window) = 0;
    // Asks the window manager to put the window above its siblings of the same layer.
    virtual bool raiseWindow(WindowId window)
    {
        Q_UNUSED(window);
        return false;
    }
    // Ends a move or resize the window manager runs for the window (it follows the pointer until
    // the button goes up: a button that went up before it took the pointer left it running).
    virtual bool cancelMoveResize(WindowId window)
    {
        Q_UNUSED(window);
        return false;
    }
    // Where the window system has the window's top left on the screen now; the toolkit learns of
    // a window manager's placing from events it may not yet have read, or read out of turn.
    virtual std::optional<QPoint> screenPosition(WindowId window)
    {
        Q_UNUSED(window);
        return std::nullopt;
    }
    // The frame the window manager puts around the window, asked of it before the window is
    // mapped (it answers on the window itself); none without a window manager that tells in time.
    virtual std::optional<QMargins> frameExtents(WindowId window)
    {
        Q_UNUSED(window);
        return std::nullopt;
    }
    // The managed top-level window under a global position (another program's too), 0 when none.
    virtual WindowId topLevelWindowAt(const QPoint& globalPos) = 0;

    virtual bool setSkipTaskbar(WindowId window, bool skip) = 0;
    // Mouse input passes through to whatever lies below.
    virtual bool setInputTransparent(WindowId window, bool transparent) = 0;
    // The part of the window that takes the pointer, in window pixels: the pointer passes through
    // everywhere else to what lies below. No region: the whole window takes it again.
    virtual bool setInputRegion(WindowId window, const std::optional<QRegion>& region)
    {
        Q_UNUSED(window);
        Q_UNUSED(region);
        return false;
    }
    // The part of the window that is drawn at all (outside it the window does not exist on the
    // screen, also without a compositing manager); no region: the whole window.
    virtual bool setBoundingRegion(WindowId window, const std::optional<QRegion>& region)
    {
        Q_UNUSED(window);
        Q_UNUSED(region);
        return false;
    }
    // Whether the window manager may give the window the input focus.
    virtual bool setAcceptsActivation(WindowId window, bool accepts) = 0;
    // true: shown on every virtual desktop; false: on one desktop, owned by the process's hidden
    // owner window (created on first use, never shown, alive until the process ends).
    virtual bool setOnAllDesktops(WindowId window, bool onAll) = 0;

    virtual bool setExcludedFromCapture(WindowId window, bool excluded) = 0;
    virtual bool isExcludedFromCapture(WindowId window) = 0;

    virtual bool setDarkTitleBar(WindowId window, bool dark) = 0;
    virtual bool isDarkTitleBar(WindowId window) = 0;

    // A compositing manager blends see-through windows with what lies below; without one their
    // transparent pixels show black.
    virtual bool compositorRunning() { return false; }
};

} // namespace velmo::platform
