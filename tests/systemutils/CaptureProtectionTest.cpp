#include "systemutils/ScreenCaptureProtection.h"

#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using velmo::test::LogCapture;
using Guard = ScreenCaptureProtection;

namespace {

// A guard on a clock the test moves by hand.
struct ClockedGuard
{
    qint64 now = 1000;
    Guard guard{[this] { return now; }};
    QSignalSpy interrupted{&guard, &Guard::sigCaptureInterrupted};
};

} // namespace

TEST(CaptureGuard, OneOperationAtATime)
{
    ClockedGuard g;
    EXPECT_TRUE(g.guard.tryBegin(Guard::Capture, "first"));
    EXPECT_FALSE(g.guard.tryBegin(Guard::Capture, "second"));
    EXPECT_FALSE(g.guard.tryBegin(Guard::PermissionCheck, "second"));
    EXPECT_TRUE(g.guard.isAvailable()) << "an operation in progress does not make the screen unavailable";
    g.guard.finish(true);
    EXPECT_TRUE(g.guard.tryBegin(Guard::Capture, "third"));
}

TEST(CaptureGuard, SlowOrFailedCallsPauseScreenAccess)
{
    struct Case
    {
        const char* name;
        qint64 duration;
        bool success;
        bool pauses;
    };
    const Case cases[] = {
        {"quick success", 10, true, false},
        {"success just under the limit", 1999, true, false},
        {"success at the limit is slow", 2000, true, true},
        {"quick failure", 10, false, true},
        {"slow failure", 3000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockedGuard g;
        LogCapture log;
        ASSERT_TRUE(g.guard.tryBegin(Guard::PermissionCheck, "probe"));
        g.now += c.duration;
        g.guard.finish(c.success);
        EXPECT_EQ(g.interrupted.count(), c.pauses ? 1 : 0);
        if (!c.pauses) {
            EXPECT_TRUE(g.guard.isAvailable());
            EXPECT_TRUE(log.contains(
                QStringLiteral("Permission check finished source= probe elapsedMs= %1").arg(c.duration)));
            continue;
        }
        EXPECT_EQ(
            log.lines(QtWarningMsg).value(0),
            QStringLiteral("[ScreenCaptureProtection::finish] Screen access suspended after failed or slow "
                           "call source= probe success= %1 elapsedMs= %2")
                .arg(c.success ? QStringLiteral("true") : QStringLiteral("false"))
                .arg(c.duration));
        // 5000 ms from the end of the call.
        g.now += 4999;
        EXPECT_FALSE(g.guard.isAvailable());
        EXPECT_FALSE(g.guard.tryBegin(Guard::Capture, "blocked"));
        g.now += 1;
        EXPECT_TRUE(g.guard.isAvailable());
        EXPECT_TRUE(g.guard.tryBegin(Guard::Capture, "again"));
    }
}

TEST(CaptureGuard, ResumingPausesTwoSeconds)
{
    ClockedGuard g;
    LogCapture log;
    g.guard.setSuspended(Guard::SessionLocked, true);
    EXPECT_EQ(g.interrupted.count(), 1);
    EXPECT_FALSE(g.guard.tryBegin(Guard::Capture, "locked"));

    g.guard.setSuspended(Guard::DisplayAsleep, true);
    EXPECT_EQ(g.interrupted.count(), 1) << "a second reason is logged but does not interrupt again";
    EXPECT_EQ(log.count(QStringLiteral("Session state changed reasons=")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("Session state changed reasons= 5")));

    g.guard.setSuspended(Guard::DisplayAsleep, true);
    EXPECT_EQ(log.count(QStringLiteral("Session state changed")), 2) << "an unchanged set logs nothing";

    g.guard.setSuspended(Guard::SessionLocked, false);
    g.now += 5000;
    EXPECT_FALSE(g.guard.isAvailable()) << "one reason is still set";
    g.guard.setSuspended(Guard::DisplayAsleep, false);
    EXPECT_TRUE(log.contains(QStringLiteral("Session state changed reasons= 0")));
    g.now += 1999;
    EXPECT_FALSE(g.guard.isAvailable());
    g.now += 1;
    EXPECT_TRUE(g.guard.isAvailable());
    EXPECT_EQ(g.interrupted.count(), 1);
}

TEST(CaptureGuard, ResumingKeepsALongerFailurePause)
{
    ClockedGuard g;
    ASSERT_TRUE(g.guard.tryBegin(Guard::Capture, "shot"));
    g.guard.finish(false); // blocked for 5000 ms
    g.guard.setSuspended(Guard::SessionLocked, true);
    g.guard.setSuspended(Guard::SessionLocked, false); // would be 2000 ms alone
    g.now += 4000;
    EXPECT_FALSE(g.guard.isAvailable());
    g.now += 1000;
    EXPECT_TRUE(g.guard.isAvailable());
}

TEST(CaptureGuard, OperationRunningWhenSuspendedFinishesAsUsual)
{
    ClockedGuard g;
    ASSERT_TRUE(g.guard.tryBegin(Guard::Capture, "shot"));
    g.guard.setSuspended(Guard::SessionDisconnected, true);
    g.now += 5;
    g.guard.finish(true);
    EXPECT_EQ(g.interrupted.count(), 1);
    g.guard.setSuspended(Guard::SessionDisconnected, false);
    g.now += 2000;
    EXPECT_TRUE(g.guard.tryBegin(Guard::Capture, "after"));
}

TEST(CaptureGuard, CaptureStartsAreLoggedOncePerMinute)
{
    ClockedGuard g;
    LogCapture log;
    // A capture every 100 ms for two minutes and a bit.
    for (int i = 0; i <= 1205; ++i) {
        ASSERT_TRUE(g.guard.tryBegin(Guard::Capture, "stream"));
        g.now += 10;
        g.guard.finish(true);
        g.now += 90;
    }
    EXPECT_EQ(log.count(QStringLiteral("[ScreenCaptureProtection::tryBegin] Capture started source= stream")),
              3);
    EXPECT_EQ(log.count(QStringLiteral("[ScreenCaptureProtection::finish] Capture finished source= stream "
                                       "elapsedMs= 10")),
              3);

    // Permission checks log every start and every finish.
    log.clear();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.guard.tryBegin(Guard::PermissionCheck, "check"));
        g.guard.finish(true);
    }
    EXPECT_EQ(log.count(QStringLiteral("Permission check started source= check")), 3);
    EXPECT_EQ(log.count(QStringLiteral("Permission check finished source= check elapsedMs= 0")), 3);
}

TEST(CaptureGuard, OtherKindsLogLikeCapturesWithoutMovingTheLogWindow)
{
    ClockedGuard g;
    LogCapture log;
    const auto other = static_cast<Guard::Operation>(7);
    ASSERT_TRUE(g.guard.tryBegin(other, "other"));
    g.guard.finish(true);
    ASSERT_TRUE(g.guard.tryBegin(Guard::Capture, "capture"));
    g.guard.finish(true);
    ASSERT_TRUE(g.guard.tryBegin(other, "other"));
    g.guard.finish(true);
    EXPECT_EQ(log.count(QStringLiteral("Capture started source= other")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Capture started source= capture")), 1);
}

TEST(CaptureGuard, FinishWithoutBeginDoesNothing)
{
    ClockedGuard g;
    LogCapture log;
    g.guard.finish(false);
    EXPECT_TRUE(log.lines().isEmpty());
    EXPECT_EQ(g.interrupted.count(), 0);
    EXPECT_TRUE(g.guard.isAvailable());
}

TEST(CaptureGuard, SlotMayCallBackIntoTheGuard)
{
    ClockedGuard g;
    bool availableInSlot = true;
    QObject::connect(&g.guard, &Guard::sigCaptureInterrupted,
                     [&] { availableInSlot = g.guard.isAvailable(); });
    ASSERT_TRUE(g.guard.tryBegin(Guard::Capture, "shot"));
    g.guard.finish(false);
    EXPECT_FALSE(availableInSlot);
}

TEST(CaptureGuard, ThreadsNeverRunTwoOperationsAtOnce)
{
    Guard guard; // real clock: every call here is far quicker than the slow limit
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                if (guard.tryBegin(Guard::Capture, "worker")) {
                    if (running.fetch_add(1) != 0) {
                        ++overlaps;
                    }
                    running.fetch_sub(1);
                    ++done;
                    guard.finish(true);
                }
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_GT(done.load(), 0);
}

TEST(CaptureGuard, InstanceIsOneProcessWideGuard)
{
    EXPECT_EQ(Guard::instance(), Guard::instance());
    EXPECT_EQ(Guard::instance()->parent(), nullptr);
}
