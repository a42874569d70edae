// The controller alone: which reasons hide the bar and what brings it back, what a click on the
// ball or a button triggers and records, and the move from toolbar back to ball.
#include "DesktopBarTestSupport.h"

#include "desktopbar/DesktopBarLocalStore.h"
#include "desktopbar/JuxDesktopBar.h"
#include "stat/JuxTrack.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace DesktopBarControllerTest {

using namespace desktopbartest;

// Usage events as the tracker delivers them, for the fixture's life.
class EventLog
{
public:
    EventLog()
    {
        m_sink = JuxTrack::instance()->addSink([this](const JuxTrackRecord& record) {
            QMutexLocker lock(&m_mutex);
            m_records.append(record);
        });
    }
    ~EventLog() { JuxTrack::instance()->removeSink(m_sink); }
    QList<JuxTrackRecord> records()
    {
        JuxTrack::instance()->waitForDelivery(5000);
        QMutexLocker lock(&m_mutex);
        return m_records;
    }

private:
    int m_sink = 0;
    QMutex m_mutex;
    QList<JuxTrackRecord> m_records;
};

class BarController : public ::testing::Test
{
protected:
    static DesktopBarConfig configOf(const QStringList& keys, bool hideOnFullscreen, bool hideOnScreenshot)
    {
        DesktopBarConfig config;
        config.actions = catalogue(keys);
        config.alwaysShowKeys = keys.join(QLatin1Char(','));
        config.hideOnFullscreen = hideOnFullscreen;
        config.hideOnScreenshot = hideOnScreenshot;
        return config;
    }
    JuxDesktopBar* create(const QStringList& keys, bool hideOnFullscreen = true, bool hideOnScreenshot = true)
    {
        return JuxDesktopBar::create(configOf(keys, hideOnFullscreen, hideOnScreenshot));
    }
    JuxDesktopBar* createInTurns(const QStringList& keys)
    {
        return JuxDesktopBar::createInTurns(configOf(keys, true, true));
    }
    // Turns of the loop until the bar built in turns is done (or gone); false when it is not.
    static bool waitUntilBuilt()
    {
        QElapsedTimer timer;
        timer.start();
        while (JuxDesktopBar::instance() && !JuxDesktopBar::instance()->isBuilt() &&
               timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return JuxDesktopBar::instance() && JuxDesktopBar::instance()->isBuilt();
    }
    void TearDown() override
    {
        JuxDesktopBar::destroyInstance();
        JuxDesktopBar::setFullscreenProbe({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ScopedLocalStore m_store;
};

// A step on a bar with both hide switches on, and whether the ball shows afterwards.
struct HideStep
{
    enum Op
    {
        ProbeCovered,
        ProbeClear,
        ShotStarted,
        ShotFinished,
        FullscreenSwitchOff,
    } op;
    bool ballVisible;
};

struct HideCase
{
    const char* what;
    QList<HideStep> steps;
};

class BarHiding : public BarController, public ::testing::WithParamInterface<HideCase>
{
};

TEST_P(BarHiding, TheBallShowsOnlyWhileNoReasonHolds)
{
    bool covered = false;
    JuxDesktopBar::setFullscreenProbe([&covered](const QRect&) { return covered; });
    JuxDesktopBar* bar = create({QStringLiteral("screenshot")});
    ASSERT_TRUE(bar->ball()->isVisible());
    int index = 0;
    for (const HideStep& step : GetParam().steps) {
        switch (step.op) {
        case HideStep::ProbeCovered:
        case HideStep::ProbeClear:
            covered = step.op == HideStep::ProbeCovered;
            bar->checkFullscreen();
            break;
        case HideStep::ShotStarted:
        case HideStep::ShotFinished:
            bar->onScreenshotStateChanged(step.op == HideStep::ShotStarted);
            break;
        case HideStep::FullscreenSwitchOff:
            bar->setHideOnFullscreen(false);
            EXPECT_FALSE(bar->isFullscreenProbeRunning());
            break;
        }
        EXPECT_EQ(bar->ball()->isVisible(), step.ballVisible) << GetParam().what << ", step " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, BarHiding,
    ::testing::Values(
        HideCase{"full screen comes and goes",
                 {{HideStep::ProbeCovered, false}, {HideStep::ProbeCovered, false}, {HideStep::ProbeClear, true}}},
        HideCase{"full screen and screenshot together need both gone",
                 {{HideStep::ProbeCovered, false},
                  {HideStep::ShotStarted, false},
                  {HideStep::ProbeClear, false},
                  {HideStep::ShotFinished, true}}},
        HideCase{"switching the full-screen hiding off while hidden brings the bar back",
                 {{HideStep::ProbeCovered, false}, {HideStep::FullscreenSwitchOff, true}}},
        HideCase{"switching it off keeps a running screenshot's hiding",
                 {{HideStep::ProbeCovered, false},
                  {HideStep::ShotStarted, false},
                  {HideStep::FullscreenSwitchOff, false},
                  {HideStep::ShotFinished, true}}}));

TEST_F(BarController, AScreenshotDoesNotHideTheBarWhenThatSwitchIsOff)
{
    JuxDesktopBar* bar = create({QStringLiteral("screenshot")}, true, false);
    bar->onScreenshotStateChanged(true);
    EXPECT_TRUE(bar->ball()->isVisible());
    EXPECT_TRUE(bar->hideReasons().isEmpty());
}

TEST_F(BarController, TheFullScreenProbeRunsOnlyWhileItsSwitchIsOn)
{
    JuxDesktopBar* bar = create({QStringLiteral("screenshot")}, false);
    EXPECT_FALSE(bar->isFullscreenProbeRunning());
    bar->setHideOnFullscreen(true);
    EXPECT_TRUE(bar->isFullscreenProbeRunning());
}

// What a click on the ball or a button of the row leads to.
struct TriggerCase
{
    const char* what;
    QStringList catalogue;
    // Empty: a click on the ball; else the button's key.
    QString button;
    QVariant storedDelay;
    QString wantTriggered;
    int wantDelay; // 0: no delayed screenshot
    QString wantEvent;
};

class BarTriggers : public BarController, public ::testing::WithParamInterface<TriggerCase>
{
};

TEST_P(BarTriggers, EmitTheCommandAndRecordTheGesture)
{
    const TriggerCase& c = GetParam();
    if (c.storedDelay.isValid()) {
        LocalStorage.set(DesktopBarLocalStore::kDelaySeconds, c.storedDelay);
    } else {
        LocalStorage.remove(DesktopBarLocalStore::kDelaySeconds);
    }
    EventLog log;
    JuxDesktopBar* bar = create(c.catalogue);
    QSignalSpy triggered(bar, &JuxDesktopBar::sigActionTriggered);
    QSignalSpy delayed(bar, &JuxDesktopBar::sigDelayedScreenshot);
    if (c.button.isEmpty()) {
        bar->triggerBallClick();
    } else {
        bar->triggerMenuAction(c.button, QStringLiteral("script of ") + c.button);
    }
    if (c.wantTriggered.isEmpty()) {
        EXPECT_EQ(triggered.count(), 0) << c.what;
    } else {
        ASSERT_EQ(triggered.count(), 1) << c.what;
        EXPECT_EQ(triggered.at(0).at(0).toString(), c.wantTriggered) << c.what;
        EXPECT_FALSE(triggered.at(0).at(1).toString().isEmpty()) << c.what;
    }
    if (c.wantDelay == 0) {
        EXPECT_EQ(delayed.count(), 0) << c.what;
    } else {
        ASSERT_EQ(delayed.count(), 1) << c.what;
        EXPECT_EQ(delayed.at(0).at(0).toInt(), c.wantDelay) << c.what;
        EXPECT_TRUE(delayed.at(0).at(1).toRect().isNull()) << c.what;
    }
    QStringList events;
    for (const JuxTrackRecord& record : log.records()) {
        if (record.name.startsWith(QLatin1String("DesktopBar"))) {
            events << record.name;
            EXPECT_EQ(record.properties.value(QStringLiteral("DisplayMode")).toString(), QStringLiteral("Ball"));
        }
    }
    EXPECT_EQ(events, c.wantEvent.isEmpty() ? QStringList() : QStringList{c.wantEvent}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    BallAndButtons, BarTriggers,
    ::testing::Values(
        TriggerCase{"the ball takes a screenshot",
                    {"pin", "screenshot"},
                    {},
                    {},
                    "screenshot",
                    0,
                    "DesktopBarBallShortcutClick"},
        TriggerCase{"without a screenshot button the ball runs the first one",
                    {"pin", "ocr"},
                    {},
                    {},
                    "pin",
                    0,
                    "DesktopBarBallShortcutClick"},
        TriggerCase{"a first delayed-screenshot button becomes a countdown of 3 s",
                    {"delayScreenshot", "pin"},
                    {},
                    {},
                    {},
                    3,
                    "DesktopBarBallShortcutClick"},
        TriggerCase{"an empty catalogue does nothing", {}, {}, {}, {}, 0, {}},
        TriggerCase{"a row button runs its command", {"ocr"}, "ocr", {}, "ocr", 0, "DesktopBarActionButtonClick"},
        TriggerCase{"the delayed button uses the stored delay",
                    {"delayScreenshot"},
                    "delayScreenshot",
                    10,
                    {},
                    10,
                    "DesktopBarActionButtonClick"},
        TriggerCase{"a stored delay that is no positive number counts as 3",
                    {"delayScreenshot"},
                    "delayScreenshot",
                    QStringLiteral("-4"),
                    {},
                    3,
                    "DesktopBarActionButtonClick"}));

TEST_F(BarController, ASecondCreateReturnsTheRunningBarAndKeepsItsButtons)
{
    JuxDesktopBar* first = create({QStringLiteral("screenshot"), QStringLiteral("pin")});
    JuxDesktopBar* second = create({QStringLiteral("ocr")});
    EXPECT_EQ(first, second);
    EXPECT_EQ(keysOf(first->config().actions), (QStringList{"screenshot", "pin"}));
}

TEST_F(BarController, ListsOfSettingsAreNormalisedAgainstTheCatalogue)
{
    JuxDesktopBar* bar = create({QStringLiteral("screenshot"), QStringLiteral("pin"), QStringLiteral("ocr")});
    bar->setActionLists(QStringLiteral(" pin,,pin ,bogus"), QStringLiteral("screenshot"), QStringLiteral("pin"));
    EXPECT_EQ(bar->config().alwaysShowKeys, QStringLiteral("pin"));
    EXPECT_EQ(bar->config().morePanelKeys, QStringLiteral("screenshot,ocr"));
    EXPECT_EQ(bar->config().alwaysHideKeys, QString());
}

TEST_F(BarController, LeavingTheToolbarPutsTheBallAtItsEndNearerTheScreenEdge)
{
    JuxDesktopBar* bar = create({QStringLiteral("screenshot"), QStringLiteral("pin")});
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool nearLeft : {true, false}) {
        bar->setDisplayMode(1);
        ASSERT_TRUE(bar->menu()->isToolbarMode());
        EXPECT_FALSE(bar->ball()->isVisible());
        const QPoint anchor = nearLeft ? area.topLeft() + QPoint(300, 200) : area.topRight() + QPoint(-300, 200);
        bar->menu()->placeToolbarAt(anchor);
        const QRect toolbar = bar->menu()->toolbarGlobalRect();
        bar->setDisplayMode(0);
        EXPECT_FALSE(bar->menu()->isToolbarMode());
        EXPECT_TRUE(bar->ball()->isVisible());
        const int wantX = nearLeft ? toolbar.left() : toolbar.left() + toolbar.width();
        const QPoint centre = bar->ball()->ballCenter();
        EXPECT_EQ(centre.y(), toolbar.top() + toolbar.height() / 2) << nearLeft;
        EXPECT_EQ(centre.x(), wantX) << nearLeft;
    }
}

TEST_F(BarController, SwitchingModesBackAndForthLeavesBallAndToolbarInPlace)
{
    JuxDesktopBar* bar = create({QStringLiteral("screenshot"), QStringLiteral("pin")});
    bar->setDisplayMode(1);
    const QPoint toolbar = bar->menu()->pos();
    bar->setDisplayMode(0);
    const QPoint ball = bar->ball()->pos();
    for (int round = 0; round < 3; ++round) {
        bar->setDisplayMode(1);
        bar->onScreensChanged();
        EXPECT_EQ(bar->menu()->pos(), toolbar) << round;
        bar->setDisplayMode(0);
        EXPECT_EQ(bar->ball()->pos(), ball) << round;
    }
}

// A bar built in turns of the loop (as at a start): nothing is made in the turn that asks for it,
// and what is asked while it is being built holds once it shows.
struct InTurnsCase
{
    const char* what;
    std::function<void(JuxDesktopBar*)> meanwhile;
    bool wantBall;
    bool wantToolbar;
};

class BarInTurns : public BarController, public ::testing::WithParamInterface<InTurnsCase>
{
};

TEST_P(BarInTurns, ShowsOnlyOnceBuiltAndKeepsWhatWasAskedMeanwhile)
{
    const InTurnsCase& c = GetParam();
    JuxDesktopBar::setFullscreenProbe([](const QRect&) { return false; });
    JuxDesktopBar* bar = createInTurns({QStringLiteral("screenshot"), QStringLiteral("pin")});
    EXPECT_FALSE(bar->isBuilt()) << c.what;
    EXPECT_EQ(bar->ball(), nullptr) << c.what;
    EXPECT_EQ(bar->menu(), nullptr) << c.what;
    if (c.meanwhile) {
        c.meanwhile(bar);
    }
    ASSERT_TRUE(waitUntilBuilt()) << c.what;
    EXPECT_EQ(bar->ball()->isVisible(), c.wantBall) << c.what;
    EXPECT_EQ(bar->menu()->isToolbarMode() && bar->menu()->isVisible(), c.wantToolbar) << c.what;
    EXPECT_EQ(keysOf(bar->config().actions), (QStringList{"screenshot", "pin"})) << c.what;
    // A chosen mode is stored: the next bar starts as a ball again.
    bar->setDisplayMode(0);
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, BarInTurns,
    ::testing::Values(
        InTurnsCase{"nothing", {}, true, false},
        InTurnsCase{"the toolbar chosen", [](JuxDesktopBar* bar) { bar->setDisplayMode(1); }, false, true},
        InTurnsCase{"a screenshot started", [](JuxDesktopBar* bar) { bar->onScreenshotStateChanged(true); },
                    false, false},
        InTurnsCase{"a screenshot started and ended",
                    [](JuxDesktopBar* bar) {
                        bar->onScreenshotStateChanged(true);
                        bar->onScreenshotStateChanged(false);
                    },
                    true, false}));

TEST_F(BarController, AScreenshotStartedWhileTheBarIsBuiltHidesItUntilTheShotEnds)
{
    JuxDesktopBar::setFullscreenProbe([](const QRect&) { return false; });
    JuxDesktopBar* bar = createInTurns({QStringLiteral("screenshot")});
    bar->onScreenshotStateChanged(true);
    ASSERT_TRUE(waitUntilBuilt());
    EXPECT_FALSE(bar->ball()->isVisible());
    bar->onScreenshotStateChanged(false);
    EXPECT_TRUE(bar->ball()->isVisible());
}

TEST_F(BarController, ABarDeletedWhileItIsBuiltLeavesNothingBehind)
{
    createInTurns({QStringLiteral("screenshot")});
    // A step of the build may already have run.
    QCoreApplication::processEvents();
    JuxDesktopBar::destroyInstance();
    EXPECT_FALSE(waitUntilBuilt());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->isVisible() &&
                     (qobject_cast<ToolBall*>(widget) || qobject_cast<ToolBallMenu*>(widget)))
            << widget->metaObject()->className();
    }
}

TEST_F(BarController, AFullScreenSwitchTurnedOffWhileTheBarIsBuiltStaysOff)
{
    JuxDesktopBar* bar = createInTurns({QStringLiteral("screenshot")});
    bar->setHideOnFullscreen(false);
    ASSERT_TRUE(waitUntilBuilt());
    EXPECT_FALSE(bar->isFullscreenProbeRunning());
    EXPECT_FALSE(bar->isHideOnFullscreen());
}

} // namespace DesktopBarControllerTest
