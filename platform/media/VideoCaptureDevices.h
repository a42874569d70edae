#pragma once

#include "platform/media/JuxAudioConverter.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmo::platform {

// One camera: its name as the driver reports it (bytes, not necessarily UTF-8), the stable
// path to open it by and the node it was found at.
struct VELMOPLATFORMMEDIA_EXPORT VideoCaptureDevice
{
    QByteArray name;
    QString symbolicLink;
    QString node;
};

// The cameras of the system (V4L2 on Linux). A backend may block inside a driver; callers go
// through listVideoCaptureDevices, which bounds the wait.
class VELMOPLATFORMMEDIA_EXPORT VideoCaptureDeviceList
{
public:
    virtual ~VideoCaptureDeviceList();

    static VideoCaptureDeviceList& instance();
    // The caller keeps the fake; nullptr restores the real backend.
    static void setBackendForTest(VideoCaptureDeviceList* fake);

    // Every node that captures video and could be opened, in node order.
    virtual QList<VideoCaptureDevice> enumerate() = 0;
};

constexpr int kVideoCaptureListTimeoutMs = 1000;

// The cameras, asked off the calling thread; an answer later than `timeoutMs` (a stuck driver)
// counts as no camera, and so does a call while a stuck one still runs.
VELMOPLATFORMMEDIA_EXPORT QList<VideoCaptureDevice>
listVideoCaptureDevices(int timeoutMs = kVideoCaptureListTimeoutMs);
// Whether a list that outlived its wait still runs (and further calls are refused).
VELMOPLATFORMMEDIA_EXPORT bool isVideoCaptureListPending();

} // namespace velmo::platform
