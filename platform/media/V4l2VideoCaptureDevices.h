#pragma once

#include "platform/media/VideoCaptureDevices.h"

namespace velmo::platform {

// The cameras through V4L2: every "video<N>" node of the device folder whose device
// capabilities include video capture. Each node is opened without blocking and closed again; a
// node that cannot be opened is left out with a warning.
class VELMOPLATFORMMEDIA_EXPORT V4l2VideoCaptureDevices : public VideoCaptureDeviceList
{
public:
    explicit V4l2VideoCaptureDevices(QString deviceDir = QStringLiteral("/dev"),
                                     QString byIdDir = QStringLiteral("/dev/v4l/by-id"));

    QList<VideoCaptureDevice> enumerate() override;

    // The entry of `byIdDir` that leads to `node`, else `node` itself.
    static QString stableLink(const QString& node, const QString& byIdDir);

private:
    QString m_deviceDir;
    QString m_byIdDir;
};

} // namespace velmo::platform
