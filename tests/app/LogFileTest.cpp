// The process log: line form, warnings on disk at once, debug dropped, rotation into older files
// that keep the start of the run, and a repeated installation that only warns. The logger is installed once per process, so the
// whole life of one log file is one test.
#include "base/JuxLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void logMessage(QtMsgType type, const QString& text)
{
    QtLogOutputMessage(type, QMessageLogContext(), text);
}

TEST(LogFile, OneFileFromAppendToRotation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velmo.log"));
    constexpr int kMax = JuxLog::kProgramLogMaxBytes;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100 * 1024, 'x') + "\r\n");
    }
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    JuxLog::set_rotating_log(path, kMax, JuxLog::kProgramLogBackups);
    ASSERT_TRUE(JuxLog::hasFileLogger());

    logMessage(QtInfoMsg, QStringLiteral("[Test::run] info line"));
    logMessage(QtDebugMsg, QStringLiteral("[Test::run] debug line"));
    logMessage(QtWarningMsg, QStringLiteral("[Test::run] warning line"));
    logMessage(QtCriticalMsg, QStringLiteral("[Test::run] critical line"));
    // No flush: the warning forced everything before it to disk.
    QByteArray content = readAll(path);
    ASSERT_TRUE(content.startsWith(QByteArray(100 * 1024, 'x'))); // appended, not replaced
    const QList<QByteArray> lines = content.mid(100 * 1024 + 2).split('\n');
    const QRegularExpression form(QStringLiteral(
        R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[1\.2\.3\] \[(\w+)\] Qt: \[Test::run\] (\w+) line\r$)"));
    QStringList levels;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        const auto match = form.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.constData();
        levels << match.captured(1) + QLatin1Char('/') + match.captured(2);
    }
    EXPECT_EQ(levels, (QStringList{"info/info", "warning/warning", "error/critical"}));

    // A line that would pass the limit starts the file over; the full one is kept as the first
    // older file, with the start of the run.
    const QString big(kMax - 100 * 1024, QLatin1Char('b'));
    logMessage(QtWarningMsg, big);
    logMessage(QtWarningMsg, QStringLiteral("[Test::run] after rotation"));
    content = readAll(path);
    EXPECT_LT(content.size(), kMax);
    EXPECT_FALSE(content.contains("xxxx"));
    EXPECT_TRUE(content.contains("[Test::run] after rotation"));
    const QStringList files = JuxLog::logFiles(path, JuxLog::kProgramLogBackups);
    ASSERT_GE(files.size(), 2);
    EXPECT_EQ(files.first(), path);
    const QByteArray older = readAll(files.at(1));
    EXPECT_TRUE(older.startsWith(QByteArray(100 * 1024, 'x')));
    EXPECT_TRUE(older.contains("[Test::run] warning line"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QFileInfo(files.at(1)).fileName(), QStringLiteral("velmo.log")}));

    // A second installation keeps the first logger and says so through it.
    JuxLog::set_rotating_log(dir.filePath(QStringLiteral("other.log")), kMax, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.log"))));
}

} // namespace
