// The program's one queue of deferred work: steps run in the order posted, each in a turn of the
// event loop of its own, also those of different parts of the program and those posted while a
// step runs a nested loop; a step whose context is gone is dropped.
#include "base/TurnQueue.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Turns of the loop until the queue is empty; each step records the turn it ran in.
class Turns
{
public:
    std::function<void()> record(int id)
    {
        return [this, id] { ran.push_back({id, turn}); };
    }
    bool runUntilEmpty()
    {
        for (int i = 0; i < 10000 && TurnQueue::pending() > 0; ++i) {
            ++turn;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        return TurnQueue::pending() == 0;
    }

    struct Ran
    {
        int id;
        int turn;
    };
    std::vector<Ran> ran;
    int turn = 0;
};

TEST(TurnQueue, RunsStepsOfDifferentPartsInOrderEachInATurnOfItsOwn)
{
    QObject pins;
    QObject bar;
    Turns turns;
    TurnQueue::post(&pins, turns.record(1));
    TurnQueue::post(&bar, turns.record(2));
    TurnQueue::post(&pins, turns.record(3));
    // Nothing runs in the turn that posts.
    EXPECT_TRUE(turns.ran.empty());
    ASSERT_TRUE(turns.runUntilEmpty());
    ASSERT_EQ(turns.ran.size(), 3u);
    for (size_t i = 0; i < turns.ran.size(); ++i) {
        EXPECT_EQ(turns.ran[i].id, int(i) + 1);
        if (i > 0) {
            EXPECT_GT(turns.ran[i].turn, turns.ran[i - 1].turn) << "steps " << i << " and " << i + 1;
        }
    }
}

TEST(TurnQueue, AStepPostedByAStepComesAfterThoseAlreadyWaiting)
{
    QObject context;
    Turns turns;
    TurnQueue::post(&context, [&] {
        turns.record(1)();
        TurnQueue::post(&context, turns.record(3));
    });
    TurnQueue::post(&context, turns.record(2));
    ASSERT_TRUE(turns.runUntilEmpty());
    ASSERT_EQ(turns.ran.size(), 3u);
    EXPECT_EQ(turns.ran[0].id, 1);
    EXPECT_EQ(turns.ran[1].id, 2);
    EXPECT_EQ(turns.ran[2].id, 3);
}

TEST(TurnQueue, AStepOfAContextGoneIsDropped)
{
    auto gone = std::make_unique<QObject>();
    QObject stays;
    Turns turns;
    TurnQueue::post(gone.get(), turns.record(1));
    TurnQueue::post(&stays, turns.record(2));
    gone.reset();
    ASSERT_TRUE(turns.runUntilEmpty());
    ASSERT_EQ(turns.ran.size(), 1u);
    EXPECT_EQ(turns.ran[0].id, 2);
}

TEST(TurnQueue, NoStepRunsWhileAnotherRunsANestedLoop)
{
    QObject context;
    Turns turns;
    bool secondRanInside = false;
    TurnQueue::post(&context, [&] {
        TurnQueue::post(&context, turns.record(2));
        // A dialog's loop, say: the queue waits for this step to end.
        for (int i = 0; i < 50; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        secondRanInside = !turns.ran.empty();
        turns.record(1)();
    });
    ASSERT_TRUE(turns.runUntilEmpty());
    EXPECT_FALSE(secondRanInside);
    ASSERT_EQ(turns.ran.size(), 2u);
    EXPECT_EQ(turns.ran[0].id, 1);
    EXPECT_EQ(turns.ran[1].id, 2);
}

} // namespace
