#pragma once

#include <xcb/xcb.h>

namespace juxui {

class XConnection;

// What the interface gives back when it lets go of a borrowed window of the setup program: its
// events (our selection ends) and, when the window had none before, the opacity we set for the
// fades. Its decorations, size, shape and the children we hid stay as the interface left them;
// the window stays hidden (closing hid it) until the setup program shows it again.
class HostAttachment
{
public:
    void record(XConnection& x, xcb_window_t host);
    // Our own child windows must be gone by then. Harmless when the host is gone.
    void restore(XConnection& x);

private:
    xcb_window_t m_host = 0;
    bool m_recorded = false;
    bool m_hadOpacity = false;
};

} // namespace juxui
