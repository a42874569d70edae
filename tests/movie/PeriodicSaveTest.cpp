// When a file that a running recording rewrites is due again: after the interval since the last
// write (counted from the start before the first), later when writing it costs much.
#include "movie/record/PeriodicSave.h"

#include <gtest/gtest.h>

TEST(PeriodicSave, IsDueAfterItsIntervalOrTwentyTimesTheLastWritesCost)
{
    struct Case
    {
        const char* name;
        int intervalMs;
        qint64 restartAt; // -1: never started
        qint64 savedAt;   // -1: no write yet
        qint64 costMs;
        qint64 askAt;
        bool due;
    };
    const Case cases[] = {
        {"not started", 500, -1, -1, 0, 100000, false},
        {"before the interval", 500, 1000, -1, 0, 1499, false},
        {"at the interval", 500, 1000, -1, 0, 1500, true},
        {"counted from the last write", 500, 1000, 3000, 5, 3400, false},
        {"a cheap write keeps the interval", 500, 1000, 3000, 5, 3500, true},
        {"a costly write stretches it", 500, 1000, 3000, 100, 4999, false},
        {"to twenty times its cost", 500, 1000, 3000, 100, 5000, true},
        {"no interval: never by time", 0, 1000, -1, 0, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeriodicSave save(c.intervalMs);
        if (c.restartAt >= 0) {
            save.restart(c.restartAt);
        }
        if (c.savedAt >= 0) {
            save.saved(c.savedAt, c.costMs);
        }
        EXPECT_EQ(save.due(c.askAt), c.due);
    }
}
