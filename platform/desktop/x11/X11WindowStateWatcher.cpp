#include "platform/desktop/x11/X11WindowStateWatcher.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace velmo::platform {

namespace {

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// The 32-bit items of a property; empty when it is missing or of another form.
QVector<quint32> readItems(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    QVector<quint32> items;
    if (property == 0) {
        return items;
    }
    // Far more than any desktop lists; a longer value is cut.
    const quint32 maxItems = 16384;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, maxItems), nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        items.reserve(count);
        for (int i = 0; i < count; ++i) {
            items << values[i];
        }
    }
    std::free(reply);
    return items;
}

} // namespace

X11WindowStateWatcher::X11WindowStateWatcher(std::function<void()> changed) : m_changed(std::move(changed))
{
    if (!m_loop.open()) {
        return;
    }
    xcb_connection_t* c = m_loop.conn();
    m_stackingAtom = internAtom(c, "_NET_CLIENT_LIST_STACKING");
    m_stateAtom = internAtom(c, "_NET_WM_STATE");
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_loop.root(), XCB_CW_EVENT_MASK, &mask);
    takeStacking(readStacking());
    xcb_flush(c);
    m_loop.start([this](const xcb_generic_event_t* event) { onEvent(event); });
}

X11WindowStateWatcher::~X11WindowStateWatcher()
{
    m_loop.stop();
}

QVector<xcb_window_t> X11WindowStateWatcher::readStacking() const
{
    return readItems(m_loop.conn(), m_loop.root(), m_stackingAtom, XCB_ATOM_WINDOW);
}

QVector<xcb_atom_t> X11WindowStateWatcher::readState(xcb_window_t window) const
{
    QVector<xcb_atom_t> state = readItems(m_loop.conn(), window, m_stateAtom, XCB_ATOM_ATOM);
    // The order of the atoms carries no meaning.
    std::sort(state.begin(), state.end());
    return state;
}

bool X11WindowStateWatcher::takeStacking(const QVector<xcb_window_t>& stacking)
{
    if (stacking == m_stacking) {
        return false;
    }
    const QSet<xcb_window_t> before(m_stacking.cbegin(), m_stacking.cend());
    const QSet<xcb_window_t> now(stacking.cbegin(), stacking.cend());
    xcb_connection_t* c = m_loop.conn();
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    for (const xcb_window_t window : now) {
        if (!before.contains(window)) {
            // Our own event mask on the other program's window: its state changes reach us.
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
            m_states.insert(window, readState(window));
        }
    }
    for (const xcb_window_t window : before) {
        if (!now.contains(window)) {
            m_states.remove(window);
        }
    }
    m_stacking = stacking;
    return true;
}

void X11WindowStateWatcher::onEvent(const xcb_generic_event_t* event)
{
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return;
    }
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    bool changed = false;
    if (notify->window == m_loop.root()) {
        if (notify->atom == m_stackingAtom) {
            changed = takeStacking(readStacking());
            xcb_flush(m_loop.conn());
        }
    } else if (notify->atom == m_stateAtom && m_states.contains(notify->window)) {
        QVector<xcb_atom_t> state = readState(notify->window);
        QVector<xcb_atom_t>& known = m_states[notify->window];
        changed = state != known;
        known = std::move(state);
    }
    if (changed && m_changed) {
        m_changed();
    }
}

} // namespace velmo::platform
