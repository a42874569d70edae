#include "platform/capture/x11/X11WindowMirrorSystem.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/X11SourceWindow.h"
#include "platform/capture/x11/X11WindowRegionMirror.h"

#include <QDebug>

#include <cstdlib>
#include <utility>

namespace velmo::platform {

X11WindowMirrorSystem::X11WindowMirrorSystem(QByteArray displayName) : m_displayName(std::move(displayName)) {}

X11WindowMirrorSystem::~X11WindowMirrorSystem()
{
    m_source.reset();
    m_connection.reset();
}

X11SourceWindow* X11WindowMirrorSystem::source()
{
    if (!m_source && !m_failed) {
        try {
            m_connection = std::make_unique<X11Connection>(m_displayName);
            m_source = std::make_unique<X11SourceWindow>(*m_connection);
        } catch (const CaptureError& error) {
            qWarning() << "[X11WindowMirrorSystem::source]" << error.message();
            m_failed = true;
        }
    }
    return m_source.get();
}

bool X11WindowMirrorSystem::windowExists(WindowId window)
{
    X11SourceWindow* s = source();
    return s && window <= 0xffffffffULL && s->exists(static_cast<xcb_window_t>(window));
}

std::unique_ptr<WindowRegionMirror> X11WindowMirrorSystem::createMirror(WindowId window, const QRect& region)
{
    if (window == 0 || window > 0xffffffffULL) {
        return nullptr;
    }
    try {
        return std::make_unique<X11WindowRegionMirror>(m_displayName, window, region);
    } catch (const CaptureError& error) {
        qWarning() << "[X11WindowMirrorSystem::createMirror]" << error.message();
        return nullptr;
    }
}

QImage X11WindowMirrorSystem::grabRegion(WindowId window, const QRect& region)
{
    X11SourceWindow* s = source();
    if (!s || window > 0xffffffffULL) {
        return QImage();
    }
    return s->grabOnce(static_cast<xcb_window_t>(window), region);
}

std::optional<ParkedWindowState> X11WindowMirrorSystem::readState(WindowId window)
{
    X11SourceWindow* s = source();
    if (!s || window > 0xffffffffULL) {
        return std::nullopt;
    }
    const auto w = static_cast<xcb_window_t>(window);
    const std::optional<X11SourceLayout> layout = s->layout(w);
    if (!layout) {
        return std::nullopt;
    }
    ParkedWindowState state;
    state.outer = layout->outer;
    state.clientSize = layout->clientSize;
    state.clientOffset = layout->clientOffset;
    if (s->ewmhReady()) {
        xcb_ewmh_connection_t* e = s->ewmh();
        xcb_ewmh_get_atoms_reply_t atoms{};
        xcb_generic_error_t* error = nullptr;
        if (xcb_ewmh_get_wm_state_reply(e, xcb_ewmh_get_wm_state(e, w), &atoms, &error)) {
            for (uint32_t i = 0; i < atoms.atoms_len; ++i) {
                const xcb_atom_t a = atoms.atoms[i];
                state.maximizedVert |= a == e->_NET_WM_STATE_MAXIMIZED_VERT;
                state.maximizedHorz |= a == e->_NET_WM_STATE_MAXIMIZED_HORZ;
                state.above |= a == e->_NET_WM_STATE_ABOVE;
                state.skipTaskbar |= a == e->_NET_WM_STATE_SKIP_TASKBAR;
            }
            xcb_ewmh_get_atoms_reply_wipe(&atoms);
        }
        std::free(error);
    }
    return state;
}

bool X11WindowMirrorSystem::moveWindow(WindowId window, const QPoint& outerTopLeft, const QSize& clientSize)
{
    X11SourceWindow* s = source();
    if (!s || !s->ewmhReady() || window > 0xffffffffULL || !s->exists(static_cast<xcb_window_t>(window))) {
        return false;
    }
    const auto flags = static_cast<xcb_ewmh_moveresize_window_opt_flags_t>(
        XCB_EWMH_MOVERESIZE_WINDOW_X | XCB_EWMH_MOVERESIZE_WINDOW_Y | XCB_EWMH_MOVERESIZE_WINDOW_WIDTH |
        XCB_EWMH_MOVERESIZE_WINDOW_HEIGHT);
    // North-west gravity: the point is where the outer frame's corner goes.
    xcb_void_cookie_t cookie = xcb_ewmh_request_moveresize_window(
        s->ewmh(), 0, static_cast<xcb_window_t>(window), XCB_GRAVITY_NORTH_WEST, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
        flags, uint32_t(outerTopLeft.x()), uint32_t(outerTopLeft.y()), uint32_t(qMax(1, clientSize.width())),
        uint32_t(qMax(1, clientSize.height())));
    xcb_generic_error_t* error = xcb_request_check(m_connection->get(), cookie);
    std::free(error);
    return error == nullptr;
}

bool X11WindowMirrorSystem::setWindowStates(WindowId window, const ParkedWindowState& states)
{
    X11SourceWindow* s = source();
    if (!s || !s->ewmhReady() || window > 0xffffffffULL || !s->exists(static_cast<xcb_window_t>(window))) {
        return false;
    }
    xcb_ewmh_connection_t* e = s->ewmh();
    const auto w = static_cast<xcb_window_t>(window);
    const auto action = [](bool on) { return on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE; };
    const std::pair<xcb_atom_t, bool> requests[] = {
        {e->_NET_WM_STATE_MAXIMIZED_VERT, states.maximizedVert},
        {e->_NET_WM_STATE_MAXIMIZED_HORZ, states.maximizedHorz},
        {e->_NET_WM_STATE_ABOVE, states.above},
        {e->_NET_WM_STATE_SKIP_TASKBAR, states.skipTaskbar},
    };
    bool sent = true;
    for (const auto& [atom, on] : requests) {
        xcb_generic_error_t* error = xcb_request_check(
            m_connection->get(),
            xcb_ewmh_request_change_wm_state(e, 0, w, action(on), atom, XCB_NONE, XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER));
        sent = sent && error == nullptr;
        std::free(error);
    }
    return sent;
}

} // namespace velmo::platform
