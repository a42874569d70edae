#pragma once

#include "platform/capture/ServerStill.h"

#include <QColor>
#include <QRect>

#include <functional>
#include <memory>

namespace velmo::platform {

// Freezes the screen in the display server (X11: a copy of the root window into a pixmap), so
// that the frozen screen is on show at once, drawn by the server, while the program still makes
// its window and reads the pixels back.
class VELMOPLATFORMCAPTURE_EXPORT ServerStillSystem
{
public:
    virtual ~ServerStillSystem();

    static ServerStillSystem& instance();
    // The caller keeps ownership; nullptr restores the real backend.
    static void setBackendForTest(ServerStillSystem* fake);

    // Copies `area` (desktop device pixels) of what the screens show now into the server's memory
    // and covers it with a window showing that picture under `dim` (its alpha the share of the
    // colour; transparent: the picture as it is). Returns without waiting for the server. Null
    // where the backend has no such still: callers then read the screens as before.
    virtual std::shared_ptr<ServerStill> freeze(const QRect& area, const QColor& dim) = 0;
    // Makes ready the server's memory for a freeze of `area` (kept from then on: a fresh copy
    // costs the server a page fault a page at the shot) and, with `readBuffers`, the client's
    // memory its pixels are read into (kept until release()). False where there is no such
    // still.
    virtual bool prepare(const QRect& area, bool readBuffers);
    // Gives back the client's memory kept for reads; a still in use keeps its own until it goes.
    virtual void release();

    // A program test's hold on the reads: each read of a still's pixels runs `gate` first, on the
    // reading thread. An empty one takes it away.
    static void setReadGateForTest(std::function<void()> gate);
    // For the backends, at the start of a read.
    static void passReadGate();
};

} // namespace velmo::platform
