#include "support/SoundServerEnvironment.h"

namespace velmo::test {

std::unique_ptr<PrivateSoundServer> SoundServerEnvironment::s_server;
std::unique_ptr<ScopedEnv> SoundServerEnvironment::s_pulse;

void SoundServerEnvironment::SetUp()
{
    s_server = std::make_unique<PrivateSoundServer>(m_frequency);
    s_pulse = std::make_unique<ScopedEnv>("PULSE_SERVER", s_server->server().constData());
    // Said once here; each test's own check then fails on the same server.
    if (!s_server->isRunning()) {
        ADD_FAILURE() << "the private sound server is not running: " << qPrintable(s_server->error());
    }
}

void SoundServerEnvironment::TearDown()
{
    s_pulse.reset();
    s_server.reset();
}

PrivateSoundServer* SoundServerEnvironment::server()
{
    return s_server.get();
}

} // namespace velmo::test
