#pragma once

#include <cstdint>
#include <vector>
#include <xcb/xcb.h>

namespace juxui {

class XConnection;

// What attaching changes on a borrowed window of the setup program, recorded before the change
// and put back when the interface ends: our event selection, place and size, the decoration
// and size hints, the opacity, the shape and the children we hid. The window itself stays
// hidden (closing hid it); the setup program shows it again when it wants.
class HostAttachment
{
public:
    void record(XConnection& x, xcb_window_t host);
    // Our own child windows must be gone by then. Harmless when the host is gone.
    void restore(XConnection& x);

private:
    struct Property
    {
        const char* name = nullptr;
        bool present = false;
        xcb_atom_t type = XCB_ATOM_NONE;
        uint8_t format = 0;
        std::vector<uint8_t> bytes;
    };
    static Property read(XConnection& x, xcb_window_t window, const char* name);
    static void write(XConnection& x, xcb_window_t window, const Property& property);

    xcb_window_t m_host = 0;
    bool m_recorded = false;
    int16_t m_x = 0, m_y = 0;
    uint16_t m_width = 0, m_height = 0;
    std::vector<Property> m_properties;
    bool m_shaped = false;
    std::vector<xcb_rectangle_t> m_shape;
    std::vector<xcb_window_t> m_shownChildren;
};

} // namespace juxui
