#include "CrashRestart.h"

#include "FileUtils.h"
#include "Logger.h"
#include "ProcessManage.h"
#include "RestartProcess.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>

int CrashRestart::CrashRestartProcessWmain(int count, char** list)
{
    if (count < 6) {
        Logger::Error("[CrashRestartProcessWmain] Invalid arguments");
        Logger::Error("Usage: CrashRestart <mode> <exepath> <pid> <statepath> <logpath>");
        return 1;
    }
    const std::string mode = list[1];
    const std::string exePath = list[2];
    const std::string pidText = list[3];
    const std::string statePath = list[4];
    if (!RestartProcess::ValidMode(mode)) {
        Logger::Error("[CrashRestartProcessWmain] Invalid mode: " + mode);
        return 1;
    }
    pid_t pid = 0;
    if (!ProcessManage::ParsePid(pidText, pid)) {
        Logger::Error("[CrashRestartProcessWmain] Invalid PID: " + pidText);
        return 1;
    }
    Logger::Info("[CrashRestartProcessWmain] Crash restart requested. exePath: " + exePath + ", pid: "
                 + std::to_string(pid) + ", mode: " + mode);
    Logger::Info("[CrashRestartProcessWmain] State path: " + statePath);
    if (!TryRecordCrashRestart(statePath)) {
        return 0;
    }
    if (!ProcessManage::WaitProcessExit(pid, exePath, 15000)) {
        Logger::Error("[CrashRestartProcessWmain] Failed to wait crashed process exit");
        return 1;
    }
    if (!RestartProcess::StartRestartedProcess(mode, exePath)) {
        Logger::Error("[CrashRestartProcessWmain] Failed to restart process after crash");
        return 1;
    }
    Logger::Info("[CrashRestartProcessWmain] Process restarted after crash");
    return 0;
}

std::vector<int64_t> CrashRestart::RecentTimes(const std::vector<int64_t>& times, int64_t now)
{
    std::vector<int64_t> recent;
    for (const int64_t t : times) {
        if (t <= now && now - t < kWindowSeconds) {
            recent.push_back(t);
        }
    }
    return recent;
}

bool CrashRestart::TryRecordCrashRestart(const std::string& statePath)
{
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    std::vector<int64_t> recent = RecentTimes(ReadRestartTimes(statePath), now);
    Logger::Info("[CrashRestart::TryRecordCrashRestart] Recent restart count: " + std::to_string(recent.size()));
    if (recent.size() >= kMaxRecent) {
        Logger::Error("[CrashRestart::TryRecordCrashRestart] Restart skipped because the 10-minute limit was reached");
        return false;
    }
    recent.push_back(now);
    return WriteRestartTimes(statePath, recent);
}

std::vector<int64_t> CrashRestart::ReadRestartTimes(const std::string& statePath)
{
    std::vector<int64_t> times;
    std::ifstream in(statePath, std::ios::binary);
    std::string token;
    // A damaged file must not make us read without end: only the first few numbers count.
    while (times.size() < 64 && in >> token) {
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(token.c_str(), &end, 10);
        if (end == token.c_str() || *end != '\0' || errno == ERANGE) {
            break;
        }
        times.push_back(static_cast<int64_t>(value));
    }
    return times;
}

bool CrashRestart::WriteRestartTimes(const std::string& statePath, const std::vector<int64_t>& times)
{
    const std::string folder = FileUtils::ParentPath(statePath);
    if (!folder.empty() && !FileUtils::CreateDirectories(folder)) {
        Logger::Error("[CrashRestart::WriteRestartTimes] Failed to create state directory: " + folder);
        return false;
    }
    std::string content;
    for (const int64_t t : times) {
        content += std::to_string(t) + "\r\n";
    }
    // A crash while writing leaves the old file whole.
    if (!FileUtils::WriteFileReplacing(statePath, content)) {
        Logger::Error("[CrashRestart::WriteRestartTimes] Failed to open state file: " + statePath);
        return false;
    }
    return true;
}
