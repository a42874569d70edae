// What an encoder may hold back on a busy machine: pictures in flight are bounded in number and
// in age, and the open fragment is due on disk a fixed time after its first written picture.
#include "platform/media/avcodec/JuxEncodeBacklog.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Steps: "accept T", "write", "drop", "flush"; then asks at `askAt`.
struct BacklogCase
{
    const char* name;
    int maxPictures;
    int maxAgeMs;
    QStringList steps;
    qint64 askAt;
    bool canAccept;
    qint64 flushDueAt;
};

} // namespace

TEST(EncodeBacklog, BoundsWhatIsHeldBackInPicturesAndTime)
{
    const BacklogCase cases[] = {
        {"idle takes a picture", 4, 250, {}, 0, true, -1},
        {"a young backlog takes more", 4, 250, {"accept 0", "accept 100"}, 200, true, -1},
        {"the oldest waits too long", 4, 250, {"accept 0", "accept 100"}, 250, false, -1},
        {"once it is written the next oldest counts", 4, 250, {"accept 0", "accept 100", "write"}, 300, true, 500},
        {"one picture waiting too long holds the next back", 4, 250, {"accept 0"}, 10000, false, -1},
        {"the count bounds as before", 2, 250, {"accept 0", "accept 1"}, 2, false, -1},
        {"no age bound", 4, 0, {"accept 0", "accept 1"}, 100000, true, -1},
        {"a dropped picture opens no fragment", 4, 250, {"accept 0", "drop"}, 1000, true, -1},
        {"the fragment dates from its first written picture", 4, 250,
         {"accept 0", "write", "accept 300", "write"}, 400, true, 500},
        {"a flush starts the next fragment with the next write", 4, 250,
         {"accept 0", "write", "flush", "accept 600", "write"}, 700, true, 1100},
        {"flushed and nothing written since", 4, 250, {"accept 0", "write", "flush"}, 700, true, -1},
    };
    for (const BacklogCase& c : cases) {
        SCOPED_TRACE(c.name);
        JuxEncodeBacklog backlog(c.maxPictures, c.maxAgeMs, 500);
        for (const QString& step : c.steps) {
            const QStringList w = step.split(' ');
            if (w[0] == "accept") {
                backlog.accepted(w[1].toLongLong());
            } else if (w[0] == "write" || w[0] == "drop") {
                backlog.finished(w[0] == "write");
            } else {
                backlog.flushed();
            }
        }
        EXPECT_EQ(backlog.canAccept(c.askAt), c.canAccept);
        EXPECT_EQ(backlog.flushDueAt(), c.flushDueAt);
    }
}

TEST(EncodeBacklog, FragmentsAreNotClosedByTimeWithoutABound)
{
    JuxEncodeBacklog backlog(4, 250, 0);
    backlog.accepted(0);
    backlog.finished(true);
    EXPECT_EQ(backlog.flushDueAt(), -1);
}
