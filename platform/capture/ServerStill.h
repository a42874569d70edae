#pragma once

#include "platform/capture/CaptureTypes.h"

#include <QRect>
#include <QtGlobal>

#include <memory>

namespace velmo::platform {

// The screens as they were at one moment, held in the display server's memory, and the window of
// the server's own that shows them dimmed over every other window until the program's own window
// shows the picture (ServerStillSystem::freeze). Letting it go takes that window away.
class VELMOPLATFORMCAPTURE_EXPORT ServerStill
{
public:
    virtual ~ServerStill();

    // The desktop rectangle held, in device pixels.
    virtual QRect area() const = 0;
    // The native id of the covering window, 0 once it is gone.
    virtual quint64 coverWindow() const = 0;
    // The pixels of `rect` (desktop coordinates inside area()) as they were frozen: 4 bytes a
    // pixel in `format`, opaque, rows `*stride` bytes apart, in memory that goes with the pointer.
    // Blocks until the server has written them; for any thread, one read at a time. Null where
    // they cannot be read (the still was let go for a newer one, the server failed).
    virtual std::shared_ptr<uchar> read(const QRect& rect, CapturePixelFormat format, qsizetype* stride) = 0;
    // The pixels of `rect` written into `target` (rows `stride` bytes apart, 4 bytes a pixel as
    // QImage's RGB32, opaque): for a repaint of a part of a picture the caller holds nowhere else.
    // Reads a band at a time, so that no memory of `rect`'s size is kept; the memory an earlier
    // read() gave and its holders have let go goes back. False where read() gives null.
    virtual bool readInto(const QRect& rect, uchar* target, qsizetype stride);
    // Takes the covering window away, after everything the application's own connection to the
    // server has sent so far (its window's first paint): the program's window shows the picture.
    virtual void uncover() = 0;
    // Returns once the server has shown the cover: for a caller about to keep the server busy
    // with work of its own, which would otherwise come first.
    virtual void waitShown() = 0;
};

} // namespace velmo::platform
