#include "platform/capture/x11/X11Connection.h"

#include "platform/capture/CaptureTypes.h"
#include "platform/capture/x11/XcbReply.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace velmo::platform {

X11Connection::X11Connection(const QByteArray& displayName)
{
    int screenNumber = 0;
    m_connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (!m_connection || xcb_connection_has_error(m_connection)) {
        if (m_connection) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
        }
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("Cannot open the X display"));
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && it.rem; ++i) {
        xcb_screen_next(&it);
    }
    m_screen = it.data;
    if (!m_screen) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        throw CaptureError(CaptureErrorCode::Fail, QStringLiteral("The X display has no screen"));
    }

    xcb_prefetch_extension_data(m_connection, &xcb_shm_id);
    xcb_prefetch_extension_data(m_connection, &xcb_damage_id);
    xcb_prefetch_extension_data(m_connection, &xcb_xfixes_id);
    xcb_prefetch_extension_data(m_connection, &xcb_composite_id);
    xcb_prefetch_extension_data(m_connection, &xcb_randr_id);

    if (const auto* ext = xcb_get_extension_data(m_connection, &xcb_shm_id); ext && ext->present) {
        XcbReply<xcb_shm_query_version_reply_t> v(
            xcb_shm_query_version_reply(m_connection, xcb_shm_query_version(m_connection), nullptr));
        m_shm = v != nullptr;
    }
    if (const auto* ext = xcb_get_extension_data(m_connection, &xcb_xfixes_id); ext && ext->present) {
        XcbReply<xcb_xfixes_query_version_reply_t> v(xcb_xfixes_query_version_reply(
            m_connection, xcb_xfixes_query_version(m_connection, 4, 0), nullptr));
        m_xfixes = v && v->major_version >= 2;
        m_xfixesEventBase = ext->first_event;
    }
    if (const auto* ext = xcb_get_extension_data(m_connection, &xcb_damage_id);
        ext && ext->present && m_xfixes) {
        XcbReply<xcb_damage_query_version_reply_t> v(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));
        m_damage = v != nullptr;
        m_damageEventBase = ext->first_event;
    }
    if (const auto* ext = xcb_get_extension_data(m_connection, &xcb_composite_id); ext && ext->present) {
        XcbReply<xcb_composite_query_version_reply_t> v(xcb_composite_query_version_reply(
            m_connection, xcb_composite_query_version(m_connection, 0, 4), nullptr));
        m_composite = v && (v->major_version > 0 || v->minor_version >= 2);
    }
    if (const auto* ext = xcb_get_extension_data(m_connection, &xcb_randr_id); ext && ext->present) {
        XcbReply<xcb_randr_query_version_reply_t> v(xcb_randr_query_version_reply(
            m_connection, xcb_randr_query_version(m_connection, 1, 6), nullptr));
        m_randrMonitors = v && (v->major_version > 1 || v->minor_version >= 5);
        m_randrEventBase = ext->first_event;
    }
}

X11Connection::~X11Connection()
{
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
}

int X11Connection::fd() const
{
    return xcb_get_file_descriptor(m_connection);
}

bool X11Connection::hasError() const
{
    return xcb_connection_has_error(m_connection) != 0;
}

int X11Connection::bitsPerPixel(int depth) const
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth) {
            return it.data->bits_per_pixel;
        }
    }
    return 0;
}

bool X11Connection::imageIsLsbFirst() const
{
    return xcb_get_setup(m_connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
}

xcb_atom_t X11Connection::atom(const char* name, bool onlyIfExists) const
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, onlyIfExists, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

QString X11Connection::atomName(xcb_atom_t atom) const
{
    XcbReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr));
    if (!reply) {
        return {};
    }
    return QString::fromUtf8(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
}

void X11Connection::sync() const
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

} // namespace velmo::platform
