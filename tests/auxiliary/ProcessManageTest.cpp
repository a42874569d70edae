#include "AuxiliaryFixtures.h"

#include "auxiliary/ProcessManage.h"
#include "auxiliary/Upgrade.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace velmo::test::aux;

namespace {

bool contains(const std::vector<pid_t>& pids, pid_t pid)
{
    return std::find(pids.begin(), pids.end(), pid) != pids.end();
}

} // namespace

TEST(ProcessIdentity, OnlyTheTargetFoldersProgramIsFoundAndEnded)
{
    ScratchFolder scratch;
    ASSERT_TRUE(copySleepTo(scratch / "a/Velmo"));
    ASSERT_TRUE(copySleepTo(scratch / "b/Velmo"));
    OwnProcess target(scratch / "a/Velmo", {"30"});
    OwnProcess sameName(scratch / "b/Velmo", {"30"});
    ASSERT_GT(target.pid(), 0);
    ASSERT_GT(sameName.pid(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const std::vector<pid_t> found = ProcessManage::ProcessesRunning(scratch / "a/Velmo");
    EXPECT_TRUE(contains(found, target.pid()));
    EXPECT_FALSE(contains(found, sameName.pid()));
    // A PID list naming the other copy ends nothing that does not run the target's file.
    EXPECT_TRUE(ProcessManage::TerminateProcesses({target.pid(), sameName.pid()}, scratch / "a/Velmo"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(target.alive());
    EXPECT_TRUE(sameName.alive());
}

TEST(ProcessIdentity, PidWaitLeavesAProcessRunningAnotherProgram)
{
    ScratchFolder scratch;
    ASSERT_TRUE(copySleepTo(scratch / "other"));
    OwnProcess unrelated(scratch / "other", {"30"});
    ASSERT_GT(unrelated.pid(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The PID now belongs to a program that is not the crashed one: it counts as gone.
    EXPECT_TRUE(ProcessManage::WaitProcessExit(unrelated.pid(), scratch / "Velmo", 200));
    EXPECT_TRUE(unrelated.alive());
}

TEST(ProcessIdentity, PidWaitEndsTheLingeringProgramAfterTheTimeOut)
{
    ScratchFolder scratch;
    ASSERT_TRUE(copySleepTo(scratch / "Velmo"));
    OwnProcess lingering(scratch / "Velmo", {"30"});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(ProcessManage::WaitProcessExit(lingering.pid(), scratch / "Velmo", 200));
    EXPECT_FALSE(lingering.alive());
}

TEST(DetachedStart, ExitCodesAndTheSetupLimit)
{
    ScratchFolder scratch;
    const struct
    {
        const char* script;
        int limitMs;
        bool ok;
    } cases[] = {
        {"#!/bin/sh\nexit 0\n", ProcessManage::kNoLimit, true},
        {"#!/bin/sh\nexit 3\n", ProcessManage::kNoLimit, false},
        {"#!/bin/sh\nkill -9 $$\n", ProcessManage::kNoLimit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_TRUE(writeFile(scratch / "setup", c.script, 0755));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ProcessManage::RunProcessDetached(scratch / "setup", {}, scratch.path(), true, c.limitMs), c.ok);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_TRUE(ProcessManage::ProcessesRunning(scratch / "setup").empty());
    }
}

TEST(DetachedStart, HungSetupIsEndedAtTheLimit)
{
    ScratchFolder scratch;
    const std::string pidFile = scratch / "pid";
    ASSERT_TRUE(writeFile(scratch / "setup", "#!/bin/sh\necho $$ > '" + pidFile + "'\nexec sleep 30\n", 0755));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ProcessManage::RunProcessDetached(scratch / "setup", {}, scratch.path(), true, 500));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    const pid_t pid = std::atoi(readFile(pidFile).c_str());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(ProcessManage::ExecutableOf(pid), "") << "the hung setup program is still running";
}

TEST(DetachedStart, SetupUpgradeRefusesWhatIsNoProgram)
{
    ScratchFolder scratch;
    ASSERT_TRUE(writeFile(scratch / "package.bin", "data", 0644));
    ASSERT_TRUE(writeFile(scratch / "Velmo.tar.gz", "#!/bin/sh\nexit 0\n", 0755));
    // Refused before anything ran: the folder is as it was.
    for (const char* package : {"package.bin", "Velmo.tar.gz", "missing"}) {
        EXPECT_EQ(Upgrade::exeUpgrade(scratch.path(), scratch / package), Upgrade::Outcome::Refused) << package;
    }
}
