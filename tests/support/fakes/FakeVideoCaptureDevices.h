#pragma once

#include "platform/media/VideoCaptureDevices.h"

#include <condition_variable>
#include <mutex>

namespace velmo::test {

// Cameras a test writes down. `hang` makes the list wait, as a stuck driver would, until
// release() or the fake's end.
class FakeVideoCaptureDevices : public platform::VideoCaptureDeviceList
{
public:
    FakeVideoCaptureDevices();
    // Releases a hanging list and waits for it to return before the fake goes.
    ~FakeVideoCaptureDevices() override;

    // Named "<prefix> 1", "<prefix> 2", ... with by-id links.
    void setCameras(int count, const QByteArray& prefix = "Camera");
    void setHang(bool hang);
    void release();

    QList<platform::VideoCaptureDevice> enumerate() override;

    QList<platform::VideoCaptureDevice> devices;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_hang = false;
    int m_running = 0;
};

} // namespace velmo::test
