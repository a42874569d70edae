// What ONNX Runtime's telemetry leaves in the temp folder when an environment is created: the
// sweep removes only what that creation made and nobody wrote to.
#include "platform/files/OnnxRuntimeTempFiles.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using velmo::platform::OnnxRuntimeTempFiles;

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(OnnxRuntimeTempFiles, TheSweepRemovesOnlyWhatTheCreationMadeAndNobodyWroteTo)
{
    const QString ownLog = QStringLiteral("mat-debug-%1.log").arg(qint64(::getpid()));
    const QString othersLog = QStringLiteral("mat-debug-%1.log").arg(qint64(::getpid()) + 1);
    const QString session = QStringLiteral(".ses");
    struct Entry
    {
        QString name;
        QByteArray bytes;
    };
    struct Case
    {
        const char* name;
        QList<Entry> before; // there when the environment is about to be made
        QList<Entry> made;   // what the creation writes
        QStringList left;
    };
    const Case cases[] = {
        {"the creation's empty log and new session file", {}, {{ownLog, {}}, {session, "1\nuid\n"}}, {}},
        {"a log with lines in it", {}, {{ownLog, "debug line\n"}}, {ownLog}},
        {"a session file there before, written anew", {{session, "old\n"}}, {{session, "new\n"}}, {}},
        {"another process's empty log", {{othersLog, {}}}, {{ownLog, {}}}, {othersLog}},
        {"nothing made", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const velmo::test::ScopedEnv tmpdir("TMPDIR", QFile::encodeName(temp.path()).constData());
        for (const Entry& e : c.before) {
            ASSERT_TRUE(write(temp.filePath(e.name), e.bytes));
        }
        const OnnxRuntimeTempFiles files;
        EXPECT_EQ(files.debugLog(), temp.filePath(ownLog));
        EXPECT_EQ(files.sessionFile(), temp.filePath(session));
        for (const Entry& e : c.made) {
            ASSERT_TRUE(write(temp.filePath(e.name), e.bytes));
        }
        files.sweep();
        QStringList left = QDir(temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        QStringList expected = c.left;
        expected.sort();
        EXPECT_EQ(left, expected);
    }
}

} // namespace
