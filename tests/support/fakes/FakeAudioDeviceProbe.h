#pragma once

#include "platform/media/AudioDeviceProbe.h"
#include "support/fakes/HangGate.h"

#include <atomic>

namespace velmo::test {

// Default devices a test writes down. setHang(true) makes the probe wait, as a hung sound
// server would, until release() or the fake's end.
class FakeAudioDeviceProbe : public platform::AudioDeviceProbe
{
public:
    FakeAudioDeviceProbe();
    // Releases a hanging probe and waits for it to return before the fake goes.
    ~FakeAudioDeviceProbe() override;

    void setDevices(bool defaultOutput, bool microphone);
    void setHang(bool hang) { m_gate.setHang(hang); }
    void release() { m_gate.setHang(false); }
    int probes() const { return m_probes.load(); }

    platform::AudioDevicePresence probe(int timeoutMs) override;

private:
    HangGate m_gate;
    std::atomic<bool> m_output{true};
    std::atomic<bool> m_microphone{true};
    std::atomic<int> m_probes{0};
};

} // namespace velmo::test
