#pragma once

#include <string>

// "VelmoUpdater.lock" in the user's runtime folder, made and held the way Qt's QLockFile does
// (exclusive create, flock, PID / program / host lines), so Velmo reads it as held. The lock
// of a run that was killed is taken over.
class UpgradeLock
{
public:
    enum class Result { Acquired, HeldByOther, Failed };

    UpgradeLock() = default;
    ~UpgradeLock();
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;

    Result acquire(const std::string& path, int& error);
    void release();
    static std::string RuntimeFolder();
    static std::string DefaultPath();

private:
    std::string m_path;
    int m_fd = -1;
};
