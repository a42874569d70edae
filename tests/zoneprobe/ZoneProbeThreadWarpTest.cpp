// The probe worker: request coalescing, order of mixed requests, the first rectangle, timing
// reports, and bounded waits when the probe hangs in another program.
#include "ProbeDesktop.h"

#include "support/LogCapture.h"
#include "zoneprobe/ProbeWorkerCore.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Holds the worker inside a hit test until released (or 5 s at most).
struct Gate
{
    std::atomic<bool> closed{false};
    std::atomic<int> waiting{0};

    void pass()
    {
        ++waiting;
        QElapsedTimer t;
        t.start();
        while (closed && t.elapsed() < 5000) {
            QThread::msleep(1);
        }
        --waiting;
    }
};

class ZoneProbeThreadWarpTest : public ProbeDesktop
{
protected:
    void SetUp() override
    {
        ProbeDesktop::SetUp();
        addWindow(1, QRect(0, 0, 400, 400));
        addRoot(1, QStringLiteral("/root"), QRect(0, 0, 400, 400));
        a11y.addChild(QStringLiteral("/root"), QStringLiteral("/a"), QRect(0, 0, 100, 100));
        a11y.addChild(QStringLiteral("/root"), QStringLiteral("/b"), QRect(200, 200, 100, 100));
        gate = std::make_shared<Gate>();
        auto g = gate;
        a11y.onHitTest = [g] { g->pass(); };
    }

    void TearDown() override
    {
        gate->closed = false;
        ProbeDesktop::TearDown();
    }

    static ZoneProbeParams params(QPoint first)
    {
        ZoneProbeParams p;
        p.area = QRect(0, 0, 1000, 800);
        p.firstPoint = first;
        return p;
    }

    std::shared_ptr<Gate> gate;
};

qulonglong sequenceOf(const QList<QVariant>& signal)
{
    return signal.at(2).toULongLong();
}

} // namespace

TEST_F(ZoneProbeThreadWarpTest, OnlyTheNewestOfARunOfRequestsIsServed)
{
    gate->closed = true;
    ZoneProbeThreadWarp worker(params(QPoint(10, 10)));
    QSignalSpy spy(&worker, &ZoneProbeThreadWarp::sigNewRectDetected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000)); // busy with the first
    worker.AsyncGetWinRectByPoint(QPoint(50, 50));
    worker.AsyncGetWinRectByPoint(QPoint(60, 60));
    worker.AsyncGetWinRectByPoint(QPoint(250, 250));
    gate->closed = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() >= 2; }, 3000));
    QTest::qWait(50);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(sequenceOf(spy.at(0)), 1u);
    EXPECT_EQ(sequenceOf(spy.at(1)), 4u);
    EXPECT_EQ(spy.at(1).at(0).toRect(), QRect(200, 200, 100, 100));
    EXPECT_EQ(spy.at(1).at(1).toPoint(), QPoint(250, 250));
}

// The loop runs beside the probe's owner: its answers reach the owner's thread, receivers that
// take them directly included, never the loop's thread.
TEST_F(ZoneProbeThreadWarpTest, AnswersArriveOnTheThreadTheProbeLivesIn)
{
    ZoneProbeThreadWarp worker(params(QPoint(10, 10)));
    QList<QThread*> threads;
    QObject::connect(
        &worker, &ZoneProbeThreadWarp::sigNewRectDetected, &worker,
        [&threads](QRect, QPoint, qulonglong, qlonglong, qlonglong, qlonglong) { threads << QThread::currentThread(); },
        Qt::DirectConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !threads.isEmpty(); }, 3000));
    worker.AsyncGetWinRectByPoint(QPoint(250, 250));
    ASSERT_TRUE(QTest::qWaitFor([&] { return threads.size() == 2; }, 3000));
    for (QThread* thread : threads) {
        EXPECT_EQ(thread, worker.thread());
    }
}

// The screens and the active window are the GUI thread's to read: a probe takes them when it is
// made and answers from them, whatever the screens became since.
TEST_F(ZoneProbeThreadWarpTest, TheScreensAreThoseOfWhenTheProbeWasMade)
{
    ZoneProbeThreadWarp worker(params(QPoint(900, 700)));
    setProbeScreensForTest(QList<ProbeScreen>{{QRect(0, 0, 500, 500), QRect(0, 0, 500, 500)}});
    EXPECT_EQ(worker.SyncGetWinRectByPoint(QPoint(900, 700)), screenArea());
}

TEST_F(ZoneProbeThreadWarpTest, RequestsOfOtherKindsInBetweenAreAllServedInOrder)
{
    gate->closed = true;
    ZoneProbeThreadWarp worker(params(QPoint(10, 10)));
    QSignalSpy spy(&worker, &ZoneProbeThreadWarp::sigNewRectDetected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000));
    worker.AsyncGetWinRectByPoint(QPoint(250, 250));
    worker.setIsOnlyWindow(true);
    worker.AsyncGetWinRectByPoint(QPoint(260, 260));
    gate->closed = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() >= 3; }, 3000));
    EXPECT_EQ(spy.at(1).at(0).toRect(), QRect(200, 200, 100, 100));
    EXPECT_EQ(spy.at(2).at(0).toRect(), QRect(0, 0, 400, 400)); // windows only by then
    EXPECT_EQ(sequenceOf(spy.at(2)), 4u);
}

TEST_F(ZoneProbeThreadWarpTest, FirstRectangleAndTimings)
{
    gate->closed = true;
    ZoneProbeThreadWarp worker(params(QPoint(10, 10)));
    QSignalSpy spy(&worker, &ZoneProbeThreadWarp::sigNewRectDetected);
    QRect first;
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000));
    EXPECT_FALSE(worker.getFirstRect(&first));
    QThread::msleep(30);
    gate->closed = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.getFirstRect(&first); }, 3000));
    EXPECT_EQ(first, QRect(0, 0, 100, 100));
    EXPECT_FALSE(worker.getFirstRect(nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == 1; }, 3000));
    const qlonglong queueWait = spy.at(0).at(3).toLongLong();
    const qlonglong detection = spy.at(0).at(4).toLongLong();
    const qlonglong total = spy.at(0).at(5).toLongLong();
    EXPECT_GE(detection, 25);
    EXPECT_GE(queueWait, 0);
    EXPECT_GE(total, detection);

    // Later answers do not replace the first rectangle.
    worker.AsyncGetWinRectByPoint(QPoint(250, 250));
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == 2; }, 3000));
    ASSERT_TRUE(worker.getFirstRect(&first));
    EXPECT_EQ(first, QRect(0, 0, 100, 100));
}

TEST_F(ZoneProbeThreadWarpTest, SynchronousCallsAnswerAfterTheRequestsBeforeThem)
{
    ZoneProbeThreadWarp worker(params(QPoint(10, 10)));
    QSignalSpy spy(&worker, &ZoneProbeThreadWarp::sigNewRectDetected);
    worker.AsyncGetWinRectByPoint(QPoint(250, 250));
    EXPECT_EQ(worker.SyncGetWinRectByPoint(QPoint(20, 20)), QRect(0, 0, 100, 100));
    EXPECT_EQ(worker.GetWinTitle(QPoint(20, 20)), QStringLiteral("Window 1"));
    EXPECT_EQ(worker.GetWinProcessName(QPoint(900, 700)), QString());
    // The asynchronous request before them has been answered by now: its answer waits for the
    // next turn of this thread's loop.
    QCoreApplication::sendPostedEvents(&worker);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(1).toPoint(), QPoint(250, 250));
}

TEST_F(ZoneProbeThreadWarpTest, SynchronousCallsGiveUpAfterOneSecondWhenTheProbeHangs)
{
    gate->closed = true;
    ZoneProbeThreadWarp worker(params(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(worker.SyncGetWinRectByPoint(QPoint(20, 20)).isNull());
    EXPECT_GE(t.elapsed(), 900);
    EXPECT_LT(t.elapsed(), 2000);
    t.restart();
    EXPECT_TRUE(worker.GetWinTitle(QPoint(20, 20)).isEmpty());
    EXPECT_LT(t.elapsed(), 2000);
    gate->closed = false;
    // The worker goes on serving once the other program answers again; that program was too
    // slow, so its window is probed through its child windows from now on.
    EXPECT_EQ(worker.SyncGetWinRectByPoint(QPoint(20, 20)), QRect(0, 0, 400, 400));
}

TEST_F(ZoneProbeThreadWarpTest, DestroyingAWorkerStuckInAProbeEndsWithinOneSecond)
{
    gate->closed = true;
    velmo::test::LogCapture log;
    auto* worker = new ZoneProbeThreadWarp(params(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000));
    QElapsedTimer t;
    t.start();
    delete worker;
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "[ZoneProbeThreadWarp::~ZoneProbeThreadWarp] Thread did not exit, possible deadlock")));
    // The abandoned probe ends by itself once its call returns.
    gate->closed = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return log.contains(QStringLiteral("[ProbeWorkerCore::loop] Thread exiting")); }, 3000));
}

TEST_F(ZoneProbeThreadWarpTest, StopAndDeleteLaterDeletesOnceTheThreadEnded)
{
    QPointer<ZoneProbeThreadWarp> worker = new ZoneProbeThreadWarp(params(QPoint(10, 10)));
    QSignalSpy spy(worker.data(), &ZoneProbeThreadWarp::sigNewRectDetected);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.size() == 1; }, 3000));
    worker->StopAndDeleteLater();
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isNull(); }, 3000));
}

TEST_F(ZoneProbeThreadWarpTest, StopAndDeleteLaterLeavesAStuckLoopWithoutWaiting)
{
    gate->closed = true;
    velmo::test::LogCapture log;
    QPointer<ZoneProbeThreadWarp> worker = new ZoneProbeThreadWarp(params(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000));
    QElapsedTimer t;
    t.start();
    worker->StopAndDeleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(worker.isNull());
    EXPECT_LT(t.elapsed(), ZoneProbeThreadWarp::kWaitLimitMs / 2);
    EXPECT_FALSE(log.contains(QStringLiteral("Thread did not exit")));
    gate->closed = false;
    EXPECT_TRUE(ZoneProbeThreadWarp::waitForRunningProbes(5000));
}

TEST_F(ZoneProbeThreadWarpTest, AProbeLeftRunningByItsOwnerIsAwaitedAtQuit)
{
    // The overlay gives up its worker without waiting; the probe may still be inside another
    // program's call when the application goes, and must end before the program's statics do.
    gate->closed = true;
    velmo::test::LogCapture log;
    QPointer<ZoneProbeThreadWarp> worker = new ZoneProbeThreadWarp(params(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate->waiting > 0; }, 3000));
    worker->StopAndDeleteLater();
    EXPECT_FALSE(ProbeWorkerCore::waitForRunningLoops(100));
    std::thread opener([g = gate] {
        QThread::msleep(300);
        g->closed = false;
    });
    EXPECT_TRUE(ProbeWorkerCore::waitForRunningLoops(5000));
    opener.join();
    EXPECT_TRUE(log.contains(QStringLiteral("[ProbeWorkerCore::loop] Thread exiting")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return worker.isNull(); }, 3000));
}
