#pragma once

#include <string>

// The "Restart" command and the start of the program shared with "CrashRestart".
class RestartProcess
{
public:
    static int RestartProcessWmain(int count, char** list);
    static bool StartRestartedProcess(const std::string& mode, const std::string& exePath);
    static bool ValidMode(const std::string& mode);
};
