#include "RestartProcess.h"

#include "FileUtils.h"
#include "Logger.h"
#include "ProcessManage.h"

bool RestartProcess::ValidMode(const std::string& mode)
{
    return mode == "Elevated" || mode == "Normal";
}

bool RestartProcess::StartRestartedProcess(const std::string& mode, const std::string& exePath)
{
    const std::string folder = FileUtils::ParentPath(exePath);
    if (mode == "Elevated") {
        Logger::Info("[RestartProcess::StartRestartedProcess] Starting process in elevated mode");
        if (!ProcessManage::RunElevated(exePath)) {
            Logger::Error("[RestartProcess::StartRestartedProcess] Failed to start elevated process");
            return false;
        }
        return true;
    }
    Logger::Info("[RestartProcess::StartRestartedProcess] Starting process in normal mode");
    const bool started = ProcessManage::RunProcessDetached(exePath, {}, folder, false);
    if (!started) {
        Logger::Error("[RestartProcess::StartRestartedProcess] Failed to start normal process");
    }
    return started;
}

int RestartProcess::RestartProcessWmain(int count, char** list)
{
    if (count < 3) {
        for (const char* line : {"RestartProcessWmain: Invalid arguments", "Usage: RestartProcess <mode> <exepath>",
                                 "  mode: Elevated - Restart process with administrator privileges",
                                 "        Normal   - Restart process with normal privileges",
                                 "  exepath: Full path of the process to restart",
                                 "Example: RestartProcess Normal /opt/Velmo/Velmo"}) {
            Logger::Error(line);
        }
        return 1;
    }
    const std::string mode = list[1];
    const std::string exePath = list[2];
    if (!ValidMode(mode)) {
        Logger::Error("RestartProcessWmain: Invalid mode: " + mode);
        Logger::Error("Mode must be either 'Elevated' or 'Normal'");
        return 1;
    }
    Logger::Info("RestartProcessWmain: Starting to restart process: " + exePath + " in mode: " + mode);
    Logger::Info("RestartProcessWmain: Process name: " + FileUtils::FileName(exePath));
    // Only copies running this very program file are waited for, not every program of that name.
    if (!ProcessManage::WaitProcessExit(exePath)) {
        Logger::Error("RestartProcessWmain: Failed to terminate existing process: " + FileUtils::FileName(exePath));
        return 1;
    }
    Logger::Info("RestartProcessWmain: Previous process terminated successfully");
    if (!StartRestartedProcess(mode, exePath)) {
        return 1;
    }
    Logger::Info("RestartProcessWmain: Process restarted successfully");
    return 0;
}
