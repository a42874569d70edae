// libx264's slice threads while recording follow the pictures, not the cores: every extra slice
// thread costs wake-ups and hand-overs on each picture (five slices on five cores cost about 7 %
// more processor than two for a full-HD screen at 30 fps), too few fall behind at 60 fps.
#include "platform/media/avcodec/JuxLiveEncoderThreads.h"

#include <gtest/gtest.h>

TEST(LiveEncoderThreads, OnePerFullHdPictureAtFifteenASecondWithinTheCores)
{
    struct Case
    {
        QSize size;
        int fps;
        int cores;
        int threads;
    };
    const Case cases[] = {
        {{1920, 1080}, 30, 5, 2}, {{1920, 1080}, 30, 15, 2}, {{1920, 1080}, 60, 8, 4},
        {{1920, 1080}, 24, 8, 2}, {{1920, 1080}, 15, 8, 1},  {{1280, 720}, 30, 8, 1},
        {{3840, 2160}, 30, 4, 4}, {{3840, 2160}, 30, 16, 8}, {{1920, 1080}, 60, 1, 1},
        {{1920, 1080}, 30, 0, 1}, {{0, 0}, 30, 8, 1},        {{1, 1}, 1, 8, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JuxLiveEncoderThreads::forPictures(c.size, c.fps, c.cores), c.threads)
            << c.size.width() << "x" << c.size.height() << " at " << c.fps << " on " << c.cores;
    }
}

TEST(LiveEncoderThreads, TheUsableCoresAreThoseOfTheAffinity)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(JuxLiveEncoderThreads::usableCores(), CPU_COUNT(&set));
}
