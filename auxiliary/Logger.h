#pragma once

#include <mutex>
#include <string>

// Log writer of the auxiliary program: console lines plus time-stamped file lines (CR LF).
class Logger
{
public:
    static void Info(const std::string& message);
    static void Error(const std::string& message);
    static void SetLogFilePath(const std::string& path);
    static std::string LogFilePath();
    // For signal handlers: no lock, no allocation, only async-signal-safe calls.
    static void ErrorFromSignal(const char* message, int number);

private:
    static void write(const char* level, const std::string& message);
};
