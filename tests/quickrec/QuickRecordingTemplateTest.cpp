// The "Quick Recording" template always names an MP4: its own "mp4" extension in any case is
// kept, another one replaced, a missing one added; dots in folders, date formats and variables
// are not extensions; a template that expands still expands, to an MP4, one that does not still
// fails (the caller then asks with the save dialog).
#include "recording/QuickRecordingTemplate.h"

#include "utils/FormattedPath.h"

#include <gtest/gtest.h>

namespace {

TEST(QuickRecordingTemplate, TheFileNameEndsInMp4)
{
    struct Case
    {
        const char* pattern;
        const char* path;
    };
    const Case cases[] = {
        {"/home/u/Videos/Velmo_$yyyy-MM-dd_HH-mm-ss$.mp4", "/home/u/Videos/Velmo_$yyyy-MM-dd_HH-mm-ss$.mp4"},
        {"/home/u/Videos/clip.MP4", "/home/u/Videos/clip.MP4"},
        {"/home/u/Videos/clip.Mp4", "/home/u/Videos/clip.Mp4"},
        {"/home/u/Videos/clip.mov", "/home/u/Videos/clip.mp4"},
        {"/home/u/Videos/clip.tar.gz", "/home/u/Videos/clip.tar.mp4"},
        {"/home/u/Videos/clip", "/home/u/Videos/clip.mp4"},
        {"/home/u/Videos/clip.", "/home/u/Videos/clip.mp4"},
        {"/home/u/my.videos/clip", "/home/u/my.videos/clip.mp4"},
        {"/home/u/Videos/.hidden", "/home/u/Videos/.hidden.mp4"},
        {"/home/u/Videos/Velmo_$yyyy.MM.dd$", "/home/u/Videos/Velmo_$yyyy.MM.dd$.mp4"},
        {"/home/u/Videos/Velmo_%user.name%", "/home/u/Videos/Velmo_%user.name%.mp4"},
        {"/home/u/Videos/Velmo_$HH.mm$.webm", "/home/u/Videos/Velmo_$HH.mm$.mp4"},
        {"  /home/u/Videos/clip.gif \t", "/home/u/Videos/clip.mp4"},
        {"C:\\Users\\u\\Videos\\clip.avi", "C:\\Users\\u\\Videos\\clip.mp4"},
        {"clip.mkv", "clip.mp4"},
        {"", ""},
        {"   ", ""},
        {"/home/u/Videos/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuickRecordingTemplate::enforceMp4(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.path))
            << c.pattern;
    }
}

TEST(QuickRecordingTemplate, ExpansionStillSucceedsOrFailsAsBefore)
{
    struct Case
    {
        const char* pattern;
        bool expands;
    };
    const Case cases[] = {
        {"/tmp/v/Velmo_$yyyy-MM-dd_HH-mm-ss$", true},
        {"/tmp/v/Velmo_$yyyy.MM.dd$.MOV", true},
        {"/tmp/v/Velmo_%USERNAME%", true},
        {"/tmp/v/100$$.off", true},
        {"/tmp/v/Velmo_$yyyy.mov", false},
        {"/tmp/v/Velmo_%USERNAME.webm", false},
        {"/tmp/v/Velmo_%nosuchname%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        QString before;
        parseFormattedPath(QString::fromUtf8(c.pattern), nullptr, &before);
        ASSERT_EQ(before.isEmpty(), c.expands) << qPrintable(before);
        QString error;
        const QString path =
            parseFormattedPath(QuickRecordingTemplate::enforceMp4(QString::fromUtf8(c.pattern)), nullptr, &error);
        EXPECT_EQ(error.isEmpty(), c.expands) << qPrintable(error);
        if (c.expands) {
            EXPECT_TRUE(path.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive)) << qPrintable(path);
        }
    }
}

} // namespace
