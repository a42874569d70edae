#include "platform/desktop/ToolkitWindowPlaces.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QWindow>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace velmo::platform {

namespace {

QWindow* ownTopLevel(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        // winId() would make a native window for one that has none.
        if (window->handle() && window->winId() == id) {
            return window;
        }
    }
    return nullptr;
}

// Compares the toolkit's place of the window with the server's and, where they differ, sends
// the toolkit the synthetic ConfigureNotify a window manager sends for a move: Qt takes its
// position as it stands.
void tellServerPlace(QWindow* window, xcb_window_t id)
{
    // The program turns Qt's own scaling off; with it on, Qt's pixels would not be the server's.
    if (window->devicePixelRatio() != 1.0) {
        return;
    }
    xcb_connection_t* conn = QX11Info::connection();
    // The event carries the server's size as it stands when sent, and the grab keeps it so until
    // then: Qt reads it after the events already queued for it, and a size of its own could undo
    // a resize one of those told it (a manager's to the window's minimum size squeezed a dialog).
    // A change after the grab comes with its own event, after this one.
    xcb_grab_server(conn);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place(
        xcb_translate_coordinates_reply(
            conn, xcb_translate_coordinates(conn, id, xcb_window_t(QX11Info::appRootWindow()), 0, 0), nullptr),
        &std::free);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
        xcb_get_geometry_reply(conn, xcb_get_geometry(conn, id), nullptr), &std::free);
    const QRect believed = window->geometry();
    const bool differs = place && size && QPoint(place->dst_x, place->dst_y) != believed.topLeft();
    if (differs) {
        xcb_configure_notify_event_t notify{};
        notify.response_type = XCB_CONFIGURE_NOTIFY;
        notify.event = id;
        notify.window = id;
        notify.above_sibling = XCB_NONE;
        notify.x = place->dst_x;
        notify.y = place->dst_y;
        notify.width = size->width;
        notify.height = size->height;
        // No event mask: it goes to the window's creator alone, Qt's connection.
        xcb_send_event(conn, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
    }
    xcb_ungrab_server(conn);
    xcb_flush(conn);
    if (differs) {
        qInfo().noquote() << QStringLiteral("[tellServerPlace] A window the toolkit had at "
                                            "(%1, %2) is at (%3, %4)")
                                 .arg(believed.x())
                                 .arg(believed.y())
                                 .arg(place->dst_x)
                                 .arg(place->dst_y);
    }
}

class MapWatch final : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override
    {
        Q_UNUSED(result)
        if (eventType != "xcb_generic_event_t" || !message) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            return false;
        }
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        // Windows the manager leaves alone (menus, tooltips) are never put into a frame.
        if (map->event != map->window || map->override_redirect) {
            return false;
        }
        if (QWindow* window = ownTopLevel(map->window)) {
            tellServerPlace(window, map->window);
        }
        return false;
    }
};

} // namespace

void ToolkitWindowPlaces::keepTrue()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance() || !QX11Info::isPlatformX11()) {
        return;
    }
    installed = true;
    // Lives as long as the process: the filter is read until the application ends.
    static auto* watch = new MapWatch;
    QCoreApplication::instance()->installNativeEventFilter(watch);
}

} // namespace velmo::platform
