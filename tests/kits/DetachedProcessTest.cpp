#include "platform/kits/DetachedProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/wait.h>

namespace {

using velmo::kits::DetachedProcess;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// The child was reaped: no zombie of it is left to this process. Asked without collecting it.
bool reaped(qint64 pid)
{
    siginfo_t info{};
    errno = 0;
    return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

} // namespace

// A program started on its own gets its arguments as given, leads a session of its own, and
// leaves nothing behind once it has ended and the event loop has run.
TEST(DetachedProcess, RunsWithItsArgumentsInASessionOfItsOwnAndIsReapedWhenItEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString done = dir.filePath(QStringLiteral("done"));
    // Field 6 of its stat is the session; the file names go in as arguments, spaces and all.
    const QString script = QStringLiteral(
        "printf '%s|%s|%s\\n' \"$$\" \"$(cut -d' ' -f6 /proc/$$/stat)\" \"$2\" > \"$1\"; mv \"$1\" \"$3\"");
    qint64 pid = 0;
    ASSERT_TRUE(DetachedProcess::start(QStringLiteral("sh"),
                                       {QStringLiteral("-c"), script, QStringLiteral("sh"), out,
                                        QStringLiteral("two words"), done},
                                       &pid));
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(done); }, 10000));
    const QList<QByteArray> fields = readAll(done).split('|');
    ASSERT_EQ(fields.size(), 3) << readAll(done).constData();
    EXPECT_EQ(fields.at(0).toLongLong(), pid);
    EXPECT_EQ(fields.at(1).toLongLong(), pid) << "not the leader of a session of its own";
    EXPECT_EQ(fields.at(2), QByteArray("two words"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return reaped(pid); }, 10000)) << "the ended child stays a zombie";
}

TEST(DetachedProcess, AProgramThatCannotRunIsReported)
{
    EXPECT_FALSE(DetachedProcess::start(QStringLiteral("velmo-no-such-program-here"), {}));
    EXPECT_FALSE(DetachedProcess::start(QString(), {}));
}
