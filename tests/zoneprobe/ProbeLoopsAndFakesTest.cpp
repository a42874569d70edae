// A probe's loop outlives the overlay that started it and reads the desktop's services until it
// ends: a test's fake desktop goes only once no loop reads it any more (a loop reading a fake
// already gone corrupted the heap of the overlay tests that ran after it).
#include "support/fakes/FakeDesktopModel.h"
#include "zoneprobe/ZoneProbeThreadWarp.h"

#include <QCoreApplication>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Static: the loop may still leave them while the desktop goes.
QSemaphore gEntered;
QSemaphore gGate;

// Its window list waits at a gate, which opens when the desktop goes: a loop stands inside it then.
class GatedDesktop : public velmo::test::FakeDesktopModel
{
public:
    ~GatedDesktop() override { gGate.release(); }
    QList<DesktopWindow> windows() override
    {
        gEntered.release();
        gGate.acquire();
        return FakeDesktopModel::windows();
    }
};

TEST(ProbeLoopsAndFakes, AFakeDesktopGoesOnlyOnceNoProbeLoopReadsIt)
{
    auto desktop = std::make_unique<GatedDesktop>();
    desktop->install();
    desktop->addWindow(5, QRect(0, 0, 100, 100));
    ZoneProbeParams params;
    params.area = QRect(0, 0, 200, 200);
    params.firstPoint = QPoint(10, 10);
    auto* probe = new ZoneProbeThreadWarp(params);
    ASSERT_TRUE(gEntered.tryAcquire(1, 10000)) << "the probe never read the desktop";
    // The overlay goes on without waiting, as a mode switch does.
    probe->StopAndDeleteLater();
    desktop.reset();
    EXPECT_TRUE(ZoneProbeThreadWarp::waitForRunningProbes(0))
        << "a probe's loop still ran after the fake desktop went";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

namespace {

// A probe made and let go at once, as an overlay closed right after a switch to window selection
// does: its loop counts from the moment the probe is made, before its thread has begun, so that
// a fake desktop waiting for the loops before it goes also waits for this one.
TEST(ProbeLoopsAndFakes, AProbeCountsAsRunningFromTheMomentItIsMade)
{
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    desktop.addWindow(5, QRect(0, 0, 100, 100));
    ZoneProbeParams params;
    params.area = QRect(0, 0, 200, 200);
    params.firstPoint = QPoint(10, 10);
    for (int round = 0; round < 20; ++round) {
        auto* probe = new ZoneProbeThreadWarp(params);
        EXPECT_FALSE(ZoneProbeThreadWarp::waitForRunningProbes(0)) << "round " << round;
        probe->StopAndDeleteLater();
        EXPECT_TRUE(ZoneProbeThreadWarp::waitForRunningProbes(10000));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
