#pragma once

#include "platform/capture/WindowMirrorSystem.h"

#include <QByteArray>

#include <memory>

namespace velmo::platform {

class X11Connection;
class X11SourceWindow;

// Mirrors, grabs and parks windows of one X display. Parking goes through the window manager
// (_NET_MOVERESIZE_WINDOW with north-west gravity, _NET_WM_STATE); a window manager that refuses
// leaves the window where it was.
class X11WindowMirrorSystem : public WindowMirrorSystem
{
public:
    explicit X11WindowMirrorSystem(QByteArray displayName);
    ~X11WindowMirrorSystem() override;

    bool windowExists(WindowId window) override;
    std::unique_ptr<WindowRegionMirror> createMirror(WindowId window, const QRect& region) override;
    QImage grabRegion(WindowId window, const QRect& region) override;
    std::optional<ParkedWindowState> readState(WindowId window) override;
    bool moveWindow(WindowId window, const QPoint& outerTopLeft, const QSize& clientSize) override;
    bool setWindowStates(WindowId window, const ParkedWindowState& states) override;

private:
    // Null when the display cannot be opened.
    X11SourceWindow* source();

    QByteArray m_displayName;
    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11SourceWindow> m_source;
    bool m_failed = false;
};

} // namespace velmo::platform
