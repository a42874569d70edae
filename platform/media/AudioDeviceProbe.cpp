#include "platform/media/AudioDeviceProbe.h"

#include "platform/common/BackendSlot.h"
#include "platform/common/BoundedCall.h"
#include "platform/kits/OnDemandLibrary.h"

#include <QDebug>

namespace velmo::platform {

namespace {

// Stands in when the sound server's library cannot be loaded.
class NoAudioDevices : public AudioDeviceProbe
{
public:
    AudioDevicePresence probe(int) override { return {}; }
};

std::unique_ptr<AudioDeviceProbe> loadProbe()
{
    using Create = AudioDeviceProbe* (*)();
    const auto create =
        reinterpret_cast<Create>(OnDemandLibrary::resolve("VelmoSoundServer", "velmoCreateAudioDeviceProbe"));
    if (AudioDeviceProbe* probe = create ? create() : nullptr) {
        return std::unique_ptr<AudioDeviceProbe>(probe);
    }
    qWarning() << "[loadProbe] Sound server library not available";
    return std::make_unique<NoAudioDevices>();
}

BackendSlot<AudioDeviceProbe>& probeSlot()
{
    static BackendSlot<AudioDeviceProbe> s(loadProbe);
    return s;
}

BoundedCall& probeCall()
{
    static BoundedCall call;
    return call;
}

// Room for the backend to notice its own time-out before the caller stops waiting.
constexpr int kGraceMs = 200;

} // namespace

AudioDeviceProbe::~AudioDeviceProbe() = default;

AudioDeviceProbe& AudioDeviceProbe::instance()
{
    return probeSlot().get();
}

void AudioDeviceProbe::setBackendForTest(AudioDeviceProbe* fake)
{
    probeSlot().setOverride(fake);
}

AudioDevicePresence probeAudioDevices(int timeoutMs)
{
    AudioDeviceProbe& backend = AudioDeviceProbe::instance();
    const auto presence = probeCall().run<AudioDevicePresence>(
        timeoutMs + kGraceMs, [&backend, timeoutMs] { return backend.probe(timeoutMs); });
    if (!presence) {
        qWarning() << "[probeAudioDevices] Sound server did not answer in time; no device, timeoutMs="
                   << timeoutMs;
        return {};
    }
    qInfo() << "[probeAudioDevices] output=" << presence->defaultOutput
            << "microphone=" << presence->microphone;
    return *presence;
}

bool isAudioProbePending()
{
    return probeCall().isBusy();
}

} // namespace velmo::platform
