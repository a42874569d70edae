// The program's private folders and files: a walk that never follows a link out of them, a tidy
// that removes only what it is asked to, and files made ready for writers that open them by name.
#include "platform/files/PrivateFiles.h"
#include "support/FileModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace PrivateFiles = velmo::platform::PrivateFiles;

namespace {

unsigned entryMode(const QString& path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

TEST(PrivateFiles, AWalkBringsATreeToThePrivateModesAndFollowsNoLink)
{
    QTemporaryDir dir;
    const QString inside = dir.filePath(QStringLiteral("data"));
    const QString outside = dir.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(velmo::test::writeFileWithMode(inside + QStringLiteral("/a.png"), "x", 0644));
    ASSERT_TRUE(velmo::test::writeFileWithMode(inside + QStringLiteral("/sub/b.meta"), "x", 0666));
    ASSERT_TRUE(velmo::test::writeFileWithMode(inside + QStringLiteral("/sub/deeper/c"), "x", 0755));
    ASSERT_TRUE(velmo::test::writeFileWithMode(outside + QStringLiteral("/shared.txt"), "x", 0644));
    ::chmod(QFile::encodeName(outside).constData(), 0755);
    ::chmod(QFile::encodeName(inside + QStringLiteral("/sub")).constData(), 0777);
    ASSERT_TRUE(
        QFile::link(outside + QStringLiteral("/shared.txt"), inside + QStringLiteral("/link-to-file")));
    ASSERT_TRUE(QFile::link(outside, inside + QStringLiteral("/link-to-folder")));

    PrivateFiles::Tidy tidy;
    ASSERT_TRUE(PrivateFiles::restrict(inside, &tidy));
    EXPECT_EQ(entryMode(inside), 0700u);
    EXPECT_EQ(entryMode(inside + QStringLiteral("/a.png")), 0600u);
    EXPECT_EQ(entryMode(inside + QStringLiteral("/sub")), 0700u);
    EXPECT_EQ(entryMode(inside + QStringLiteral("/sub/b.meta")), 0600u);
    EXPECT_EQ(entryMode(inside + QStringLiteral("/sub/deeper/c")), 0600u);
    EXPECT_TRUE(PrivateFiles::hasPrivateDefault(inside + QStringLiteral("/sub/deeper")));
    EXPECT_EQ(tidy.restricted, 6);
    // What the links name is no part of the program's data.
    EXPECT_EQ(entryMode(outside), 0755u);
    EXPECT_EQ(entryMode(outside + QStringLiteral("/shared.txt")), 0644u);
    EXPECT_FALSE(PrivateFiles::hasPrivateDefault(outside));
    EXPECT_FALSE(PrivateFiles::restrict(dir.filePath(QStringLiteral("missing"))));
}

TEST(PrivateFiles, TheTidyRemovesOnlyWhatItIsAskedTo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(velmo::test::writeFileWithMode(dir.filePath(QStringLiteral("keep.png")), "x", 0644));
    ASSERT_TRUE(velmo::test::writeFileWithMode(dir.filePath(QStringLiteral("sub/drop.tmp")), "x", 0644));
    ASSERT_TRUE(velmo::test::writeFileWithMode(dir.filePath(QStringLiteral("sub/keep.tmp.png")), "x", 0644));
    PrivateFiles::Tidy tidy;
    QStringList asked;
    tidy.isLeftover = [&](const QString& name) {
        asked << name;
        return name == QLatin1String("drop.tmp");
    };
    // A second walk over a folder that carries the private default still shows every name.
    for (int walk = 0; walk < 2; ++walk) {
        asked.clear();
        ASSERT_TRUE(velmo::test::writeFileWithMode(dir.filePath(QStringLiteral("sub/drop.tmp")), "x", 0644));
        ASSERT_TRUE(PrivateFiles::restrict(dir.path(), &tidy));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("sub/drop.tmp"))));
        asked.sort();
        EXPECT_EQ(asked, (QStringList{"drop.tmp", "keep.png", "keep.tmp.png"}));
    }
    EXPECT_EQ(tidy.removed, 2);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("keep.png"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sub/keep.tmp.png"))));
}

TEST(PrivateFiles, AFileMadeReadyForAWriterIsPrivateAndKeepsWhatItHeld)
{
    QTemporaryDir dir;
    const mode_t before = ::umask(0);
    const QString fresh = dir.filePath(QStringLiteral("fresh.data"));
    EXPECT_TRUE(PrivateFiles::ensureFile(fresh));
    EXPECT_EQ(entryMode(fresh), 0600u);
    EXPECT_EQ(QFileInfo(fresh).size(), 0);
    const QString old = dir.filePath(QStringLiteral("old.log"));
    ASSERT_TRUE(velmo::test::writeFileWithMode(old, "earlier lines\n", 0644));
    EXPECT_TRUE(PrivateFiles::ensureFile(old));
    EXPECT_EQ(entryMode(old), 0600u);
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier lines\n"));
    // A link is not opened through.
    const QString link = dir.filePath(QStringLiteral("link.log"));
    ASSERT_TRUE(QFile::link(old, link));
    ::chmod(QFile::encodeName(old).constData(), 0644);
    EXPECT_FALSE(PrivateFiles::ensureFile(link));
    EXPECT_EQ(entryMode(old), 0644u);
    ::umask(before);
}
