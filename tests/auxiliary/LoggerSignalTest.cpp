#include "AuxiliaryFixtures.h"

#include "auxiliary/Logger.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace velmo::test::aux;

namespace {

void onSignal(int number)
{
    Logger::ErrorFromSignal("Signal caught: ", number);
    _exit(number);
}

// In a child: a thread writes lines without pause and gets the signal in the middle of one.
[[noreturn]] void signalDuringLogLines(const std::string& logPath, int delayUs)
{
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDOUT_FILENO);
    ::dup2(devNull, STDERR_FILENO);
    Logger::SetLogFilePath(logPath);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGUSR1, &action, nullptr);
    std::atomic<bool> started {false};
    std::thread writer([&started] {
        started = true;
        for (;;) {
            Logger::Info("a line of the command that is interrupted somewhere in its middle");
        }
    });
    while (!started) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    pthread_kill(writer.native_handle(), SIGUSR1);
    std::this_thread::sleep_for(std::chrono::seconds(30));
    _exit(99);
}

} // namespace

TEST(LoggerSignals, SignalLineWrittenWhileALineIsBeingWritten)
{
    ScratchFolder scratch;
    for (int attempt = 0; attempt < 20; ++attempt) {
        SCOPED_TRACE(attempt);
        const std::string log = scratch / ("aux" + std::to_string(attempt) + ".log");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signalDuringLogLines(log, 200 + attempt * 137);
        }
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 100 && done == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            done = ::waitpid(child, &status, WNOHANG);
        }
        if (done == 0) {
            ::kill(child, SIGKILL); // our own child, not yet reaped
            ::waitpid(child, &status, 0);
            FAIL() << "the signal line deadlocked";
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), SIGUSR1);
        EXPECT_NE(readFile(log).find("[ERROR] Signal caught: " + std::to_string(SIGUSR1) + "\r\n"), std::string::npos);
    }
}
