#include "platform/media/SoundServer.h"

#include "platform/kits/OnDemandLibrary.h"

#include <QDebug>

#include <atomic>

namespace velmo::platform {
namespace {

std::atomic<SoundServer*> g_testBackend{nullptr};

// Stands in when the sound server's library cannot be loaded: there is no sound to record.
class NoSoundServer : public SoundServer
{
public:
    std::unique_ptr<LoopbackCapture> createLoopbackCapture() override { return nullptr; }
    std::optional<float> defaultSourceVolume() override { return std::nullopt; }
    bool setDefaultSourceVolume(float) override { return false; }
};

SoundServer* loadServer()
{
    using Create = SoundServer* (*)();
    const auto create = reinterpret_cast<Create>(OnDemandLibrary::resolve("VelmoSoundServer", "velmoCreateSoundServer"));
    if (SoundServer* server = create ? create() : nullptr)
        return server;
    qWarning() << "[loadServer] Sound server library not available";
    return new NoSoundServer;
}

} // namespace

LoopbackCapture::~LoopbackCapture() = default;
SoundServer::~SoundServer() = default;

SoundServer& SoundServer::instance()
{
    if (SoundServer* fake = g_testBackend.load())
        return *fake;
    // Kept for the run, as the library that made it.
    static SoundServer* const server = loadServer();
    return *server;
}

void SoundServer::setBackendForTest(SoundServer* fake)
{
    g_testBackend.store(fake);
}

} // namespace velmo::platform
