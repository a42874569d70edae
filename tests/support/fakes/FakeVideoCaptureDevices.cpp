#include "support/fakes/FakeVideoCaptureDevices.h"

#include <QElapsedTimer>
#include <QThread>

namespace velmo::test {

FakeVideoCaptureDevices::FakeVideoCaptureDevices()
{
    platform::VideoCaptureDeviceList::setBackendForTest(this);
}

FakeVideoCaptureDevices::~FakeVideoCaptureDevices()
{
    platform::VideoCaptureDeviceList::setBackendForTest(nullptr);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_hang = false;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_running == 0; });
    lock.unlock();
    // The next test's call is refused while the late one has not finished.
    QElapsedTimer clock;
    clock.start();
    while (platform::isVideoCaptureListPending() && clock.elapsed() < 2000) {
        QThread::msleep(1);
    }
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

void FakeVideoCaptureDevices::setHang(bool hang)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hang = hang;
    m_changed.notify_all();
}

void FakeVideoCaptureDevices::release()
{
    setHang(false);
}

QList<platform::VideoCaptureDevice> FakeVideoCaptureDevices::enumerate()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_running;
    m_changed.wait(lock, [this] { return !m_hang; });
    const QList<platform::VideoCaptureDevice> result = devices;
    --m_running;
    m_changed.notify_all();
    return result;
}

} // namespace velmo::test
