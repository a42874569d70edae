#pragma once

#include "platform/media/JuxAudioConverter.h"

#include <QImage>
#include <QString>

#include <memory>

namespace velmo::platform {

// One open camera, read on one thread (the one that calls read).
class VELMOPLATFORMMEDIA_EXPORT CameraStream
{
public:
    enum class Read
    {
        Frame,   // `frame` holds the next picture, 32-bit RGB
        NoFrame, // nothing came within the time-out; read again
        Failed,  // the camera is gone or broke; `error` says why
    };

    virtual ~CameraStream();
    // Waits at most `timeoutMs` for the next picture, so that a reader can notice that it is to stop.
    virtual Read read(QImage* frame, QString* error, int timeoutMs) = 0;
};

// The cameras' pictures (V4L2 through libv4l2 on Linux, loaded at the first camera).
class VELMOPLATFORMMEDIA_EXPORT CameraCapture
{
public:
    virtual ~CameraCapture();

    static CameraCapture& instance();
    // The caller keeps the fake; nullptr restores the real backend.
    static void setBackendForTest(CameraCapture* fake);

    // Opens the camera at `deviceId` (a path the camera list gave); null with `error` set when
    // it cannot be opened or gives no picture format the program reads.
    virtual std::unique_ptr<CameraStream> open(const QString& deviceId, QString* error) = 0;
};

} // namespace velmo::platform
