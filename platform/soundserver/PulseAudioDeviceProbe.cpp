#include "platform/media/AudioDeviceProbe.h"
#include "platform/soundserver/PulseSession.h"

#include <pulse/introspect.h>

#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>

namespace velmo::platform {
namespace {

struct ServerDefaults
{
    QByteArray sink;
    QByteArray source;
    bool answered = false;
};

struct SourceKind
{
    bool found = false;
    bool monitor = false;
};

// The default sink and source of the server; every step shares one deadline.
class PulseAudioDeviceProbe : public AudioDeviceProbe
{
public:
    AudioDevicePresence probe(int timeoutMs) override
    {
        QElapsedTimer clock;
        clock.start();
        auto left = [&] { return int(qMax<qint64>(0, timeoutMs - clock.elapsed())); };
        PulseSession session;
        if (!session.connect(timeoutMs)) {
            return {};
        }
        ServerDefaults defaults;
        auto onServer = [](pa_context*, const pa_server_info* info, void* data) {
            auto* out = static_cast<ServerDefaults*>(data);
            if (info) {
                out->sink = info->default_sink_name;
                out->source = info->default_source_name;
                out->answered = true;
            }
        };
        if (!session.finish(pa_context_get_server_info(session.context(), onServer, &defaults), left()) ||
            !defaults.answered) {
            qWarning() << "[PulseAudioDeviceProbe::probe] No answer about the default devices";
            return {};
        }
        AudioDevicePresence presence;
        presence.defaultOutput = !defaults.sink.isEmpty() && sinkExists(session, defaults.sink, left());
        if (!defaults.source.isEmpty()) {
            const SourceKind source = sourceKind(session, defaults.source, left());
            presence.microphone = source.found && !source.monitor;
        }
        return presence;
    }

private:
    static bool sinkExists(PulseSession& session, const QByteArray& name, int timeoutMs)
    {
        bool found = false;
        auto onSink = [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            if (eol == 0 && info)
                *static_cast<bool*>(data) = true;
        };
        return session.finish(
                   pa_context_get_sink_info_by_name(session.context(), name.constData(), onSink, &found),
                   timeoutMs) &&
               found;
    }

    static SourceKind sourceKind(PulseSession& session, const QByteArray& name, int timeoutMs)
    {
        SourceKind kind;
        auto onSource = [](pa_context*, const pa_source_info* info, int eol, void* data) {
            auto* out = static_cast<SourceKind*>(data);
            if (eol == 0 && info) {
                out->found = true;
                out->monitor = info->monitor_of_sink != PA_INVALID_INDEX;
            }
        };
        if (!session.finish(
                pa_context_get_source_info_by_name(session.context(), name.constData(), onSource, &kind),
                timeoutMs))
            return {};
        return kind;
    }
};

} // namespace
} // namespace velmo::platform

extern "C" Q_DECL_EXPORT velmo::platform::AudioDeviceProbe* velmoCreateAudioDeviceProbe()
{
    return new velmo::platform::PulseAudioDeviceProbe;
}
