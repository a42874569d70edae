#include "support/fakes/FakeAudioDeviceProbe.h"

#include <QElapsedTimer>
#include <QThread>

namespace velmo::test {

FakeAudioDeviceProbe::FakeAudioDeviceProbe()
{
    platform::AudioDeviceProbe::setBackendForTest(this);
}

FakeAudioDeviceProbe::~FakeAudioDeviceProbe()
{
    platform::AudioDeviceProbe::setBackendForTest(nullptr);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_hang = false;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_running == 0; });
    lock.unlock();
    // The next test's call is refused while the late one has not finished.
    QElapsedTimer clock;
    clock.start();
    while (platform::isAudioProbePending() && clock.elapsed() < 2000) {
        QThread::msleep(1);
    }
}

void FakeAudioDeviceProbe::setDevices(bool defaultOutput, bool microphone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_presence = {defaultOutput, microphone};
}

void FakeAudioDeviceProbe::setHang(bool hang)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hang = hang;
    m_changed.notify_all();
}

void FakeAudioDeviceProbe::release()
{
    setHang(false);
}

int FakeAudioDeviceProbe::probes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_probes;
}

platform::AudioDevicePresence FakeAudioDeviceProbe::probe(int)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_probes;
    ++m_running;
    m_changed.wait(lock, [this] { return !m_hang; });
    const platform::AudioDevicePresence result = m_presence;
    --m_running;
    m_changed.notify_all();
    return result;
}

} // namespace velmo::test
