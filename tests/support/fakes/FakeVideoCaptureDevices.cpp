#include "support/fakes/FakeVideoCaptureDevices.h"

namespace velmo::test {

FakeVideoCaptureDevices::FakeVideoCaptureDevices()
{
    platform::VideoCaptureDeviceList::setBackendForTest(this);
}

FakeVideoCaptureDevices::~FakeVideoCaptureDevices()
{
    platform::VideoCaptureDeviceList::setBackendForTest(nullptr);
    m_gate.drain(platform::isVideoCaptureListPending);
}

void FakeVideoCaptureDevices::setCameras(int count, const QByteArray& prefix)
{
    devices.clear();
    for (int i = 1; i <= count; ++i) {
        const QString node = QStringLiteral("/dev/video%1").arg((i - 1) * 2);
        devices.append({prefix + ' ' + QByteArray::number(i),
                        QStringLiteral("/dev/v4l/by-id/usb-Fake_Camera_%1-video-index0").arg(i), node});
    }
}

QList<platform::VideoCaptureDevice> FakeVideoCaptureDevices::enumerate()
{
    ++m_calls;
    return m_gate.pass<QList<platform::VideoCaptureDevice>>([this] { return devices; });
}

} // namespace velmo::test
