#pragma once

#include <QRect>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <vector>

namespace velmo::platform {

class X11Connection;

// Reads rectangles of a drawable as 32-bit pixels: through a shared-memory segment where the
// server offers MIT-SHM on this machine, else through the connection.
class X11ImageGrabber
{
public:
    explicit X11ImageGrabber(X11Connection& connection);
    ~X11ImageGrabber();
    X11ImageGrabber(const X11ImageGrabber&) = delete;
    X11ImageGrabber& operator=(const X11ImageGrabber&) = delete;

    // The pixels of `rect` of the drawable, rows `rect.width() * 4` bytes apart; valid until the
    // next grab. Null when the drawable cannot be read (gone, unmapped, outside).
    uchar* grab(xcb_drawable_t drawable, const QRect& rect);
    bool usesSharedMemory() const { return m_shmAddress != nullptr; }

private:
    bool ensureSegment(size_t bytes);
    void releaseSegment();

    X11Connection& m_connection;
    bool m_shmUsable;
    int m_shmId = -1;
    void* m_shmAddress = nullptr;
    size_t m_shmSize = 0;
    quint32 m_shmSeg = 0;
    std::vector<uchar> m_copy;
};

} // namespace velmo::platform
