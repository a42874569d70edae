#pragma once

#include "support/GroupedProcess.h"
#include "support/ProgramWidgets.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace soak {

// A portable copy of the program with a private home, as a returning user has it, on the soak's
// X server: started, scripted, looked at (its windows, its database) and killed with SIGKILL.
class SoakProgram
{
public:
    SoakProgram();
    ~SoakProgram();

    bool ok() const { return !mProgram.isEmpty(); }
    // Starts the copy and returns once it answers scripts.
    bool start();
    // SIGKILL, as a crash or a power cut ends it; what it leaves in its run folder goes.
    void kill();
    bool running() const { return mPrimary.state() == QProcess::Running; }
    qint64 pid() const { return mPrimary.processId(); }

    // Hands the code to the running copy as a second start does; returns once it was handed.
    // Nothing once it was killed: a second start would become a first one of its own.
    velmo::test::ChildResult script(const QString& code);
    // Called before the kill: no more scripts, no more waits for the program's answers.
    void markKilled() { mKilled = true; }
    bool killed() const { return mKilled.load(); }
    velmo::test::ProgramWidgets& shown() { return *mWidgets; }

    // The places of its pin windows: its viewable windows but Qt's helpers.
    QList<QRect> pinWindows() const;
    // Its other top-level windows that take input: the mark bar, the settings window.
    int windowCount() const;
    QString sql(const QString& statement) const;

    QString programDir() const { return mProgramDir; }
    QString dataDir() const { return mProgramDir + QStringLiteral("/Data"); }
    QString exportsDir() const { return mRoot.filePath(QStringLiteral("exports")); }
    QString log() const;

private:
    QTemporaryDir mRoot;
    QString mProgramDir;
    QString mProgram;
    QString mRunDir;
    QProcessEnvironment mEnv;
    velmo::test::GroupedProcess mPrimary;
    std::atomic<bool> mKilled{false};
    std::unique_ptr<velmo::test::ProgramWidgets> mWidgets;
};

// xdotool with these arguments, waited for.
void xdotool(const QStringList& args);

} // namespace soak
