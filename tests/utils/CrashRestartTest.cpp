#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::copyHelperProgram;
using velmo::test::envForCopiedProgram;

namespace {

struct ChildRun
{
    qint64 pid = 0;
    bool crashed = false;
    QString log;
};

// A copy of the program in a folder whose path has blanks, with the crash handler and, as the
// auxiliary program, a recorder of its own argument vector.
class CrashReporting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_prog = m_tmp.filePath(QStringLiteral("my program/with blanks"));
        m_records = m_tmp.filePath(QStringLiteral("records"));
        QDir().mkpath(m_records);
        m_probe = copyHelperProgram(QStringLiteral("crash_probe"), m_prog);
        ASSERT_FALSE(m_probe.isEmpty());
        ASSERT_FALSE(copyHelperProgram(QStringLiteral("crashpad_handler"), m_prog).isEmpty());
        const QString recorder = copyHelperProgram(QStringLiteral("argv_recorder"), m_prog);
        ASSERT_TRUE(QFile::rename(recorder, m_prog + QStringLiteral("/VelmoAuxiliary")));
    }

    ChildRun run(const QStringList& args)
    {
        QProcess process;
        QProcessEnvironment env = envForCopiedProgram();
        env.insert(QStringLiteral("VELMO_ARGV_RECORD_DIR"), m_records);
        process.setProcessEnvironment(env);
        process.start(m_probe, args);
        ChildRun result;
        EXPECT_TRUE(process.waitForStarted(10000));
        result.pid = process.processId();
        EXPECT_TRUE(process.waitForFinished(15000));
        result.crashed = process.exitStatus() == QProcess::CrashExit;
        result.log = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    QStringList records() const
    {
        return QDir(m_records).entryList({QStringLiteral("argv-*[0-9]")}, QDir::Files);
    }

    // The recorded working folder followed by the arguments.
    QStringList waitForRecord(qint64 crashedPid)
    {
        QStringList found;
        (void)QTest::qWaitFor(
            [&] {
                for (const QString& name : records()) {
                    QFile f(m_records + QLatin1Char('/') + name);
                    if (!f.open(QIODevice::ReadOnly)) {
                        continue;
                    }
                    const QByteArray bytes = f.readAll();
                    QStringList parts =
                        QString::fromLocal8Bit(bytes.constData(), bytes.size()).split(QLatin1Char('\0'));
                    parts.removeLast();
                    if (parts.value(5) == QString::number(crashedPid)) {
                        found = parts;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return found;
    }

    QStringList reports() const
    {
        return QDir(m_prog + QStringLiteral("/Crashpad/reports"))
            .entryList({QStringLiteral("*.envelope")}, QDir::Files);
    }

    QByteArray report(int index = 0) const
    {
        QFile f(m_prog + QStringLiteral("/Crashpad/reports/") + reports().value(index));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_tmp;
    QString m_prog, m_records, m_probe;
};

} // namespace

TEST_F(CrashReporting, CrashStartsTheAuxiliaryWithPreparedArguments)
{
    const ChildRun crash = run({QStringLiteral("0"), QStringLiteral("crash")});
    ASSERT_TRUE(crash.crashed) << crash.log.toStdString();
    EXPECT_TRUE(crash.log.contains(QStringLiteral("Crash restart enabled")));

    const QStringList record = waitForRecord(crash.pid);
    ASSERT_EQ(record.size(), 8) << record.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(record[0], m_prog); // working folder: the program's own
    const QStringList expected = {m_prog + QStringLiteral("/VelmoAuxiliary"),
                                  QStringLiteral("CrashRestart"),
                                  QStringLiteral("Normal"),
                                  m_probe,
                                  QString::number(crash.pid),
                                  m_prog + QStringLiteral("/Temp/CrashRestartState.txt"),
                                  m_prog + QStringLiteral("/Temp/VelmoAuxiliary.log")};
    EXPECT_EQ(record.mid(1), expected);

    // The report is written all the same, into the Crashpad data folder.
    ASSERT_EQ(reports().size(), 1);
    const QByteArray text = report();
    EXPECT_TRUE(text.contains("\"type\":\"SIGSEGV\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"release\":\"Velmo@1.2.3\""));
    EXPECT_TRUE(text.contains("\"environment\":\"production\""));
    EXPECT_TRUE(text.contains("\"instruction_addr\":\"0x"));
}

TEST_F(CrashReporting, NothingStartsAfterDisableCrashRestart)
{
    const ChildRun disabled = run({QStringLiteral("0"), QStringLiteral("disable"), QStringLiteral("crash")});
    ASSERT_TRUE(disabled.crashed);
    EXPECT_TRUE(disabled.log.contains(QStringLiteral("[DisableCrashRestart] Crash restart disabled")));
    // A later crash that does restart: by the time its record is there, one from the first would be too.
    const ChildRun enabled = run({QStringLiteral("0"), QStringLiteral("crash")});
    ASSERT_TRUE(enabled.crashed);
    ASSERT_FALSE(waitForRecord(enabled.pid).isEmpty());
    EXPECT_EQ(records().size(), 1);
    EXPECT_EQ(reports().size(), 2); // both crashes were still reported
}

TEST_F(CrashReporting, WithoutUploadNothingIsCapturedAndNothingLeaves)
{
    const ChildRun error = run({QStringLiteral("0"), QStringLiteral("error"), QStringLiteral("disk full")});
    EXPECT_FALSE(error.crashed);
    EXPECT_TRUE(error.log.contains(QStringLiteral("Bug report initialized")));
    EXPECT_TRUE(error.log.contains(QStringLiteral("upload: false")));
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(CrashReporting, WithUploadEventsAreKeptWithUserAndLog)
{
    QFile log(m_prog + QStringLiteral("/velmo.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("log line\n");
    log.close();

    const ChildRun error = run({QStringLiteral("1"), QStringLiteral("error"), QStringLiteral("disk full")});
    EXPECT_TRUE(error.log.contains(QStringLiteral("Crash log attachment configured:")))
        << error.log.toStdString();
    EXPECT_TRUE(error.log.contains(QStringLiteral("exists: true")));
    EXPECT_FALSE(error.log.contains(m_prog)); // paths only as descriptions
    ASSERT_EQ(reports().size(), 1);
    QByteArray text = report();
    EXPECT_TRUE(text.contains("\"type\":\"Error\",\"value\":\"disk full\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"ip_address\":\"{{auto}}\""));
    EXPECT_TRUE(text.contains("\"filename\":\"velmo.log\""));
    EXPECT_TRUE(text.contains("\nlog line\n"));
    QFile::remove(m_prog + QStringLiteral("/Crashpad/reports/") + reports().value(0));

    const ChildRun exception =
        run({QStringLiteral("1"), QStringLiteral("exception"), QStringLiteral("bad frame")});
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(report().contains("\"type\":\"Exception\",\"value\":\"bad frame\""));
    QFile::remove(m_prog + QStringLiteral("/Crashpad/reports/") + reports().value(0));

    // A crash report gets the log from the handler program after the crash.
    const ChildRun crash = run({QStringLiteral("1"), QStringLiteral("crash")});
    ASSERT_TRUE(crash.crashed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return report().contains("\nlog line\n"); }, 10000))
        << report().toStdString();
}

TEST_F(CrashReporting, MissingHelpersSwitchOffWhatNeedsThem)
{
    ASSERT_TRUE(QFile::remove(m_prog + QStringLiteral("/VelmoAuxiliary")));
    const ChildRun noAux = run({QStringLiteral("0"), QStringLiteral("crash")});
    EXPECT_TRUE(noAux.log.contains(
        QStringLiteral("[PrepareCrashRestartContext] VelmoAuxiliary not found, crash restart disabled")));
    EXPECT_TRUE(noAux.log.contains(QStringLiteral("Bug report initialized")));
    EXPECT_EQ(reports().size(), 1);

    ASSERT_TRUE(QFile::remove(m_prog + QStringLiteral("/crashpad_handler")));
    const ChildRun noHandler = run({QStringLiteral("0"), QStringLiteral("crash")});
    EXPECT_TRUE(noHandler.crashed);
    EXPECT_TRUE(noHandler.log.contains(
        QStringLiteral("[InitBugReport] Crashpad handler not found, bug report disabled")));
    EXPECT_FALSE(noHandler.log.contains(QStringLiteral("Crash restart enabled")));
    EXPECT_EQ(reports().size(), 1);
}

TEST_F(CrashReporting, KitStartFailureIsLoggedWithoutPaths)
{
    QFile blocker(m_prog + QStringLiteral("/Crashpad"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    const ChildRun error = run({QStringLiteral("1"), QStringLiteral("error"), QStringLiteral("x")});
    EXPECT_TRUE(error.log.contains(QStringLiteral("[InitBugReport] sentry_init failed with code:")))
        << error.log.toStdString();
    EXPECT_TRUE(
        error.log.contains(QStringLiteral("[SentryLogger] error \"the report database cannot be created\"")));
    EXPECT_TRUE(error.log.contains(QStringLiteral("databasePath: nameHash=")));
    EXPECT_FALSE(error.log.contains(m_prog));
    EXPECT_FALSE(error.log.contains(QStringLiteral("Bug report initialized")));
}
