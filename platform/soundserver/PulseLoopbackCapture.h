#pragma once

#include "platform/soundserver/PulseSession.h"
#include "platform/media/SoundServer.h"

#include <pulse/stream.h>

#include <QByteArray>

namespace velmo::platform {

// Records the monitor source of the default sink.
class PulseLoopbackCapture : public LoopbackCapture
{
public:
    PulseLoopbackCapture();
    ~PulseLoopbackCapture() override;

    std::optional<SoundFormat> mixFormat() override;
    bool open(const SoundFormat& format) override;
    qint64 read(QByteArray* out, int timeoutMs) override;

private:
    bool ensureConnected();

    PulseSession m_session;
    bool m_connected = false;
    QByteArray m_monitorName;
    pa_stream* m_stream = nullptr;
};

} // namespace velmo::platform
