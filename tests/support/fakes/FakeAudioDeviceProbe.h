#pragma once

#include "platform/media/AudioDeviceProbe.h"

#include <condition_variable>
#include <mutex>

namespace velmo::test {

// Default devices a test writes down. `hang` makes the probe wait, as a hung sound server
// would, until release() or the fake's end.
class FakeAudioDeviceProbe : public platform::AudioDeviceProbe
{
public:
    FakeAudioDeviceProbe();
    // Releases a hanging probe and waits for it to return before the fake goes.
    ~FakeAudioDeviceProbe() override;

    void setDevices(bool defaultOutput, bool microphone);
    void setHang(bool hang);
    void release();
    int probes() const;

    platform::AudioDevicePresence probe(int timeoutMs) override;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    platform::AudioDevicePresence m_presence{true, true};
    bool m_hang = false;
    int m_running = 0;
    int m_probes = 0;
};

} // namespace velmo::test
