#pragma once

#include "support/ChildProcess.h"
#include "support/GroupedProcess.h"
#include "support/ProgramWidgets.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace appx11 {

// A copy of the Velmo program with a private home, runtime folder and data folder (beside the
// copy), started as a user starts it, on the test's X server.
class VelmoCopy
{
public:
    VelmoCopy();
    ~VelmoCopy();

    bool ok() const { return !mProgram.isEmpty(); }

    // An action file of an earlier version: imported on the first start.
    void seedAction(const QString& title, const QString& script, const QString& key);
    // For the first instance and every later start.
    void setEnv(const QString& name, const QString& value) { mEnv.insert(name, value); }
    void unsetEnv(const QString& name) { mEnv.remove(name); }
    // Starts in the language of `locale` ("de_DE.UTF-8"), with the language files beside the copy.
    void setLanguage(const QString& locale);
    // A setting stored in the copy's settings file before its start, as the program stores it.
    bool storeSetting(const QString& key, int value);
    const QProcessEnvironment& env() const { return mEnv; }

    // Lays the copy out as the build folder is, every library of the program beside it (links),
    // for a start with no library path.
    bool placeLibrariesBeside();
    // The folder the first instance is started in (the test's own when empty).
    void setWorkingDirectory(const QString& folder) { mWorkingDirectory = folder; }
    // `wrapper` (a program and its arguments) starts the copy, e.g. under strace.
    bool start(const QStringList& args = {}, const QStringList& wrapper = {});
    // The first instance listens for others.
    bool waitListening();
    // The first instance answers messages at once and has finished its delayed start-up (the
    // onboarding window of a first start shown, the hotkeys registered).
    bool waitRunning();

    velmo::test::ChildResult second(const QStringList& args);
    QString log() const;
    // What the last start wrote to the log.
    QString runLog() const { return log().mid(mLogStart); }
    // Information lines reach the disk at the latest when the program ends.
    QString quitAndReadLog();
    bool waitLog(const QString& fragment, int timeoutMs = 15000);
    QString dataFile(const QString& name) const;
    QString programDir() const { return mProgramDir; }
    QString tempPath(const QString& name) const { return mRoot.filePath(name); }

    QProcess& primary() { return mPrimary; }
    QString runFolder() const { return mRunDir; }

    // A start that is not waited for, as a login script or a hotkey tool fires it.
    std::unique_ptr<QProcess> launch(const QStringList& args)
    {
        auto process = std::make_unique<velmo::test::GroupedProcess>();
        process->setProcessEnvironment(mEnv);
        process->start(mProgram, args);
        return process;
    }

    // The running copy's windows as it describes them (its accessibility trees).
    velmo::test::ProgramWidgets& widgets() { return *mWidgets; }

    // Processes running this copy of the program, whoever started them.
    int copiesRunning() const { return int(velmo::test::processesRunning(mProgram).size()); }

private:
    QTemporaryDir mRoot;
    QString mProgramDir;
    QString mProgram;
    QString mRunDir;
    QProcessEnvironment mEnv;
    velmo::test::GroupedProcess mPrimary;
    int mLogStart = 0;
    std::unique_ptr<velmo::test::ProgramWidgets> mWidgets;
    QString mWorkingDirectory;
};

} // namespace appx11
