#pragma once

#include "platform/desktop/x11/X11EventLoop.h"

#include <QHash>
#include <QVector>

#include <functional>

namespace velmo::platform {

// Calls back (on its own thread) when the window manager's stacking order
// (_NET_CLIENT_LIST_STACKING) or a managed window's _NET_WM_STATE really changes. Window managers
// rewrite these properties with unchanged values too; those rewrites are not reported, so a
// window that puts itself on top again in answer does not start an endless round.
class X11WindowStateWatcher
{
public:
    explicit X11WindowStateWatcher(std::function<void()> changed);
    ~X11WindowStateWatcher();

private:
    QVector<xcb_window_t> readStacking() const;
    QVector<xcb_atom_t> readState(xcb_window_t window) const;
    // Takes the new stacking list; true when it differs from the last one.
    bool takeStacking(const QVector<xcb_window_t>& stacking);
    void onEvent(const xcb_generic_event_t* event);

    X11EventLoop m_loop;
    xcb_atom_t m_stackingAtom = 0;
    xcb_atom_t m_stateAtom = 0;
    // Touched only by the constructor (before the loop starts) and the loop's thread.
    QVector<xcb_window_t> m_stacking;
    QHash<xcb_window_t, QVector<xcb_atom_t>> m_states;
    std::function<void()> m_changed;
};

} // namespace velmo::platform
