#pragma once

#include "platform/desktop/x11/X11EventLoop.h"

#include <functional>

namespace velmo::platform {

// Calls back (on its own thread) whenever the root window's _NET_ACTIVE_WINDOW changes.
class X11ActiveWindowWatcher
{
public:
    explicit X11ActiveWindowWatcher(std::function<void()> changed);
    ~X11ActiveWindowWatcher();

private:
    X11EventLoop m_loop;
    xcb_atom_t m_activeAtom = 0;
    std::function<void()> m_changed;
};

} // namespace velmo::platform
