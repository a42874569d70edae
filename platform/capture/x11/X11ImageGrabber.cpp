#include "platform/capture/x11/X11ImageGrabber.h"

#include "platform/capture/x11/X11Connection.h"
#include "platform/capture/x11/XcbReply.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>
#include <cstring>

namespace velmo::platform {

X11ImageGrabber::X11ImageGrabber(X11Connection& connection)
    : m_connection(connection), m_shmUsable(connection.hasShm())
{
}

X11ImageGrabber::~X11ImageGrabber()
{
    releaseSegment();
}

void X11ImageGrabber::releaseSegment()
{
    if (m_shmAddress) {
        if (!m_connection.hasError()) {
            xcb_shm_detach(m_connection.get(), m_shmSeg);
            xcb_flush(m_connection.get());
        }
        shmdt(m_shmAddress);
        m_shmAddress = nullptr;
        m_shmSize = 0;
    }
}

bool X11ImageGrabber::ensureSegment(size_t bytes)
{
    if (m_shmAddress && m_shmSize >= bytes) {
        return true;
    }
    releaseSegment();
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
        return false;
    }
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const quint32 seg = xcb_generate_id(m_connection.get());
    xcb_generic_error_t* error =
        xcb_request_check(m_connection.get(), xcb_shm_attach_checked(m_connection.get(), seg, id, 0));
    // Once the server holds it, the segment goes away with the last detach.
    shmctl(id, IPC_RMID, nullptr);
    if (error) {
        std::free(error);
        shmdt(address);
        return false;
    }
    m_shmId = id;
    m_shmAddress = address;
    m_shmSize = bytes;
    m_shmSeg = seg;
    return true;
}

uchar* X11ImageGrabber::grab(xcb_drawable_t drawable, const QRect& rect)
{
    if (rect.isEmpty()) {
        return nullptr;
    }
    xcb_connection_t* c = m_connection.get();
    const size_t bytes = static_cast<size_t>(rect.width()) * static_cast<size_t>(rect.height()) * 4;
    if (m_shmUsable && ensureSegment(bytes)) {
        xcb_generic_error_t* error = nullptr;
        XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
            c,
            xcb_shm_get_image(c, drawable, static_cast<int16_t>(rect.x()), static_cast<int16_t>(rect.y()),
                              static_cast<uint16_t>(rect.width()), static_cast<uint16_t>(rect.height()), ~0u,
                              XCB_IMAGE_FORMAT_Z_PIXMAP, m_shmSeg, 0),
            &error));
        XcbReply<xcb_generic_error_t> errorHolder(error);
        if (reply) {
            return reply->size >= bytes ? static_cast<uchar*>(m_shmAddress) : nullptr;
        }
        if (!error || m_connection.hasError() || error->error_code == XCB_MATCH ||
            error->error_code == XCB_DRAWABLE || error->error_code == XCB_WINDOW ||
            error->error_code == XCB_VALUE) {
            return nullptr; // the drawable cannot be read now, whichever road
        }
        // Shared memory refused (for example a server on another machine): the plain road from now on.
        m_shmUsable = false;
        releaseSegment();
    }
    XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<int16_t>(rect.x()),
                      static_cast<int16_t>(rect.y()), static_cast<uint16_t>(rect.width()),
                      static_cast<uint16_t>(rect.height()), ~0u),
        nullptr));
    if (!reply || static_cast<size_t>(xcb_get_image_data_length(reply.get())) < bytes) {
        return nullptr;
    }
    m_copy.resize(bytes);
    std::memcpy(m_copy.data(), xcb_get_image_data(reply.get()), bytes);
    return m_copy.data();
}

} // namespace velmo::platform
