#pragma once

#include "platform/media/JuxAudioConverter.h"

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace velmo::platform {

// A stream's sample layout as a WAV "fmt " chunk describes it: tag 1 integer PCM, 3 float.
struct VELMOPLATFORMMEDIA_EXPORT SoundFormat
{
    quint16 formatTag = 1;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;

    quint16 blockAlign() const { return quint16(channels * (bitsPerSample / 8)); }
    quint32 bytesPerSecond() const { return blockAlign() * sampleRate; }
    bool isValid() const { return channels > 0 && sampleRate > 0 && bitsPerSample % 8 == 0 && bitsPerSample > 0; }
    bool operator==(const SoundFormat& o) const
    {
        return formatTag == o.formatTag && channels == o.channels && sampleRate == o.sampleRate
               && bitsPerSample == o.bitsPerSample;
    }
};

// What the default output plays, read on one thread (the one that calls its methods).
class VELMOPLATFORMMEDIA_EXPORT LoopbackCapture
{
public:
    virtual ~LoopbackCapture();
    // The output's own format; nothing when no output can be reached.
    virtual std::optional<SoundFormat> mixFormat() = 0;
    // Opens the stream in `format`; false when it is refused.
    virtual bool open(const SoundFormat& format) = 0;
    // Waits up to `timeoutMs` for sound and appends what came in whole frames: the byte count,
    // 0 when nothing came in time, -1 when the stream failed.
    virtual qint64 read(QByteArray* out, int timeoutMs) = 0;
};

// The sound server: loopback capture of the default output and the default input's volume
// (PulseAudio through libpulse).
class VELMOPLATFORMMEDIA_EXPORT SoundServer
{
public:
    virtual ~SoundServer();

    static SoundServer& instance();
    static void setBackendForTest(SoundServer* fake);

    virtual std::unique_ptr<LoopbackCapture> createLoopbackCapture() = 0;
    // The default input's volume, 1.0 at nominal level; nothing when it cannot be read.
    virtual std::optional<float> defaultSourceVolume() = 0;
    virtual bool setDefaultSourceVolume(float volume) = 0;
};

} // namespace velmo::platform
