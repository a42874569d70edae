#pragma once

#include "platform/media/SoundServer.h"

#include <QList>

#include <functional>
#include <mutex>

namespace velmo::test {

// A sound server for tests: a loopback stream that delivers packets of one fill byte as a test
// scripts them, and a default input volume.
class FakeSoundServer : public platform::SoundServer
{
public:
    struct Script
    {
        std::optional<platform::SoundFormat> mixFormat;
        std::function<bool(const platform::SoundFormat&)> accepts = [](const platform::SoundFormat&) { return true; };
        int packetBytes = 0;   // 0: every read waits its whole time-out and delivers nothing
        int readDelayMs = 10;  // how long a read with a packet takes, whatever its time-out
        char fill = 0x11;
        int failingReads = 0;  // the next reads that report a broken stream
    };

    FakeSoundServer();
    ~FakeSoundServer() override;

    void setScript(const Script& script);
    void setFill(char fill);
    void setMixFormat(const platform::SoundFormat& format);
    void failNextReads(int count);
    QList<platform::SoundFormat> openedFormats() const;
    // The reads the streams have had answered so far, a broken one too.
    int reads() const;

    void setVolume(std::optional<float> volume);
    QList<float> volumesSet() const;

    std::unique_ptr<platform::LoopbackCapture> createLoopbackCapture() override;
    std::optional<float> defaultSourceVolume() override;
    bool setDefaultSourceVolume(float volume) override;

private:
    class Capture;

    mutable std::mutex m_mutex;
    Script m_script;
    QList<platform::SoundFormat> m_opened;
    int m_reads = 0;
    std::optional<float> m_volume;
    QList<float> m_volumesSet;
};

} // namespace velmo::test
