#include "support/fakes/FakeSoundServer.h"

#include <QThread>

namespace velmo::test {

class FakeSoundServer::Capture : public platform::LoopbackCapture
{
public:
    explicit Capture(FakeSoundServer* server) : m_server(server) {}

    std::optional<platform::SoundFormat> mixFormat() override
    {
        std::lock_guard<std::mutex> lock(m_server->m_mutex);
        return m_server->m_script.mixFormat;
    }

    bool open(const platform::SoundFormat& format) override
    {
        std::lock_guard<std::mutex> lock(m_server->m_mutex);
        if (!m_server->m_script.accepts(format))
            return false;
        m_server->m_opened << format;
        return true;
    }

    qint64 read(QByteArray* out, int timeoutMs) override
    {
        int bytes = 0;
        int delay = 0;
        char fill = 0;
        {
            std::lock_guard<std::mutex> lock(m_server->m_mutex);
            Script& script = m_server->m_script;
            if (script.failingReads > 0) {
                --script.failingReads;
                ++m_server->m_reads;
                return -1;
            }
            // Nothing is ever held back: a read that may not wait finds nothing.
            bytes = timeoutMs > 0 ? script.packetBytes : 0;
            delay = bytes > 0 ? script.readDelayMs : timeoutMs;
            fill = script.fill;
        }
        QThread::msleep(ulong(delay));
        {
            std::lock_guard<std::mutex> lock(m_server->m_mutex);
            // The fill is read after the wait: what was playing when the packet came.
            fill = bytes > 0 ? m_server->m_script.fill : fill;
            ++m_server->m_reads;
        }
        out->append(QByteArray(bytes, fill));
        return bytes;
    }

private:
    FakeSoundServer* const m_server;
};

FakeSoundServer::FakeSoundServer()
{
    platform::SoundServer::setBackendForTest(this);
}

FakeSoundServer::~FakeSoundServer()
{
    platform::SoundServer::setBackendForTest(nullptr);
}

void FakeSoundServer::setScript(const Script& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script = script;
}

void FakeSoundServer::setFill(char fill)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.fill = fill;
}

void FakeSoundServer::setMixFormat(const platform::SoundFormat& format)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.mixFormat = format;
}

void FakeSoundServer::failNextReads(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.failingReads = count;
}

QList<platform::SoundFormat> FakeSoundServer::openedFormats() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_opened;
}

int FakeSoundServer::reads() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reads;
}

void FakeSoundServer::setVolume(std::optional<float> volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_volume = volume;
}

QList<float> FakeSoundServer::volumesSet() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_volumesSet;
}

std::unique_ptr<platform::LoopbackCapture> FakeSoundServer::createLoopbackCapture()
{
    return std::make_unique<Capture>(this);
}

std::optional<float> FakeSoundServer::defaultSourceVolume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_volume;
}

bool FakeSoundServer::setDefaultSourceVolume(float volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_volumesSet << volume;
    return m_volume.has_value();
}

} // namespace velmo::test
