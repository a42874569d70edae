#pragma once

#include <QString>

namespace velmo::test {

// A stand-in for a desktop tool the program runs (a shell script, as xdg-utils' are) that starts
// a child of its own and stays: what a killed program leaves running when it is ended alone.
class LingeringTool
{
public:
    // Writes the tool `name` into `folder`; put the folder first on the program's PATH.
    LingeringTool(const QString& folder, const QString& name);
    // A child the program left is ended here, as it would hold the test's output open.
    ~LingeringTool();
    LingeringTool(const LingeringTool&) = delete;
    LingeringTool& operator=(const LingeringTool&) = delete;

    // The PATH with the tool's folder first.
    QString pathBefore(const QString& path) const;
    // Waits until the program has run the tool; false when it did not within the time.
    bool waitStarted(int timeoutMs);
    // Whether the tool's child still runs (0 before waitStarted).
    bool childRuns() const;

private:
    QString mFolder;
    QString mPidFile;
    qint64 mChild = 0;
};

} // namespace velmo::test
