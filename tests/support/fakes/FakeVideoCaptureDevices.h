#pragma once

#include "platform/media/VideoCaptureDevices.h"
#include "support/fakes/HangGate.h"

#include <atomic>

namespace velmo::test {

// Cameras a test writes down. setHang(true) makes the list wait, as a stuck driver would, until
// release() or the fake's end.
class FakeVideoCaptureDevices : public platform::VideoCaptureDeviceList
{
public:
    FakeVideoCaptureDevices();
    // Releases a hanging list and waits for it to return before the fake goes.
    ~FakeVideoCaptureDevices() override;

    // Named "<prefix> 1", "<prefix> 2", ... with by-id links.
    void setCameras(int count, const QByteArray& prefix = "Camera");
    void setHang(bool hang) { m_gate.setHang(hang); }
    void release() { m_gate.setHang(false); }

    QList<platform::VideoCaptureDevice> enumerate() override;
    // How often the list was asked for, hanging calls included.
    int calls() const { return m_calls.load(); }

    QList<platform::VideoCaptureDevice> devices;

private:
    HangGate m_gate;
    std::atomic<int> m_calls{0};
};

} // namespace velmo::test
