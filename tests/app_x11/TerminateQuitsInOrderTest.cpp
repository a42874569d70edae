// SIGTERM (what the installer sends running copies before it would kill them) ends the program
// through its ordered quit, not by the default action: the stores are saved and the teardown runs.
#include "VelmoCopy.h"

#include <gtest/gtest.h>

#include <csignal>

using appx11::VelmoCopy;

TEST(TerminateQuitsInOrder, SigtermRunsTheOrderedQuit)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    ASSERT_EQ(::kill(static_cast<pid_t>(velmo.primary().processId()), SIGTERM), 0);
    ASSERT_TRUE(velmo.primary().waitForFinished(60000));
    EXPECT_EQ(velmo.primary().exitStatus(), QProcess::NormalExit);
    const QString log = velmo.log();
    EXPECT_TRUE(log.contains(QStringLiteral("SIGTERM received, quitting in order"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[Velmo::quit] Velmo is quitting")));
    EXPECT_TRUE(log.contains(QStringLiteral("[main] Velmo ended")));
}
