#include "recording/PlaybackExportTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(PlaybackExportTarget, OnlyTheFileNamesSuffixIsReplaced)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/u/Videos/clip.png", "/home/u/Videos/clip.mp4"},
        {"/home/u/my.videos/clip", "/home/u/my.videos/clip.mp4"},
        {"/home/u/my.videos/clip.tar.png", "/home/u/my.videos/clip.tar.mp4"},
        {"/home/u/Videos/.hidden", "/home/u/Videos/.hidden.mp4"},
        {"clip", "clip.mp4"},
        {"Velmo_$yyyy-MM-dd$.png", "Velmo_$yyyy-MM-dd$.mp4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaybackExportTarget::withFileSuffix(QString::fromUtf8(c.path), QStringLiteral("mp4")),
                  QString::fromUtf8(c.expected))
            << c.path;
    }
}

TEST(PlaybackExportTarget, FormatsAndQualitiesMapAsOffered)
{
    struct Case
    {
        int format;
        const char* suffix;
        const char* filter;
        const char* event;
    };
    const Case cases[] = {
        {0, "mp4", "MP4 (*.mp4)", "MP4"},    {1, "gif", "GIF (*.gif)", "GIF"},
        {3, "webp", "WEBP (*.webp)", "WEBP"}, {2, "mp4", "MP4 (*.mp4)", "Unknown"},
        {7, "mp4", "MP4 (*.mp4)", "Unknown"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaybackExportTarget::formatSuffix(c.format), QString::fromLatin1(c.suffix)) << c.format;
        EXPECT_EQ(PlaybackExportTarget::dialogFilter(c.format), QString::fromLatin1(c.filter)) << c.format;
        EXPECT_EQ(PlaybackExportTarget::eventName(c.format), QString::fromLatin1(c.event)) << c.format;
    }
    const std::pair<int, int> qualities[] = {{0, 0}, {1, 55}, {2, 100}, {-1, 55}, {3, 55}};
    for (const auto& [level, value] : qualities) {
        EXPECT_EQ(PlaybackExportTarget::qualityValue(level), value) << level;
    }
}

TEST(PlaybackExportTarget, AFinishedFileReplacesTheTargetAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("clip.gif"));
    ASSERT_TRUE(writeAll(target, "old"));
    const QString staging = PlaybackExportTarget::reserveSibling(target);
    ASSERT_FALSE(staging.isEmpty());
    EXPECT_EQ(QFileInfo(staging).absolutePath(), QFileInfo(target).absolutePath());
    EXPECT_EQ(QFileInfo(staging).suffix(), QStringLiteral("gif"));
    EXPECT_NE(staging, target);
    ASSERT_TRUE(writeAll(staging, "new"));
    EXPECT_TRUE(PlaybackExportTarget::replaceWith(staging, target));
    EXPECT_EQ(readAll(target), QByteArray("new"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("clip.gif")});
}

TEST(PlaybackExportTarget, AFailedMoveKeepsTheTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(writeAll(target, "old"));
    EXPECT_FALSE(PlaybackExportTarget::replaceWith(dir.filePath(QStringLiteral("missing.mp4")), target));
    EXPECT_EQ(readAll(target), QByteArray("old"));
    // A folder that cannot take a file gives no place to write.
    EXPECT_TRUE(PlaybackExportTarget::reserveSibling(dir.filePath(QStringLiteral("none/clip.mp4"))).isEmpty());
}
