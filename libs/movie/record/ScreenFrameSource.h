#pragma once

#include <QImage>
#include <QRect>

// Where the screen track's pictures come from: the desktop in a recording, a fake in tests.
// Driven by one thread at a time (the track's lock).
class ScreenFrameSource
{
public:
    virtual ~ScreenFrameSource() = default;
    virtual bool hasFrameChanged() = 0;
    virtual void captureTo(QImage& frame) = 0;
    // The latest picture; it may share the capture's memory, holding a buffer the capture needs
    // until it is let go, and then has no alpha where the screen has none (Format_RGB32).
    virtual QImage latestPicture()
    {
        QImage frame;
        captureTo(frame);
        return frame;
    }
    virtual void updateArea(const QRect& area) = 0;
};
