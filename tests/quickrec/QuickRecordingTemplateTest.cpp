// The "Quick Recording" template always names an MP4: its own "mp4" extension in any case is
// kept, another one replaced, a missing one added; dots in folders, date formats and variables
// are not extensions.
#include "recording/QuickRecordingTemplate.h"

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

} // namespace
