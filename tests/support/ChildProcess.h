#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velmo::test {

struct ChildResult
{
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// Runs a program to its end (at most timeoutMs) and returns what it printed.
ChildResult runChild(const QString& program, const QStringList& args,
                     const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                     int timeoutMs = 30000);

// Copies a test helper program of the build tree into `folder` and returns the copy's path;
// the copy finds the project's libraries through LD_LIBRARY_PATH (see envForCopiedProgram).
QString copyHelperProgram(const QString& name, const QString& folder);
// The same for Velmo itself, with what it reads beside its program file (the crash handler, the
// languages, the models, the formula worker, the helper program) linked in, as where it is
// installed: a copy without its crash handler starts no crash reporting and is lighter than
// the program people run.
QString copyProgramAsInstalled(const QString& folder);
QProcessEnvironment envForCopiedProgram();

// `env` for a program that must share no settings and no runtime folder with another: HOME and
// XDG_CONFIG_HOME in "<name>-home", XDG_RUNTIME_DIR in "<name>-run" (user-only) under `root`,
// and its windows on the X server (QT_QPA_PLATFORM xcb), whatever platform the caller paints on.
QProcessEnvironment envWithPrivateHome(QProcessEnvironment env, const QString& root, const QString& name);

// The ids of the processes running the program file `program` (a canonical path), whoever
// started them.
QList<qint64> processesRunning(const QString& program);

// A process's or thread's /proc stat file ("/proc/<pid>/stat", ".../task/<tid>/stat"): its name,
// and the fields after it, the state first, then the parent and the group (proc(5)). Empty once
// it is gone.
struct ProcStat
{
    QByteArray name;
    QList<QByteArray> fields;
    bool exists() const { return !fields.isEmpty(); }
    // Neither a zombie nor dead: a killed process nobody has reaped yet runs no more.
    bool runs() const { return exists() && fields.at(0) != "Z" && fields.at(0) != "X"; }
};
ProcStat procStat(const QString& statFile);

// Processor time of every thread of a process since it started, in ms (0 once it is gone).
double processorMs(qint64 pid);

// The processes `parent` started whose name (as /proc gives it, at most 15 characters) starts
// with `name`, each with its number of threads.
struct ChildThreads
{
    qint64 pid = 0;
    int threads = 0;
};
QList<ChildThreads> childrenNamed(qint64 parent, const QByteArray& name);

} // namespace velmo::test
