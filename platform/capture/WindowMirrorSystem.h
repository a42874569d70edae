#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace velmo::platform {

// What parking changes of another program's window, read before changing it, so that it can be
// put back: the outer frame (decorations included) and the window's own size, and its states.
struct ParkedWindowState
{
    QRect outer;
    QSize clientSize;
    // Where the window's own area starts inside the outer frame (the decorations' left and top).
    QPoint clientOffset;
    bool maximizedVert = false;
    bool maximizedHorz = false;
    bool above = false;
    bool skipTaskbar = false;
};

// A live picture of one region of another program's window, kept current by the window system
// (X11: the window's off-screen pixmap, redirected with Composite, re-read when Damage reports a
// change). It keeps working while other windows cover the source or the source lies off-screen;
// an unmapped (minimised) source has no pixels, so the last picture stays.
class VELMOPLATFORMCAPTURE_EXPORT WindowRegionMirror
{
public:
    virtual ~WindowRegionMirror();
    // The region, relative to the top-left corner of the window's outer frame.
    virtual void setRegion(const QRect& region) = 0;
    // The newest picture of the region; null before the first one.
    virtual QImage frame() const = 0;
    // Called on the thread that created the mirror whenever the picture changed.
    virtual void setChangedCallback(std::function<void()> callback) = 0;
};

// Mirroring, grabbing and parking of other programs' top-level windows. Every request on the
// window checks its error: a window that is gone makes the call fail, never the process.
class VELMOPLATFORMCAPTURE_EXPORT WindowMirrorSystem
{
public:
    virtual ~WindowMirrorSystem();

    static WindowMirrorSystem& instance();
    // The caller keeps ownership; nullptr restores the real backend.
    static void setBackendForTest(WindowMirrorSystem* fake);

    virtual bool windowExists(WindowId window) = 0;
    // Null when the window is gone or cannot be mirrored.
    virtual std::unique_ptr<WindowRegionMirror> createMirror(WindowId window, const QRect& region) = 0;
    // One picture of the region (relative to the outer frame); null on failure.
    virtual QImage grabRegion(WindowId window, const QRect& region) = 0;
    virtual std::optional<ParkedWindowState> readState(WindowId window) = 0;
    // Asks the window manager to put the outer frame's top-left corner at the point, the window
    // keeping the given size of its own; false when the request could not be sent.
    virtual bool moveWindow(WindowId window, const QPoint& outerTopLeft, const QSize& clientSize) = 0;
    virtual bool setWindowStates(WindowId window, const ParkedWindowState& states) = 0;
};

} // namespace velmo::platform
