#include "longshot/LongShotSavePath.h"
#include "longshot/LongShotWheelPacer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(LongShotWheelPacing, StepGrowsWithTheViewLength)
{
    const struct
    {
        int length;
        int units;
    } cases[] = {{0, 25}, {299, 25}, {300, 35}, {499, 35}, {500, 45}, {700, 55}, {899, 55}, {900, 65}, {4000, 65}};
    for (const auto& c : cases) {
        EXPECT_EQ(LongShotWheelPacer::unitsForViewLength(c.length), c.units) << c.length;
    }
}

// X11 wheels turn in whole notches: the units of the ticks add up instead of each tick rounding
// up to a notch, which would scroll five times too fast.
TEST(LongShotWheelPacing, WholeNotchesOnlyOnceTheyHaveBuiltUp)
{
    LongShotWheelPacer pacer;
    QList<int> ticksWithNotch;
    int notches = 0;
    for (int tick = 1; tick <= 24; ++tick) {
        const int n = pacer.addUnits(25);
        notches += n;
        if (n > 0) {
            ticksWithNotch << tick;
        }
    }
    EXPECT_EQ(notches, 5); // 600 units
    EXPECT_EQ(ticksWithNotch, (QList<int>{5, 10, 15, 20, 24}));
    EXPECT_EQ(pacer.addUnits(0), 0);
    EXPECT_EQ(pacer.addUnits(-50), 0);
}

TEST(LongShotSaveNames, SuffixFollowsWhatTheFormatCanHold)
{
    const struct
    {
        const char* path;
        int length;
        const char* expected;
    } cases[] = {
        {"/tmp/a/shot.png", 2000000, "/tmp/a/shot.png"},
        {"/tmp/a/shot.jpg", 65000, "/tmp/a/shot.jpg"},
        {"/tmp/a/shot.JPEG", 65000, "/tmp/a/shot.JPEG"},
        {"/tmp/a/shot.jpg", 65001, "/tmp/a/shot.png"},
        {"/tmp/a/shot.bmp", 30000, "/tmp/a/shot.png"},
        {"/tmp/a/shot.v2.webp", 30000, "/tmp/a/shot.v2.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LongShotSavePath::fitSuffix(QString::fromLatin1(c.path), c.length, false),
                  QString::fromLatin1(c.expected))
            << c.path << " " << c.length;
    }
}

TEST(LongShotSaveNames, RenamedFileDoesNotReplaceAnExistingOne)
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("shot.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const QString renamed = LongShotSavePath::fitSuffix(dir.filePath(QStringLiteral("shot.jpg")), 70000, true);
    EXPECT_EQ(renamed, dir.filePath(QStringLiteral("shot_1.png")));
}

TEST(LongShotSaveNames, ChosenJpegBeyondItsLimitIsRefusedWithAReason)
{
    QString reason;
    EXPECT_TRUE(LongShotSavePath::canWrite(QStringLiteral("/x/a.jpg"), 65000, &reason));
    EXPECT_FALSE(LongShotSavePath::canWrite(QStringLiteral("/x/a.jpg"), 65001, &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(LongShotSavePath::canWrite(QStringLiteral("/x/a.gif"), 100, &reason));
    EXPECT_TRUE(LongShotSavePath::canWrite(QStringLiteral("/x/a.PNG"), 2000000, &reason));
}
