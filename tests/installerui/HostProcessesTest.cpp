// Running copies of Velmo found by JuxUI_ProcessRunning: by the folder their executable lies in
// and by descent, never by name.
#include "InstallerFixtures.h"
#include "JuxUIHost.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <csignal>
#include <filesystem>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmo::test::installer;

namespace {

size_t occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) {
        ++count;
    }
    return count;
}

std::string realPath(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::canonical(path, ec).string();
}

class InstallerProcesses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.loaded()) << ui.loadError();
        ui.LoadLanguage(nullptr, u"english");
        ASSERT_FALSE(scratch.path().empty());
        installFolder = realPath(scratch.path()) + "/Velmo Install";
    }

    JuxUIHost ui;
    ScratchFolder scratch;
    std::string installFolder;
};

} // namespace

TEST_F(InstallerProcesses, FindsTheCopyInTheFolderAndWhatItStartedButNotANamesake)
{
    // "Velmo" is a shell here, so that it can start a program of the system's folders; the
    // namesake in another folder is a copy of sleep.
    const std::string velmoPath = installFolder + "/Velmo";
    const std::string namesakePath = realPath(scratch.path()) + "/other/Velmo";
    ASSERT_TRUE(copyFile("/bin/sh", velmoPath));
    ASSERT_TRUE(copyFile("/bin/sleep", namesakePath));
    OwnProcess velmo(velmoPath, {"-c", "/bin/sleep 120 & wait"});
    OwnProcess namesake(namesakePath, {"120"});
    ASSERT_GT(velmo.pid(), 0);
    ASSERT_GT(namesake.pid(), 0);
    const pid_t child = waitForChildOf(velmo.pid());
    ASSERT_GT(child, 0);
    const std::string sleepPath = realPath("/bin/sleep");
    ASSERT_TRUE(waitForExecutable(child, sleepPath));
    ASSERT_TRUE(waitForExecutable(namesake.pid(), namesakePath));
    ui.drainLog();

    const std::u16string target = utf16(velmoPath);
    EXPECT_EQ(ui.ProcessRunning(target.c_str()), 2);
    const std::string log = ui.drainLog();
    EXPECT_NE(log.find("Process group root=\"" + installFolder + "/\"; scope=verified-path-and-descendants"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Tracking PID=" + std::to_string(velmo.pid()) + " parent=" + std::to_string(::getpid())),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("path=\"" + velmoPath + "\" reason=inside-install-directory"), std::string::npos) << log;
    EXPECT_NE(log.find("Tracking PID=" + std::to_string(child) + " parent=" + std::to_string(velmo.pid())),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("path=\"" + sleepPath + "\" reason=verified-descendant"), std::string::npos) << log;
    EXPECT_NE(log.find("Excluded setup/ancestor PID=" + std::to_string(::getpid())), std::string::npos) << log;
    EXPECT_NE(log.find("Snapshot result: running=2 trackedIdentities=2"), std::string::npos) << log;
    EXPECT_EQ(log.find("PID=" + std::to_string(namesake.pid()) + " "), std::string::npos) << log;

    const std::string report = ui.processReport();
    const std::string velmoLine = "Velmo (PID " + std::to_string(velmo.pid()) + ") — Running\r\n" + velmoPath;
    const std::string childLine = "sleep (PID " + std::to_string(child) + ") — Running\r\n" + sleepPath;
    EXPECT_EQ(report, velmo.pid() < child ? velmoLine + "\r\n" + childLine : childLine + "\r\n" + velmoLine);
    EXPECT_EQ(report.find("(PID " + std::to_string(namesake.pid()) + ")"), std::string::npos);
    std::vector<char16_t> small(10, u'#');
    EXPECT_EQ(ui.GetProcessReport(small.data(), 10), 9);
    EXPECT_EQ(utf8(small.data()), report.substr(0, 9));

    // Asked again with nothing changed: the same group, and nothing new to say.
    EXPECT_EQ(ui.ProcessRunning(target.c_str()), 2);
    EXPECT_EQ(ui.drainLog(), "");

    // The copy first: a shell whose child died first may finish its wait and exit 0 before the
    // kill reaches it.
    velmo.kill();
    ::kill(child, SIGKILL);
    ASSERT_TRUE(waitForExit(child));
    ASSERT_TRUE(waitForExit(velmo.pid()));
    EXPECT_EQ(ui.ProcessRunning(target.c_str()), 0);
    const std::string after = ui.drainLog();
    EXPECT_EQ(occurrences(after, "Confirmed exited PID=" + std::to_string(velmo.pid()) + " "), 1u) << after;
    EXPECT_EQ(occurrences(after, "Confirmed exited PID=" + std::to_string(child) + " "), 1u) << after;
    // Killed and not yet reaped by us, its parent: the code is known.
    EXPECT_NE(after.find("path=\"" + velmoPath + "\" exitCode=137 gracefulRequested=0 forceAttempted=0"),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("Snapshot result: running=0 trackedIdentities=2"), std::string::npos) << after;
    EXPECT_EQ(ui.processReport(), "No related processes found. Check again to continue.");
    EXPECT_EQ(ui.ProcessRunning(target.c_str()), 0);
    EXPECT_EQ(occurrences(ui.drainLog(), "Confirmed exited"), 0u);
}

TEST_F(InstallerProcesses, ReadsNamesWithBlanksAndBracketsAndCopiesWhoseFileWasReplaced)
{
    const std::string oddPath = installFolder + "/a b) (c";
    const std::string replacedPath = installFolder + "/Velmo";
    ASSERT_TRUE(copyFile("/bin/sleep", oddPath));
    ASSERT_TRUE(copyFile("/bin/sleep", replacedPath));
    OwnProcess odd(oddPath, {"120"});
    OwnProcess replaced(replacedPath, {"120"});
    ASSERT_TRUE(waitForExecutable(odd.pid(), oddPath));
    ASSERT_TRUE(waitForExecutable(replaced.pid(), replacedPath));
    // An upgrade replaces the file under the running copy; it still counts.
    ASSERT_EQ(::unlink(replacedPath.c_str()), 0);
    ASSERT_TRUE(copyFile("/bin/sleep", replacedPath));
    const std::u16string target = utf16(replacedPath);
    EXPECT_EQ(ui.ProcessRunning(target.c_str()), 2);
    const std::string report = ui.processReport();
    EXPECT_NE(report.find("a b) (c (PID " + std::to_string(odd.pid()) + ")"), std::string::npos) << report;
    EXPECT_NE(report.find("Velmo (PID " + std::to_string(replaced.pid()) + ")"), std::string::npos) << report;
}

TEST_F(InstallerProcesses, RefusesTargetsWithoutAnInstallFolder)
{
    EXPECT_EQ(ui.ProcessRunning(nullptr), -1);
    EXPECT_EQ(ui.ProcessRunning(u""), -1);
    EXPECT_EQ(ui.drainLog(), "") << "no group for an empty path";
    EXPECT_EQ(ui.ProcessRunning(u"/Velmo"), -1);
    const std::string log = ui.drainLog();
    EXPECT_NE(log.find("Process group root=\"\""), std::string::npos) << log;
    EXPECT_NE(log.find("Invalid process target root"), std::string::npos) << log;
    EXPECT_EQ(ui.processReport(), "Unable to check processes. Please check again. Error 87");
    // Paths far beyond what the system allows, or that no encoding can hold, are targets too.
    const std::u16string huge = utf16(installFolder) + u"/" + std::u16string(32768, u'v') + u"/Velmo";
    EXPECT_EQ(ui.ProcessRunning(huge.c_str()), 0);
    const std::u16string lone = utf16(installFolder) + u"/" + char16_t(0xD800) + u"/Velmo";
    EXPECT_EQ(ui.ProcessRunning(lone.c_str()), -1);
}

TEST_F(InstallerProcesses, KeepsOneGroupPerTargetAndForgetsItOnDestroy)
{
    const std::string velmoPath = installFolder + "/Velmo";
    const std::u16string target = utf16(velmoPath);
    // The same file by another spelling is the same target; another letter case is another folder.
    const std::u16string sameFile = utf16(installFolder + "/../Velmo Install/./Velmo");
    const std::u16string otherCase = utf16(installFolder + "/velmo");
    EXPECT_EQ(ui.ProcessRunning(target.c_str()), 0);
    EXPECT_EQ(occurrences(ui.drainLog(), "Process group target="), 1u);
    EXPECT_EQ(ui.ProcessRunning(sameFile.c_str()), 0);
    EXPECT_EQ(ui.drainLog(), "");
    EXPECT_EQ(ui.ProcessRunning(otherCase.c_str()), 0);
    EXPECT_EQ(occurrences(ui.drainLog(), "Process group target="), 1u);
    ui.Destroy();
    EXPECT_EQ(ui.processReport(), "No related processes found. Check again to continue.");
    EXPECT_EQ(ui.ProcessRunning(otherCase.c_str()), 0);
    EXPECT_EQ(occurrences(ui.drainLog(), "Process group target="), 1u) << "Destroy forgets the group";
}

TEST_F(InstallerProcesses, NeverCountsTheSetupProgramItself)
{
    const std::string self = realPath("/proc/self/exe");
    const std::u16string target = utf16(self);
    const int found = ui.ProcessRunning(target.c_str());
    EXPECT_GE(found, 0);
    EXPECT_EQ(ui.processReport().find("(PID " + std::to_string(::getpid()) + ")"), std::string::npos);
    const std::string log = ui.drainLog();
    EXPECT_EQ(log.find("Tracking PID=" + std::to_string(::getpid()) + " "), std::string::npos) << log;
    EXPECT_NE(log.find("Excluded setup/ancestor PID=" + std::to_string(::getppid())), std::string::npos) << log;
}

TEST_F(InstallerProcesses, LogsAProcessItCannotReadOnceAndLeavesItOut)
{
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs root, to scan as another user";
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string velmoPath = installFolder + "/Velmo";
    ASSERT_TRUE(copyFile("/bin/sleep", velmoPath));
    OwnProcess velmo(velmoPath, {"120"});
    ASSERT_TRUE(waitForExecutable(velmo.pid(), velmoPath));
    const std::u16string target = utf16(velmoPath);
    const std::string skipped = "Skipping unverified process PID=" + std::to_string(velmo.pid()) + " parent="
        + std::to_string(::getpid()) + " name=Velmo operation=readlink(exe) error=13 (Permission denied); "
        + "ownership unavailable; not a shutdown target or blocking process";
    // The scan runs as "nobody", which may not read where root's processes run from.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
            ::_exit(20);
        }
        // A chroot made in a private 0700 folder lets no other user reach /proc at all.
        if (::access("/proc/self", X_OK) != 0) {
            ::_exit(24);
        }
        const int first = ui.ProcessRunning(target.c_str());
        const std::string firstLog = ui.drainLog();
        const int second = ui.ProcessRunning(target.c_str());
        const std::string secondLog = ui.drainLog();
        if (first != 0 || second != 0) {
            std::fprintf(stderr, "scan as nobody: %d then %d\n%s\n", first, second, firstLog.c_str());
            ::_exit(21);
        }
        if (occurrences(firstLog, skipped) != 1) {
            ::_exit(22);
        }
        const std::string again = "Skipping unverified process PID=" + std::to_string(velmo.pid()) + " ";
        ::_exit(occurrences(secondLog, again) == 0 ? 0 : 23);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 24) {
        GTEST_SKIP() << "\"nobody\" cannot reach /proc on this system (a root folder it may not search)";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "20 no user change, 21 counted, 22 not logged once, 23 logged again";
}
