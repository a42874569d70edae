#pragma once

#include "screenmanager/JuxScreenManagerGlobal.h"

#include "wincapture/JuxWinCaptureReading.h"

#include "platform/capture/CaptureTypes.h"

#include <QImage>
#include <QRect>

#include <memory>

class JuxWinCapture;

// Frame after frame of one fixed area of the desktop, for recording: from a continuous capture
// of the monitor that holds the area where that is possible, else (and after any failure of it)
// grabbed through the screen manager. Driven by one thread; nothing throws out of it.
class JUXSCREENMANAGER_EXPORT JuxScreenStreamer
{
public:
    JuxScreenStreamer(int engineType, QRect area, bool withCursor,
                      const JuxWinCaptureReading& reading = JuxWinCaptureReading());
    ~JuxScreenStreamer();
    JuxScreenStreamer(const JuxScreenStreamer&) = delete;
    JuxScreenStreamer& operator=(const JuxScreenStreamer&) = delete;

    void captureTo(QImage& frame);
    // The latest picture: from the live capture's own memory where it can share it (no copy;
    // the image keeps one of its frame buffers, so let it go once it is read), else a copy.
    QImage shareFrame();
    bool hasFrameChanged();
    void updateArea(QRect area);

    bool hasLiveCapture() const { return mLiveCapture != nullptr; }

private:
    std::unique_ptr<JuxWinCapture> mLiveCapture;
    velmo::platform::MonitorHandle mLiveMonitor = 0;
    QRect mArea;
    bool mWithCursor;
    JuxWinCaptureReading mReading;
};
