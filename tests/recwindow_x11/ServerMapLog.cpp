#include "ServerMapLog.h"

#include <cstdlib>

ServerMapLog::ServerMapLog()
{
    mConn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(mConn)) {
        xcb_disconnect(mConn);
        mConn = nullptr;
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(mConn)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(mConn, root, XCB_CW_EVENT_MASK, &mask);
    // In force before anything this watches is made.
    std::free(xcb_get_input_focus_reply(mConn, xcb_get_input_focus(mConn), nullptr));
}

ServerMapLog::~ServerMapLog()
{
    if (mConn) {
        xcb_disconnect(mConn);
    }
}

QRect ServerMapLog::firstMapped(xcb_window_t window)
{
    collect();
    return mFirstMapped.value(window);
}

QRect ServerMapLog::current(xcb_window_t window)
{
    collect();
    return mNow.value(window);
}

void ServerMapLog::collect()
{
    if (!mConn) {
        return;
    }
    std::free(xcb_get_input_focus_reply(mConn, xcb_get_input_focus(mConn), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(mConn)) {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            mNow.insert(e->window, QRect(e->x, e->y, e->width, e->height));
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            mNow.insert(e->window, QRect(e->x, e->y, e->width, e->height));
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!mFirstMapped.contains(e->window)) {
                mFirstMapped.insert(e->window, mNow.value(e->window));
            }
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}
