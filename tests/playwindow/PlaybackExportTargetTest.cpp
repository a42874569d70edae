#include "recording/PlaybackExportTarget.h"

#include <gtest/gtest.h>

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
