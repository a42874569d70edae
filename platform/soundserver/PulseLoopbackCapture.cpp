#include "platform/soundserver/PulseLoopbackCapture.h"

#include <pulse/introspect.h>

#include <QDebug>
#include <QElapsedTimer>

namespace velmo::platform {
namespace {


struct SinkInfo
{
    QByteArray defaultSink;
    QByteArray monitor;
    pa_sample_spec spec{};
    bool found = false;
};

std::optional<pa_sample_format_t> pulseFormat(const SoundFormat& f)
{
    if (f.formatTag == 3 && f.bitsPerSample == 32)
        return PA_SAMPLE_FLOAT32LE;
    if (f.formatTag != 1)
        return std::nullopt;
    switch (f.bitsPerSample) {
    case 8: return PA_SAMPLE_U8;
    case 16: return PA_SAMPLE_S16LE;
    case 24: return PA_SAMPLE_S24LE;
    case 32: return PA_SAMPLE_S32LE;
    default: return std::nullopt;
    }
}

SoundFormat soundFormat(const pa_sample_spec& spec)
{
    SoundFormat f;
    f.channels = spec.channels;
    f.sampleRate = spec.rate;
    switch (spec.format) {
    case PA_SAMPLE_FLOAT32LE:
    case PA_SAMPLE_FLOAT32BE: f.formatTag = 3; f.bitsPerSample = 32; break;
    case PA_SAMPLE_S32LE:
    case PA_SAMPLE_S32BE: f.bitsPerSample = 32; break;
    case PA_SAMPLE_S24LE:
    case PA_SAMPLE_S24BE: f.bitsPerSample = 24; break;
    case PA_SAMPLE_U8: f.bitsPerSample = 8; break;
    default: f.bitsPerSample = 16; break;
    }
    return f;
}

} // namespace

PulseLoopbackCapture::PulseLoopbackCapture() = default;

PulseLoopbackCapture::~PulseLoopbackCapture()
{
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
}

bool PulseLoopbackCapture::ensureConnected()
{
    if (!m_connected)
        m_connected = m_session.connect(PulseSession::kServerTimeoutMs);
    return m_connected;
}

std::optional<SoundFormat> PulseLoopbackCapture::mixFormat()
{
    if (!ensureConnected())
        return std::nullopt;
    SinkInfo info;
    auto onServer = [](pa_context*, const pa_server_info* i, void* data) {
        if (i && i->default_sink_name)
            static_cast<SinkInfo*>(data)->defaultSink = i->default_sink_name;
    };
    if (!m_session.finish(pa_context_get_server_info(m_session.context(), onServer, &info), PulseSession::kServerTimeoutMs)
        || info.defaultSink.isEmpty()) {
        qWarning() << "[PulseLoopbackCapture::mixFormat] No default output";
        return std::nullopt;
    }
    auto onSink = [](pa_context*, const pa_sink_info* i, int eol, void* data) {
        auto* out = static_cast<SinkInfo*>(data);
        if (eol == 0 && i && !out->found) {
            out->monitor = i->monitor_source_name ? i->monitor_source_name : "";
            out->spec = i->sample_spec;
            out->found = true;
        }
    };
    if (!m_session.finish(pa_context_get_sink_info_by_name(m_session.context(), info.defaultSink.constData(), onSink, &info),
                          PulseSession::kServerTimeoutMs)
        || !info.found || info.monitor.isEmpty()) {
        qWarning() << "[PulseLoopbackCapture::mixFormat] Default output has no monitor";
        return std::nullopt;
    }
    m_monitorName = info.monitor;
    return soundFormat(info.spec);
}

bool PulseLoopbackCapture::open(const SoundFormat& format)
{
    const auto sampleFormat = pulseFormat(format);
    if (!sampleFormat || !format.isValid() || !ensureConnected() || m_stream)
        return false;
    if (m_monitorName.isEmpty() && !mixFormat())
        return false;
    const pa_sample_spec spec{*sampleFormat, format.sampleRate, quint8(format.channels)};
    if (!pa_sample_spec_valid(&spec))
        return false;
    m_stream = pa_stream_new(m_session.context(), "Velmo system sound", &spec, nullptr);
    if (!m_stream)
        return false;
    // Small fragments, so a read returns soon after sound arrives.
    pa_buffer_attr attr;
    attr.maxlength = quint32(-1);
    attr.fragsize = quint32(pa_usec_to_bytes(20000, &spec));
    attr.tlength = attr.prebuf = attr.minreq = quint32(-1);
    if (pa_stream_connect_record(m_stream, m_monitorName.constData(), &attr, PA_STREAM_ADJUST_LATENCY) < 0)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < PulseSession::kServerTimeoutMs) {
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        if (state == PA_STREAM_READY)
            return true;
        if (!PA_STREAM_IS_GOOD(state) || !m_session.iterate(int(PulseSession::kServerTimeoutMs - clock.elapsed())))
            break;
    }
    qWarning() << "[PulseLoopbackCapture::open] Stream refused:" << pa_strerror(pa_context_errno(m_session.context()));
    pa_stream_disconnect(m_stream);
    pa_stream_unref(m_stream);
    m_stream = nullptr;
    return false;
}

qint64 PulseLoopbackCapture::read(QByteArray* out, int timeoutMs)
{
    if (!m_stream)
        return -1;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (pa_stream_get_state(m_stream) != PA_STREAM_READY)
            return -1;
        if (pa_stream_readable_size(m_stream) > 0) {
            const void* data = nullptr;
            size_t bytes = 0;
            if (pa_stream_peek(m_stream, &data, &bytes) < 0)
                return -1;
            if (bytes == 0)
                continue;
            // A hole in the stream is sound that never came: silence keeps the time.
            if (data)
                out->append(static_cast<const char*>(data), int(bytes));
            else
                out->append(QByteArray(int(bytes), '\0'));
            pa_stream_drop(m_stream);
            return qint64(bytes);
        }
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return 0;
        if (!m_session.iterate(int(left)))
            return -1;
    }
}

} // namespace velmo::platform
