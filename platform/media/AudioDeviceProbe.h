#pragma once

#include "platform/media/JuxAudioConverter.h"

namespace velmo::platform {

// Whether the sound server has a default output and a default input that is a microphone (the
// monitor of an output is none).
struct VELMOPLATFORMMEDIA_EXPORT AudioDevicePresence
{
    bool defaultOutput = false;
    bool microphone = false;
};

// Asks the sound server (PulseAudio on Linux) for its default devices. A backend may wait on a
// hung server; callers go through probeAudioDevices, which bounds the wait.
class VELMOPLATFORMMEDIA_EXPORT AudioDeviceProbe
{
public:
    virtual ~AudioDeviceProbe();

    static AudioDeviceProbe& instance();
    // The caller keeps the fake; nullptr restores the real backend.
    static void setBackendForTest(AudioDeviceProbe* fake);

    // Gives up after about `timeoutMs`; a server that cannot be reached has no device.
    virtual AudioDevicePresence probe(int timeoutMs) = 0;
};

constexpr int kAudioProbeTimeoutMs = 1000;

// The default devices, asked off the calling thread: no server, a hung one, or a probe still
// stuck from an earlier call all count as no device, after at most about `timeoutMs`.
VELMOPLATFORMMEDIA_EXPORT AudioDevicePresence probeAudioDevices(int timeoutMs = kAudioProbeTimeoutMs);
// Whether a probe that outlived its wait still runs (and further calls are refused).
VELMOPLATFORMMEDIA_EXPORT bool isAudioProbePending();

} // namespace velmo::platform
