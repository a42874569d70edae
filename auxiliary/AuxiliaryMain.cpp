#include "CrashRestart.h"
#include "FileUtils.h"
#include "Logger.h"
#include "RestartProcess.h"
#include "Upgrade.h"
#include "UpgradeDialog.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>
#include <unistd.h>

namespace {

void onSignal(int number)
{
    // The logger's mutex may be held by the interrupted line: write without it.
    Logger::ErrorFromSignal("Signal caught: ", number);
    _exit(number);
}

void onTerminate()
{
    std::string what = "unknown";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
    }
    Logger::Error("Unhandled exception caught: " + what);
    std::_Exit(134);
}

void printUsage(const char* self)
{
    std::printf("Usage: %s Upgrade <TargetRootPath> <UpgradeFilePath> <ExeName>\n", self);
    std::printf("Usage: %s Restart <mode> <exepath>\n", self);
    std::printf("Usage: %s CrashRestart <mode> <exepath> <pid> <statepath> <logpath>\n", self);
    std::printf("Usage: %s TestDialog\n", self);
    std::fflush(stdout);
}

std::string chooseLogPath(int argc, char** argv)
{
    if (argc >= 7 && std::strcmp(argv[1], "CrashRestart") == 0) {
        return argv[6];
    }
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return "VelmoAuxiliary.log";
    }
    return FileUtils::JoinPath(FileUtils::ParentPath(std::string(self, static_cast<size_t>(n))), "VelmoAuxiliary.log");
}

} // namespace

int main(int argc, char** argv)
{
    std::set_terminate(onTerminate);
    for (const int number : {SIGABRT, SIGFPE, SIGILL, SIGINT, SIGSEGV, SIGTERM}) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        sigaction(number, &action, nullptr);
    }
    const std::string logPath = chooseLogPath(argc, argv);
    Logger::SetLogFilePath(logPath);
    Logger::Info("[VelmoAuxiliary::wmain] LogPath: " + logPath);
    if (argc < 2) {
        printUsage(argv[0]);
        return 1;
    }
    const std::string command = argv[1];
    if (command == "Upgrade") {
        return Upgrade::UpgradeWmain(argc - 1, argv + 1);
    }
    if (command == "Restart") {
        RestartProcess::RestartProcessWmain(argc - 1, argv + 1);
        return 0;
    }
    if (command == "CrashRestart") {
        return CrashRestart::CrashRestartProcessWmain(argc - 1, argv + 1);
    }
    if (command == "TestDialog") {
        std::printf("Showing UpgradeDialog for 5 seconds...\n");
        std::fflush(stdout);
        UpgradeDialog::Instance().Show(true);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        UpgradeDialog::Instance().Close();
        std::printf("Dialog closed.\n");
        return 0;
    }
    printUsage(argv[0]);
    return 1;
}
