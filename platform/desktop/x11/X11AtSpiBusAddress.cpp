#include "platform/desktop/x11/X11AtSpiBusAddress.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmo::platform {

QString atSpiBusAddressFromRoot()
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (!c || xcb_connection_has_error(c)) {
        if (c) {
            xcb_disconnect(c);
        }
        return {};
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    QString address;
    static const char kName[] = "AT_SPI_BUS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
    if (atom && atom->atom != XCB_NONE) {
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, it.data->root, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr);
        if (p && p->format == 8) {
            address = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(p)),
                                        xcb_get_property_value_length(p));
        }
        std::free(p);
    }
    std::free(atom);
    xcb_disconnect(c);
    return address;
}

} // namespace velmo::platform
