#include "support/ChildProcess.h"

#include "support/TestEnvironment.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace velmo::test {

ChildResult runChild(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                     int timeoutMs)
{
    ChildResult result;
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        result.err = QStringLiteral("failed to start: ") + process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("timed out");
        // Said also where the test passes: a child that runs to its bound on the passing path
        // costs the suite that bound at every run.
        qWarning().noquote() << "[runChild] killed after" << timeoutMs << "ms:" << QFileInfo(program).fileName()
                             << args.mid(0, 2).join(QLatin1Char(' '));
        return result;
    }
    result.exitCode = process.exitCode();
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString copyHelperProgram(const QString& name, const QString& folder)
{
    QDir().mkpath(folder);
    const QString target = folder + QLatin1Char('/') + name;
    QFile::remove(target);
    if (!QFile::copy(TestEnvironment::binDir() + QLatin1Char('/') + name, target)) {
        return {};
    }
    return target;
}

QString copyProgramAsInstalled(const QString& folder)
{
    const QString program = copyHelperProgram(QStringLiteral("Velmo"), folder);
    if (program.isEmpty()) {
        return {};
    }
    const QDir bin(TestEnvironment::binDir());
    for (const char* name :
         {"crashpad_handler", "VelmoAuxiliary", "language", "language_qt", "model", "formula-worker", "LucideLicence.txt"}) {
        const QString source = bin.filePath(QString::fromLatin1(name));
        if (QFileInfo::exists(source)) {
            QFile::link(source, folder + QLatin1Char('/') + QString::fromLatin1(name));
        }
    }
    return program;
}

QProcessEnvironment envForCopiedProgram()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString path = TestEnvironment::binDir();
    const QString old = env.value(QStringLiteral("LD_LIBRARY_PATH"));
    if (!old.isEmpty()) {
        path += QLatin1Char(':') + old;
    }
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), path);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QProcessEnvironment envWithPrivateHome(QProcessEnvironment env, const QString& root, const QString& name)
{
    const QString home = root + QLatin1Char('/') + name + QStringLiteral("-home");
    const QString run = root + QLatin1Char('/') + name + QStringLiteral("-run");
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(run);
    QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

double processorMs(qint64 pid)
{
    double ns = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile in(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (in.open(QIODevice::ReadOnly)) {
            ns += in.readAll().split(' ').value(0).toDouble();
        }
    }
    return ns / 1e6;
}

QList<qint64> processesRunning(const QString& program)
{
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& pid : entries) {
        if (QFileInfo(QStringLiteral("/proc/") + pid + QStringLiteral("/exe")).symLinkTarget() == program) {
            pids << pid.toLongLong();
        }
    }
    return pids;
}

ProcStat procStat(const QString& statFile)
{
    ProcStat stat;
    QFile file(statFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return stat;
    }
    // "pid (name) state ...": the name may hold spaces and parentheses; it ends at the last one.
    const QByteArray line = file.readAll();
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close < open || close + 2 >= line.size()) {
        return stat;
    }
    stat.name = line.mid(open + 1, close - open - 1);
    stat.fields = line.mid(close + 2).trimmed().split(' ');
    return stat;
}

QList<ChildThreads> childrenNamed(qint64 parent, const QByteArray& name)
{
    QList<ChildThreads> children;
    const QByteArray parentId = QByteArray::number(parent);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString& pid : entries) {
        const ProcStat stat = procStat(QStringLiteral("/proc/%1/stat").arg(pid));
        // After the name: state, parent, ... the thread count is the 18th.
        if (stat.name.startsWith(name) && stat.fields.size() > 17 && stat.fields.at(1) == parentId) {
            children.push_back({pid.toLongLong(), stat.fields.at(17).toInt()});
        }
    }
    return children;
}

} // namespace velmo::test
