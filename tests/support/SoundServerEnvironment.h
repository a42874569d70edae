#pragma once

#include "support/PrivateSoundServer.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {

// One private sound server for a whole test run, reached through PULSE_SERVER: Qt Multimedia
// stays with the first server it reached. Register it with testing::AddGlobalTestEnvironment.
class SoundServerEnvironment : public testing::Environment
{
public:
    explicit SoundServerEnvironment(int sineFrequency = 440) : m_frequency(sineFrequency) {}

    void SetUp() override;
    void TearDown() override;

    // The running server, null outside the run.
    static PrivateSoundServer* server();

private:
    const int m_frequency;
    static std::unique_ptr<PrivateSoundServer> s_server;
    static std::unique_ptr<ScopedEnv> s_pulse;
};

} // namespace velmo::test
