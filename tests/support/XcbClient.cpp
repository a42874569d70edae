#include "support/XcbClient.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmo::test {

XcbClient::XcbClient()
{
    int screen = 0;
    m_conn = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(m_conn)) {
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
    for (int i = 0; i < screen && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_root = it.data->root;
}

XcbClient::~XcbClient()
{
    xcb_disconnect(m_conn);
}

quint32 XcbClient::atom(const char* name) const
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(qstrlen(name)), name), nullptr);
    const quint32 found = reply ? reply->atom : quint32(XCB_NONE);
    std::free(reply);
    return found;
}

QList<quint32> XcbClient::values(quint32 window, quint32 property, quint32 type) const
{
    QList<quint32> list;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(m_conn, xcb_get_property(m_conn, 0, window, property, type, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i) {
            list << data[i];
        }
    }
    std::free(reply);
    return list;
}

QList<quint32> XcbClient::windows(quint32 window, const char* property) const
{
    return values(window, atom(property), XCB_ATOM_WINDOW);
}

QString XcbClient::text(quint32 window, quint32 property) const
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_conn, xcb_get_property(m_conn, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QString value;
    if (reply && reply->format == 8) {
        value = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                  xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return value;
}

} // namespace velmo::test
