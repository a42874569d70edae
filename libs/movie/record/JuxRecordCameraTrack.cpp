#include "movie/record/JuxRecordCameraTrack.h"

#include "platform/media/VideoCaptureDevices.h"

QList<CameraDeviceInfo> JuxRecordCameraTrack::enumerateDevices()
{
    QList<CameraDeviceInfo> devices;
    for (const auto& device : velmo::platform::listVideoCaptureDevices()) {
        // Names that are not UTF-8 keep their readable part; the rest shows as U+FFFD.
        const QString name = QString::fromUtf8(device.name);
        if (!name.isEmpty()) {
            devices.append({name, device.symbolicLink});
        }
    }
    return devices;
}
