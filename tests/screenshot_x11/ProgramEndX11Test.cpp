// The program under test ended as a crash ends it: what it started ends with it, before the test
// removes the home those may still write into.
#include "VelmoX11Session.h"
#include "support/LingeringTool.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramUnderTestEnd, AKillTakesTheToolsTheProgramStartedWithIt)
{
    shotx11::useOwnXServer();
    QTemporaryDir tools;
    ASSERT_TRUE(tools.isValid());
    // Every first start records the program as the handler of its links with it; the program
    // waits for it a while and then ends the tool alone, its child left.
    velmo::test::LingeringTool tool(tools.path(), QStringLiteral("xdg-mime"));
    shotx11::VelmoUnderTest velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.setEnv(QStringLiteral("PATH"), tool.pathBefore(qEnvironmentVariable("PATH")));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(tool.waitStarted(60000)) << qPrintable(velmo.log().right(2000));
    ASSERT_TRUE(tool.childRuns());
    velmo.kill();
    EXPECT_FALSE(tool.childRuns());
}

} // namespace
