#pragma once

#include "SoakWorld.h"

#include <QElapsedTimer>
#include <QRect>
#include <QStringList>

#include <atomic>
#include <functional>
#include <random>

namespace soak {

class SoakProgram;

// The slots pins stand in, side by side on the screen, so that no pin covers another and the
// marks of one are never in the picture of the next.
QRect slotRect(int slot);
constexpr int kSlots = 12;

// One round: actions a user takes (pins made, moved, drawn on, closed; the setting turned; saves)
// until the kill, each confirmation noted in the world when the program shows it.
class SoakRound
{
public:
    SoakRound(SoakProgram& program, SoakWorld& world, std::mt19937& random, const QElapsedTimer& clock,
              int round);

    // Acts until the program is killed at `killAt` on the clock; the time it was killed.
    qint64 run(qint64 killAt);
    // What the round did, for the journal.
    QStringList steps() const { return mSteps; }

private:
    bool killed() const { return mKilledAt.load() >= 0; }
    // Waits for the condition; false when it did not come or the kill came first.
    bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
    int pick(int count);
    SoakPin* pickShownPin();
    void note(const QString& step);

    void makePin();
    void movePin();
    void drawOnPin();
    void closePin();
    void toggleSetting();
    void save();
    void clickAt(const QPoint& at);
    QRect standingAt(const SoakPin& pin) const;

    SoakProgram& mProgram;
    SoakWorld& mWorld;
    std::mt19937& mRandom;
    const QElapsedTimer& mClock;
    int mRound;
    // Set by the thread that kills at the round's moment, whatever the driver waits for then.
    std::atomic<qint64> mKilledAt{-1};
    std::atomic<bool> mEndedByItself{false};
    bool mIdle = false; // nothing more is done until the kill
    QStringList mSteps;
};

} // namespace soak
