#pragma once

#include "platform/capture/WindowMirrorSystem.h"
#include "platform/capture/x11/X11SourceWindow.h"

#include <QByteArray>

#include <xcb/damage.h>

#include <memory>

class QSocketNotifier;

namespace velmo::platform {

class X11Connection;

// A region of a window mirrored from its redirected pixmap: the window manager's frame window
// is redirected (automatic, so the desktop looks the same), Damage on it wakes the connection's
// socket on the creating thread's event loop, and only then is the region read again.
class X11WindowRegionMirror : public WindowRegionMirror
{
public:
    // Throws CaptureError when the display, Composite or Damage is missing or the window is gone.
    X11WindowRegionMirror(const QByteArray& displayName, WindowId window, const QRect& region);
    ~X11WindowRegionMirror() override;

    void setRegion(const QRect& region) override;
    QImage frame() const override { return m_frame; }
    void setChangedCallback(std::function<void()> callback) override { m_changed = std::move(callback); }

private:
    void onReadable();
    bool relayout();
    void releasePixmap();
    void readRegion();

    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11SourceWindow> m_source;
    std::unique_ptr<QSocketNotifier> m_notifier;
    xcb_window_t m_window;
    QRect m_region;
    X11SourceLayout m_layout;
    xcb_pixmap_t m_pixmap = XCB_NONE;
    xcb_damage_damage_t m_damage = XCB_NONE;
    xcb_window_t m_redirected = XCB_NONE;
    bool m_gone = false;
    QImage m_frame;
    std::function<void()> m_changed;
};

} // namespace velmo::platform
