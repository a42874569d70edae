#include "HostAttachment.h"

#include "XConnection.h"

#include <cstdlib>

namespace juxui {

namespace {

constexpr const char* kOpacity = "_NET_WM_WINDOW_OPACITY";

} // namespace

void HostAttachment::record(XConnection& x, xcb_window_t host)
{
    xcb_connection_t* c = x.handle();
    m_host = host;
    m_recorded = true;
    m_hadOpacity = false;
    if (xcb_get_property_reply_t* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, host, x.atom(kOpacity), XCB_ATOM_ANY, 0, 1), nullptr)) {
        m_hadOpacity = reply->type != XCB_ATOM_NONE;
        std::free(reply);
    }
}

void HostAttachment::restore(XConnection& x)
{
    if (!m_recorded || !x.ok() || !x.isWindow(m_host)) {
        return;
    }
    m_recorded = false;
    xcb_connection_t* c = x.handle();
    // Our selection only: the setup program's own selections are its connection's.
    const uint32_t noEvents[] = {0};
    xcb_change_window_attributes(c, m_host, XCB_CW_EVENT_MASK, noEvents);
    if (!m_hadOpacity) {
        xcb_delete_property(c, m_host, x.atom(kOpacity));
    }
    // Done before our connection closes: the setup program sees its window so at once.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

} // namespace juxui
