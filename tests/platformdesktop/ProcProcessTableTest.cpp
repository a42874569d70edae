#include "platform/desktop/ProcProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::platform::ProcProcessTable;

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(ProcProcessTable, ReadsProgramsAndSkipsKernelThreads)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    // A program with its file, one whose file we may not see, a kernel thread, a non-process entry.
    for (const char* name : {"100", "200", "2", "self-ish"}) {
        ASSERT_TRUE(dir.mkdir(QLatin1String(name)));
    }
    writeFile(dir.filePath("100/cmdline"), QByteArray("editor\0--new\0", 13));
    writeFile(dir.filePath("100/comm"), "editor\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/editor (deleted)"), dir.filePath("100/exe")));
    writeFile(dir.filePath("200/cmdline"), QByteArray("sshd\0", 5));
    writeFile(dir.filePath("200/comm"), "sshd\n");
    writeFile(dir.filePath("2/cmdline"), QByteArray());
    writeFile(dir.filePath("2/comm"), "kthreadd\n");

    ProcProcessTable table(root.path());
    const auto list = table.snapshot();
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2);
    const auto& editor = list->at(0).pid == 100 ? list->at(0) : list->at(1);
    const auto& sshd = list->at(0).pid == 200 ? list->at(0) : list->at(1);
    EXPECT_EQ(editor.imagePath, QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(editor.name, QStringLiteral("editor"));
    EXPECT_GE(editor.ownerUid, 0);
    EXPECT_TRUE(sshd.imagePath.isEmpty());
    EXPECT_EQ(sshd.name, QStringLiteral("sshd"));
}

TEST(ProcProcessTable, MissingRootGivesNoList)
{
    ProcProcessTable table(QStringLiteral("/nonexistent/proc"));
    EXPECT_FALSE(table.snapshot().has_value());
}

TEST(ProcProcessTable, RealProcListsThisProcess)
{
    ProcProcessTable table;
    const auto list = table.snapshot();
    ASSERT_TRUE(list.has_value());
    const quint32 self = quint32(QCoreApplication::applicationPid());
    const auto it = std::find_if(list->begin(), list->end(), [self](const auto& e) { return e.pid == self; });
    ASSERT_NE(it, list->end());
    EXPECT_EQ(it->imagePath, QCoreApplication::applicationFilePath());
}
