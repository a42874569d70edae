#pragma once

#include <QHash>
#include <QRect>

#include <xcb/xcb.h>

// The top-level windows' places and sizes as the X server had them when each was first mapped,
// read from the server's own notifications on a connection of the test's (the toolkit's idea of
// a window may run ahead of what it has sent). Made before the windows it watches.
class ServerMapLog
{
public:
    ServerMapLog();
    ~ServerMapLog();
    ServerMapLog(const ServerMapLog&) = delete;
    ServerMapLog& operator=(const ServerMapLog&) = delete;

    bool isOpen() const { return mConn != nullptr; }
    // Where the window stood as it was first mapped; null while it was never mapped.
    QRect firstMapped(xcb_window_t window);
    // Where it stands now, as the server last told.
    QRect current(xcb_window_t window);

private:
    // Reads what the server has told so far, after a round trip.
    void collect();

    xcb_connection_t* mConn = nullptr;
    QHash<xcb_window_t, QRect> mNow;
    QHash<xcb_window_t, QRect> mFirstMapped;
};
