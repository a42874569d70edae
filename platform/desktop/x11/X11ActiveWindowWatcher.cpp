#include "platform/desktop/x11/X11ActiveWindowWatcher.h"

#include <cstdlib>

namespace velmo::platform {

X11ActiveWindowWatcher::X11ActiveWindowWatcher(std::function<void()> changed) : m_changed(std::move(changed))
{
    if (!m_loop.open()) {
        return;
    }
    xcb_connection_t* c = m_loop.conn();
    static const char kName[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr);
    m_activeAtom = atom ? atom->atom : 0;
    std::free(atom);
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_loop.root(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    m_loop.start([this](const xcb_generic_event_t* e) {
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return;
        }
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom == m_activeAtom && p->window == m_loop.root()) {
            m_changed();
        }
    });
}

X11ActiveWindowWatcher::~X11ActiveWindowWatcher()
{
    m_loop.stop();
}

} // namespace velmo::platform
