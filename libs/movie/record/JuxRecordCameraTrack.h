#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QList>
#include <QString>

// One camera as the recorder offers it; its index in the list is what the camera settings store.
struct JUXMOVIE_EXPORT CameraDeviceInfo
{
    QString name;
    QString symbolicLink;
};

// The camera side of the recorder.
class JUXMOVIE_EXPORT JuxRecordCameraTrack
{
public:
    // The cameras that capture video and can be opened, in system order, leaving out those
    // without a name. Bounded in time: a camera driver that hangs gives no camera.
    static QList<CameraDeviceInfo> enumerateDevices();
};
