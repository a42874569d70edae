#include "support/fakes/FakeAudioDeviceProbe.h"

namespace velmo::test {

FakeAudioDeviceProbe::FakeAudioDeviceProbe()
{
    platform::AudioDeviceProbe::setBackendForTest(this);
}

FakeAudioDeviceProbe::~FakeAudioDeviceProbe()
{
    platform::AudioDeviceProbe::setBackendForTest(nullptr);
    m_gate.drain(platform::isAudioProbePending);
}

void FakeAudioDeviceProbe::setDevices(bool defaultOutput, bool microphone)
{
    m_output = defaultOutput;
    m_microphone = microphone;
}

platform::AudioDevicePresence FakeAudioDeviceProbe::probe(int)
{
    ++m_probes;
    return m_gate.pass<platform::AudioDevicePresence>([this] {
        return platform::AudioDevicePresence{m_output.load(), m_microphone.load()};
    });
}

} // namespace velmo::test
