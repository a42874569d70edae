#include "platform/soundserver/PulseLoopbackCapture.h"
#include "platform/soundserver/PulseSession.h"
#include "platform/media/SoundServer.h"

#include <pulse/introspect.h>
#include <pulse/volume.h>

#include <QDebug>


namespace velmo::platform {
namespace {

constexpr const char* kDefaultSource = "@DEFAULT_SOURCE@";

struct SourceVolume
{
    pa_cvolume volume{};
    bool found = false;
};

std::optional<pa_cvolume> readSourceVolume(PulseSession& session)
{
    SourceVolume result;
    auto onSource = [](pa_context*, const pa_source_info* i, int eol, void* data) {
        auto* out = static_cast<SourceVolume*>(data);
        if (eol == 0 && i && !out->found) {
            out->volume = i->volume;
            out->found = true;
        }
    };
    if (!session.finish(pa_context_get_source_info_by_name(session.context(), kDefaultSource, onSource, &result),
                        PulseSession::kServerTimeoutMs)
        || !result.found)
        return std::nullopt;
    return result.volume;
}

class PulseSoundServer : public SoundServer
{
public:
    std::unique_ptr<LoopbackCapture> createLoopbackCapture() override { return std::make_unique<PulseLoopbackCapture>(); }

    std::optional<float> defaultSourceVolume() override
    {
        PulseSession session;
        if (!session.connect(PulseSession::kServerTimeoutMs))
            return std::nullopt;
        const auto volume = readSourceVolume(session);
        if (!volume)
            return std::nullopt;
        return float(pa_cvolume_avg(&*volume)) / float(PA_VOLUME_NORM);
    }

    bool setDefaultSourceVolume(float volume) override
    {
        PulseSession session;
        if (!session.connect(PulseSession::kServerTimeoutMs))
            return false;
        auto current = readSourceVolume(session);
        if (!current)
            return false;
        pa_cvolume target;
        pa_cvolume_set(&target, current->channels, pa_volume_t(qMax(0.0f, volume) * float(PA_VOLUME_NORM) + 0.5f));
        int succeeded = 0;
        auto onDone = [](pa_context*, int success, void* data) { *static_cast<int*>(data) = success; };
        return session.finish(pa_context_set_source_volume_by_name(session.context(), kDefaultSource, &target, onDone, &succeeded),
                              PulseSession::kServerTimeoutMs)
               && succeeded;
    }
};

} // namespace
} // namespace velmo::platform

extern "C" Q_DECL_EXPORT velmo::platform::SoundServer* velmoCreateSoundServer()
{
    return new velmo::platform::PulseSoundServer;
}
