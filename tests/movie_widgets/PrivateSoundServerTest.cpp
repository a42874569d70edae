// Private sound servers of tests running side by side: each must run whatever session bus the
// tests share (an autolaunched one on the same display, or one in DBUS_SESSION_BUS_ADDRESS).
#include "support/PrivateBus.h"
#include "support/PrivateSoundServer.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

using velmo::test::PrivateBus;
using velmo::test::PrivateSoundServer;
using velmo::test::ScopedEnv;

namespace {

TEST(PrivateSoundServers, TwoRunSideBySideOnOneSessionBus)
{
    // pulseaudio claims one well-known name on its session bus; a second one on the same bus quits.
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8().constData());
    PrivateSoundServer first;
    PrivateSoundServer second(880);
    EXPECT_TRUE(first.isRunning());
    EXPECT_TRUE(second.isRunning());
    EXPECT_NE(first.server(), second.server());
}

} // namespace
