// JuxUI_CloseApplication without a window, on a fake install folder with stand-ins for running
// copies: nothing running, a copy that ignores SIGTERM and has no window, one that comes back.
#include "InstallerFixtures.h"
#include "JuxUIHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

using namespace velmo::test::installer;

namespace {

class InstallerShutdown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ui.loaded()) << ui.loadError();
        ASSERT_EQ(::mkdir((scratch / "Velmo").c_str(), 0755), 0);
        velmo = scratch / "Velmo/Velmo";
        ASSERT_TRUE(copyFile(binDir() + "/velmo_installer_standin", velmo));
        ::chmod(velmo.c_str(), 0755);
    }

    int close() { return ui.CloseApplication(utf16(velmo).c_str()); }

    JuxUIHost ui;
    ScratchFolder scratch {"shutdown"};
    std::string velmo;
};

double secondsOf(const std::function<void()>& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// True once the process ignores SIGTERM (its start sets that up; a signal before would end it).
bool waitIgnoresTerm(pid_t pid)
{
    for (int i = 0; i < 500; ++i) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigIgn:", 0) == 0
                && (std::stoull(line.substr(7), nullptr, 16) & (1ull << (SIGTERM - 1))) != 0) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST_F(InstallerShutdown, NothingRunningIsQuietAfterHalfASecond)
{
    int result = -1;
    const double took = secondsOf([&] { result = close(); });
    EXPECT_EQ(result, 1);
    EXPECT_GE(took, 0.45);
    EXPECT_LT(took, 2.0);
    const std::string log = ui.drainLog();
    EXPECT_NE(log.find("Closing application without UI"), std::string::npos);
    EXPECT_NE(log.find("Shutdown phase=verify-quiet"), std::string::npos);
    EXPECT_NE(log.find("Shutdown succeeded"), std::string::npos);
}

TEST_F(InstallerShutdown, NullOrEmptyPathDoesNothing)
{
    ui.drainLog();
    EXPECT_EQ(ui.CloseApplication(nullptr), 0);
    EXPECT_EQ(ui.CloseApplication(u""), 0);
    EXPECT_EQ(ui.drainLog(), "");
}

TEST_F(InstallerShutdown, WindowlessCopyIgnoringTermIsKilledAfterTheGentleTime)
{
    OwnProcess copy(velmo, {"stubborn"});
    ASSERT_TRUE(waitForExecutable(copy.pid(), velmo));
    ASSERT_TRUE(waitIgnoresTerm(copy.pid()));
    int result = -1;
    const double took = secondsOf([&] { result = close(); });
    EXPECT_EQ(result, 1);
    EXPECT_GE(took, 4.0);
    EXPECT_LT(took, 6.5);
    EXPECT_TRUE(waitForExit(copy.pid()));
    const std::string log = ui.drainLog();
    EXPECT_NE(log.find("topLevelWindows=0"), std::string::npos);
    EXPECT_NE(log.find("Force attempt"), std::string::npos);
    EXPECT_NE(log.find("SIGKILL PID=" + std::to_string(copy.pid())), std::string::npos);
    EXPECT_NE(log.find("Shutdown phase=force"), std::string::npos);
}

TEST_F(InstallerShutdown, CopyThatKeepsComingBackTimesOutAndIsReported)
{
    // A watchdog outside the install folder starts a new copy whenever the last one ended.
    std::atomic<bool> stop {false};
    std::atomic<int> started {0};
    std::thread watchdog([&] {
        while (!stop) {
            OwnProcess copy(velmo, {"stubborn"});
            ++started;
            while (!stop && copy.alive()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
    });
    while (started == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int result = close();
    const std::string report = ui.processReport();
    stop = true;
    watchdog.join();
    EXPECT_EQ(result, 0);
    EXPECT_GT(started.load(), 1);
    EXPECT_NE(ui.drainLog().find("Shutdown timed out"), std::string::npos);
    // The close-failed dialog lists what still runs: the report of the last scan.
    EXPECT_NE(report.find("Velmo"), std::string::npos) << report;
    EXPECT_NE(report.find("PID"), std::string::npos) << report;
}
