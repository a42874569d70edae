// The floating ball offscreen (one 800x600 screen at ratio 1): where it starts from the stored
// place, docking at near edges and the place it saves while docked, clicks against drags, the
// idle opacity, its menus and the hand-over of drags to its drop zone.
#include "DesktopBarTestSupport.h"
#include "desktopbar/DesktopBarProcessList.h"

#include "base/seams/UsageTrackSeam.h"
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenu.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>

using namespace desktopbartest;

namespace {

const QString kPosX = QStringLiteral("JuxDesktopBar/ToolBallPosX");
const QString kPosY = QStringLiteral("JuxDesktopBar/ToolBallPosY");

// The default place: the body 16 px left of the right edge, centred vertically.
QPoint defaultPlace()
{
    const QRect a = availableArea();
    return {a.right() - scaled(16) - scaled(48) - scaled(28), a.center().y() - scaled(48) / 2 - scaled(28)};
}

class RecordingUsage : public UsageTrackSeam
{
public:
    void trackEvent(const QString& name, const QJsonObject& properties) override
    {
        events.append({name, properties});
    }
    QList<QPair<QString, QJsonObject>> events;
};

class FloatingBall : public ::testing::Test
{
protected:
    void SetUp() override { UsageTrackSeam::install(&usage); }
    void TearDown() override { UsageTrackSeam::install(nullptr); }

    std::unique_ptr<ToolBall> makeBall() { return std::make_unique<ToolBall>(); }

    ScopedLocalStore store;
    RecordingUsage usage;
};

struct StoredPlaceCase
{
    const char* name;
    QVariant x; // invalid: not stored
    QVariant y;
    bool expectStored;
};

class BallStartPlace : public FloatingBall, public ::testing::WithParamInterface<StoredPlaceCase>
{
};

TEST_P(BallStartPlace, StartsAtTheStoredPlaceOnlyWhenBothCoordinatesAreWholeNumbers)
{
    const StoredPlaceCase& c = GetParam();
    if (c.x.isValid()) {
        LocalStorage.set(kPosX, c.x);
    }
    if (c.y.isValid()) {
        LocalStorage.set(kPosY, c.y);
    }
    auto ball = makeBall();
    const QPoint expected = c.expectStored ? QPoint(c.x.toInt(), c.y.toInt()) : defaultPlace();
    EXPECT_EQ(ball->pos(), expected) << c.name;
    EXPECT_EQ(ball->size(), QSize(scaled(104), scaled(104)));
}

INSTANTIATE_TEST_SUITE_P(
    Places, BallStartPlace,
    ::testing::Values(StoredPlaceCase{"nothing stored", {}, {}, false},
                      StoredPlaceCase{"only x", 120, {}, false},
                      StoredPlaceCase{"only y", {}, 80, false},
                      StoredPlaceCase{"both", 120, 80, true},
                      StoredPlaceCase{"x no number", QStringLiteral("left"), 80, false},
                      StoredPlaceCase{"x beyond int", QStringLiteral("99999999999"), 80, false}),
    [](const auto& info) {
        QString n = QString::fromLatin1(info.param.name);
        n.replace(QLatin1Char(' '), QLatin1Char('_'));
        return n.toStdString();
    });

TEST_F(FloatingBall, EnsureOnScreenBringsABallOffEveryScreenToTheDefaultPlaceAndSavesIt)
{
    LocalStorage.set(kPosX, 50000);
    LocalStorage.set(kPosY, -50000);
    auto ball = makeBall();
    ball->ensureOnScreen();
    EXPECT_EQ(ball->pos(), defaultPlace());
    EXPECT_EQ(LocalStorage.get(kPosX, 0).toInt(), defaultPlace().x());
}

TEST_F(FloatingBall, EnsureOnScreenPullsAHalfVisibleBallInToAtMostHalfItsBody)
{
    auto ball = makeBall();
    const QRect a = availableArea();
    ball->move(a.right() - 40, 100); // the body mostly beyond the right edge
    ball->ensureOnScreen();
    // The body may stand out by half its width, no more.
    const QRect body = ball->ballRect();
    EXPECT_EQ(body.left(), a.right() + scaled(48) / 2 - scaled(48));
    EXPECT_GE(body.intersected(a).width() * 2, body.width());
}

// Window x of a ball whose body area lies `gap` pixels from the left or right edge.
int xForLeftGap(int gap)
{
    return availableArea().left() + gap - scaled(28);
}
int xForRightGap(int gap)
{
    return availableArea().right() - gap - (scaled(48) - 1) - scaled(28);
}
int yForTopGap(int gap)
{
    return availableArea().top() + gap - scaled(28);
}
int yForBottomGap(int gap)
{
    return availableArea().bottom() - gap - (scaled(48) - 1) - scaled(28);
}

enum class Edge
{
    Left,
    Right,
    Top,
    Bottom,
    RightAndBottom,
};

struct DockCase
{
    const char* name;
    Edge near;
    int gap;
    bool docks;
    Edge dockedTo;
};

QPoint startFor(Edge edge, int logicalGap)
{
    const int gap = scaled(logicalGap);
    switch (edge) {
    case Edge::Left:
        return {xForLeftGap(gap), 200};
    case Edge::Right:
        return {xForRightGap(gap), 200};
    case Edge::Top:
        return {300, yForTopGap(gap)};
    case Edge::Bottom:
        return {300, yForBottomGap(gap)};
    case Edge::RightAndBottom:
        return {xForRightGap(gap), yForBottomGap(gap)};
    }
    return {};
}

// Half of the body area beyond the edge: x or y of the window then.
QPoint dockedFor(Edge edge, const QPoint& start)
{
    const QRect a = availableArea();
    const int h = scaled(48) / 2;
    const int m = scaled(28);
    const int b = scaled(48);
    switch (edge) {
    case Edge::Left:
        return {a.left() - h - m, start.y()};
    case Edge::Right:
    case Edge::RightAndBottom:
        return {a.right() + h - m - b, start.y()};
    case Edge::Top:
        return {start.x(), a.top() - h - m};
    case Edge::Bottom:
        return {start.x(), a.bottom() + h - m - b};
    }
    return {};
}

class BallDocking : public FloatingBall, public ::testing::WithParamInterface<DockCase>
{
};

TEST_P(BallDocking, TheIdleFadeDocksHalfBeyondTheNearestEdgeWithin32Pixels)
{
    const DockCase& c = GetParam();
    auto ball = makeBall();
    const QPoint start = startFor(c.near, c.gap);
    ball->move(start);
    ball->onIdleTimeout();
    EXPECT_EQ(ball->isDocked(), c.docks) << c.name;
    if (c.docks) {
        (void)QTest::qWaitFor([&] { return ball->pos() == dockedFor(c.dockedTo, start); }, 2000);
    ASSERT_EQ(ball->pos(), dockedFor(c.dockedTo, start));
    } else {
        // The fade has run its course, and a dock's 300 ms move begun with it would have too.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return qFuzzyCompare(ball->opacity(), ball->idleOpacity()); }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ball->isAnimating(); }, 2000));
        EXPECT_EQ(ball->pos(), start) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, BallDocking,
                         ::testing::Values(DockCase{"left_32", Edge::Left, 32, true, Edge::Left},
                                           DockCase{"left_33", Edge::Left, 33, false, Edge::Left},
                                           DockCase{"right_0", Edge::Right, 0, true, Edge::Right},
                                           DockCase{"top_5", Edge::Top, 5, true, Edge::Top},
                                           DockCase{"bottom_20", Edge::Bottom, 20, true, Edge::Bottom},
                                           DockCase{"right_and_bottom_equal_go_right", Edge::RightAndBottom, 10, true,
                                                    Edge::RightAndBottom}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloatingBall, ADockedBallSavesThePlaceItHadBeforeDocking)
{
    const QPoint start(xForRightGap(10), 200);
    {
        auto ball = makeBall();
        ball->move(start);
        ball->onIdleTimeout();
        ASSERT_TRUE(ball->isDocked());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ball->pos().x() > start.x() + 20; }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ball->isAnimating(); }, 2000)) << "the dock's move ends";
        ball->savePosition();
        EXPECT_EQ(QPoint(LocalStorage.get(kPosX, 0).toInt(), LocalStorage.get(kPosY, 0).toInt()), start);
    } // the destructor saves again, still docked
    EXPECT_EQ(QPoint(LocalStorage.get(kPosX, 0).toInt(), LocalStorage.get(kPosY, 0).toInt()), start);
    auto again = makeBall();
    EXPECT_EQ(again->pos(), start);
    EXPECT_FALSE(again->isDocked());
}

struct PressMoveCase
{
    const char* name;
    QPoint pressAt;
    QPoint moveBy;
    bool drags;
    bool clicks;
};

class BallPointer : public FloatingBall, public ::testing::WithParamInterface<PressMoveCase>
{
};

TEST_P(BallPointer, MovesOfMoreThanFivePixelsDragButNeverFromTheCloseCross)
{
    const PressMoveCase& c = GetParam();
    auto ball = makeBall();
    ball->move(200, 200);
    const QPoint start = ball->pos();
    QSignalSpy clicked(ball.get(), &ToolBall::sigClicked);
    QSignalSpy dragStarted(ball.get(), &ToolBall::sigDragStarted);
    QSignalSpy dragEnded(ball.get(), &ToolBall::sigDragEnded);
    sendEnter(ball.get());
    // (0, 0) stands for the middle of the close cross, which sits on the side facing the screen's centre.
    const QPoint pressAt = c.pressAt.isNull() ? ball->closeButtonRect().center() : c.pressAt;
    const QPoint global = ball->mapToGlobal(pressAt);
    sendMouseAt(ball.get(), QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseMove, global + c.moveBy, Qt::NoButton, Qt::LeftButton);
    const QPoint releaseAt = c.drags ? global + c.moveBy : global;
    sendMouseAt(ball.get(), QEvent::MouseButtonRelease, releaseAt + QPoint(0, 20) * int(!c.drags && !c.clicks),
                Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dragStarted.count(), c.drags ? 1 : 0) << c.name;
    EXPECT_EQ(dragEnded.count(), c.drags ? 1 : 0) << c.name;
    EXPECT_EQ(clicked.count(), c.clicks ? 1 : 0) << c.name;
    EXPECT_EQ(ball->pos(), c.drags ? start + c.moveBy : start) << c.name;
    if (c.drags) {
        EXPECT_EQ(LocalStorage.get(kPosX, 0).toInt(), start.x() + c.moveBy.x());
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, BallPointer,
                         ::testing::Values(PressMoveCase{"five_pixels_click", {52, 52}, {5, 0}, false, true},
                                           PressMoveCase{"six_pixels_drag", {52, 52}, {3, 3}, true, false},
                                           PressMoveCase{"far_drag", {52, 52}, {-40, 60}, true, false},
                                           PressMoveCase{"close_cross_never_drags", {0, 0}, {-40, 60}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// On a busy display the window system reports a place the ball held before its latest move; the
// ball still ends where the pointer took it.
TEST_F(FloatingBall, APlaceReportedLateDuringADragLosesNoneOfTheWay)
{
    auto ball = makeBall();
    ball->move(400, 300);
    ball->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.get()));
    const QRect start = ball->geometry();
    const QPoint grip = ball->mapToGlobal(QPoint(52, 52));
    const QPoint step(-60, 60);
    sendMouseAt(ball.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseMove, grip + step, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(ball->pos(), start.topLeft() + step);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(ball->windowHandle(),
                                                                                               start);
    sendMouseAt(ball.get(), QEvent::MouseMove, grip + 2 * step, Qt::NoButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseButtonRelease, grip + 2 * step, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ball->pos(), start.topLeft() + 2 * step);
}

// A window manager may map the ball elsewhere (openbox put it at the top left after a quick hide
// and show): the ball goes back where the program put it, unless the manager keeps insisting.
TEST_F(FloatingBall, APlaceTheWindowSystemChoseIsTakenBackUnlessItInsists)
{
    const struct
    {
        const char* name;
        int reports;
        bool kept;
    } cases[] = {{"once", 1, true}, {"three times", 3, true}, {"four times", 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ball = makeBall();
        ball->move(400, 300);
        ball->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.get()));
        const QRect elsewhere(QPoint(0, 0), ball->size());
        for (int i = 0; i < c.reports; ++i) {
            QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
                ball->windowHandle(), elsewhere);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(ball->pos(), c.kept ? QPoint(400, 300) : QPoint(0, 0));
    }
}

TEST_F(FloatingBall, ADraggedDockedBallJumpsBackToItsPlaceBeforeDockingFirst)
{
    auto ball = makeBall();
    const QPoint start(xForRightGap(5), 220);
    ball->move(start);
    ball->onIdleTimeout();
    (void)QTest::qWaitFor([&] { return ball->pos() == dockedFor(Edge::Right, start); }, 2000);
    ASSERT_EQ(ball->pos(), dockedFor(Edge::Right, start));
    const QPoint global = ball->mapToGlobal(QPoint(52, 52));
    sendMouseAt(ball.get(), QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseMove, global + QPoint(-30, 0), Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(ball->isDocked());
    EXPECT_EQ(ball->pos(), start + QPoint(-30, 0));
    sendMouseAt(ball.get(), QEvent::MouseButtonRelease, global + QPoint(-30, 0), Qt::LeftButton, Qt::NoButton);
}

TEST_F(FloatingBall, ADoubleClickDuringADragIsIgnored)
{
    auto ball = makeBall();
    QSignalSpy doubled(ball.get(), &ToolBall::sigDoubleClicked);
    const QPoint global = ball->mapToGlobal(QPoint(52, 52));
    sendMouseAt(ball.get(), QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseMove, global + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseButtonDblClick, global + QPoint(20, 0), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 0);
    sendMouseAt(ball.get(), QEvent::MouseButtonRelease, global + QPoint(20, 0), Qt::LeftButton, Qt::NoButton);
}

struct IdleOpacityCase
{
    const char* name;
    QVariant stored;
    double expected;
};

class BallIdleOpacity : public FloatingBall, public ::testing::WithParamInterface<IdleOpacityCase>
{
};

TEST_P(BallIdleOpacity, SnapsTheStoredOpacityToAChoice)
{
    const IdleOpacityCase& c = GetParam();
    if (c.stored.isValid()) {
        LocalStorage.set(QStringLiteral("JuxDesktopBar/IdleOpacity"), c.stored);
    }
    auto ball = makeBall();
    EXPECT_DOUBLE_EQ(ball->idleOpacity(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Values, BallIdleOpacity,
                         ::testing::Values(IdleOpacityCase{"absent", {}, 0.5}, IdleOpacityCase{"default", 0.6, 0.5},
                                           IdleOpacityCase{"near_80", 0.85, 0.8}, IdleOpacityCase{"low", 0.01, 0.2},
                                           IdleOpacityCase{"opaque", 1.0, 1.0},
                                           IdleOpacityCase{"nan", QStringLiteral("nan"), 0.5},
                                           IdleOpacityCase{"infinite", QStringLiteral("inf"), 0.5},
                                           IdleOpacityCase{"text", QStringLiteral("half"), 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloatingBall, ChoosingTheSetIdleOpacityOnlyReportsTheChoice)
{
    auto ball = makeBall();
    ball->chooseIdleOpacity({QStringLiteral("50"), QStringLiteral("50%"), 0.5});
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("JuxDesktopBar/IdleOpacity")));
    EXPECT_DOUBLE_EQ(ball->opacity(), 1.0);
}

TEST_F(FloatingBall, AnIdleOpacityChosenWhileHoveredWaitsForTheNextFade)
{
    auto ball = makeBall();
    sendEnter(ball.get());
    ball->chooseIdleOpacity({QStringLiteral("20"), QStringLiteral("20%"), 0.2});
    EXPECT_DOUBLE_EQ(LocalStorage.get(QStringLiteral("JuxDesktopBar/IdleOpacity"), 0).toDouble(), 0.2);
    // Longer than the 200 ms fade a choice while hovered must not start.
    QTest::qWait(300);
    EXPECT_DOUBLE_EQ(ball->opacity(), 1.0);
    sendLeave(ball.get());
    ball->onIdleTimeout();
    (void)QTest::qWaitFor([&] { return qFuzzyCompare(ball->opacity(), 0.2); }, 2000);
    ASSERT_DOUBLE_EQ(ball->opacity(), 0.2);
}

TEST_F(FloatingBall, HoverOpensAndTheIdleTimerRunsOnlyWhileNothingHoldsTheBall)
{
    auto ball = makeBall();
    QSignalSpy entered(ball.get(), &ToolBall::sigHoverEnter);
    sendEnter(ball.get());
    EXPECT_EQ(entered.count(), 1);
    EXPECT_FALSE(ball->isIdleTimerActive());
    ball->setMenuHovered(true);
    sendLeave(ball.get());
    EXPECT_FALSE(ball->isIdleTimerActive()); // the menu still has the pointer
    ball->setMenuHovered(false);
    EXPECT_TRUE(ball->isIdleTimerActive());
}

TEST(BallLists, CountsOnlyTheNonBlankEntriesOfAProgramList)
{
    const QList<QPair<QString, int>> cases{
        {QString(), 0},
        {QStringLiteral("gimp"), 1},
        {QStringLiteral("a; b,,c\nd"), 4},
        {QStringLiteral(" , ;\r\n"), 0},
        {QStringLiteral("a\uFF0Cb"), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopBarProcessList::countEntries(c.first), c.second) << c.first.toStdString();
    }
}

QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        QString text = action->text();
        if (action->isCheckable() && action->isChecked()) {
            text += QStringLiteral(" [x]");
        }
        texts << text;
        if (action->menu()) {
            for (const QString& sub : entryTexts(action->menu())) {
                texts << text + QStringLiteral(" > ") + sub;
            }
        }
    }
    return texts;
}

QAction* findEntry(QMenu* menu, const QString& path)
{
    const QStringList parts = path.split(QStringLiteral(" > "));
    QMenu* current = menu;
    QAction* found = nullptr;
    for (const QString& part : parts) {
        found = nullptr;
        for (QAction* action : current->actions()) {
            if (action->text() == part) {
                found = action;
            }
        }
        if (!found) {
            return nullptr;
        }
        current = found->menu() ? found->menu() : current;
    }
    return found;
}

ToolBallHooks fullHooks(bool* fullscreenRequest, bool confirmAnswer)
{
    ToolBallHooks hooks;
    hooks.confirmClosePermanently = [confirmAnswer](double, const QRect&) { return confirmAnswer; };
    hooks.editActions = [](QList<DesktopBarAction>*, QString*, QString*, QString*, const std::function<void()>&) {
        return false;
    };
    hooks.isHideOnFullscreen = [] { return true; };
    hooks.isHideOnScreenshot = [] { return false; };
    hooks.requestHideOnFullscreen = [fullscreenRequest](bool hide) { *fullscreenRequest = hide; };
    hooks.requestHideOnScreenshot = [](bool) {};
    return hooks;
}

TEST_F(FloatingBall, TheContextMenuWithoutAControllerLeavesOutWhatNeedsOne)
{
    auto ball = makeBall();
    QString programs = QStringLiteral("a; b,,c\nd");
    ball->setHideProcessList(&programs);
    std::unique_ptr<QMenu> menu(ball->buildContextMenu(false, nullptr));
    const QStringList texts = entryTexts(menu.get());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Settings"), QStringLiteral("Toolbar Mode"),
                                  QStringLiteral("Hide on Specified Programs(4)"), QStringLiteral("Delayed Screenshot"),
                                  QStringLiteral("Delayed Screenshot > 3 Seconds [x]"),
                                  QStringLiteral("Delayed Screenshot > 5 Seconds"),
                                  QStringLiteral("Delayed Screenshot > 10 Seconds"), QStringLiteral("Idle Opacity"),
                                  QStringLiteral("Idle Opacity > Opaque"), QStringLiteral("Idle Opacity > 80%"),
                                  QStringLiteral("Idle Opacity > 50% [x]"), QStringLiteral("Idle Opacity > 20%"),
                                  QStringLiteral("Close"), QStringLiteral("Close > Hide for Today")}));
    EXPECT_EQ(menu->objectName(), QStringLiteral("ToolBallContextMenu"));
}

TEST_F(FloatingBall, TheMenusWithAControllerOfferEveryEntry)
{
    auto ball = makeBall();
    bool fullscreenRequest = true;
    ball->setHooks(fullHooks(&fullscreenRequest, false));
    std::unique_ptr<QMenu> close(ball->buildCloseMenu(true, nullptr));
    EXPECT_EQ(entryTexts(close.get()),
              (QStringList{QStringLiteral("Hide for Today"), QStringLiteral("Close Permanently"),
                           QStringLiteral("Hide in Full Screen [x]"), QStringLiteral("Hide on Screenshot"),
                           QStringLiteral("Icon Mode"), QStringLiteral("Settings")}));
    std::unique_ptr<QMenu> context(ball->buildContextMenu(false, nullptr));
    EXPECT_TRUE(entryTexts(context.get()).contains(QStringLiteral("Customize Buttons")));
    EXPECT_TRUE(entryTexts(context.get()).contains(QStringLiteral("Hide on Specified Programs(0)")));
    findEntry(close.get(), QStringLiteral("Hide in Full Screen"))->trigger();
    EXPECT_FALSE(fullscreenRequest);
    ASSERT_FALSE(usage.events.isEmpty());
    EXPECT_EQ(usage.events.last().second.value(QStringLiteral("Action")).toString(),
              QStringLiteral("DisableHideOnFullscreen"));
    EXPECT_EQ(usage.events.last().second.value(QStringLiteral("DisplayMode")).toString(), QStringLiteral("Toolbar"));
}

TEST_F(FloatingBall, TheDelayMenuChecksOnlyAStoredPositiveChoice)
{
    const QList<QPair<QVariant, QString>> cases{{7, QString()},
                                                {5, QStringLiteral("5 Seconds")},
                                                {QStringLiteral("soon"), QStringLiteral("3 Seconds")},
                                                {-5, QStringLiteral("3 Seconds")}};
    auto ball = makeBall();
    for (const auto& c : cases) {
        LocalStorage.set(QStringLiteral("JuxDesktopBar.DelaySeconds"), c.first);
        std::unique_ptr<QMenu> menu(ball->buildContextMenu(false, nullptr));
        QStringList checked;
        for (const QString& text : entryTexts(menu.get())) {
            if (text.startsWith(QStringLiteral("Delayed Screenshot > ")) && text.endsWith(QStringLiteral(" [x]"))) {
                checked << text.mid(21).chopped(4);
            }
        }
        EXPECT_EQ(checked, c.second.isEmpty() ? QStringList() : QStringList{c.second}) << c.first.toString().toStdString();
    }
}

struct EntryCase
{
    const char* name;
    bool contextMenu;
    const char* path;
    const char* usageAction;
    const char* signal; // the ball's signal that follows
    bool hidesBall;
};

class BallMenuEntry : public FloatingBall, public ::testing::WithParamInterface<EntryCase>
{
};

TEST_P(BallMenuEntry, ReportsItsChoiceFirstAndThenActs)
{
    const EntryCase& c = GetParam();
    auto ball = makeBall();
    bool unused = false;
    ball->setHooks(fullHooks(&unused, true));
    ball->show();
    QStringList emitted;
    const QMetaObject* meta = ball->metaObject();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QStringList names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal) {
            spies.push_back(std::make_unique<QSignalSpy>(ball.get(), method));
            names << QString::fromLatin1(method.name());
        }
    }
    std::unique_ptr<QMenu> menu(c.contextMenu ? ball->buildContextMenu(false, nullptr)
                                              : ball->buildCloseMenu(false, nullptr));
    QAction* entry = findEntry(menu.get(), QString::fromLatin1(c.path));
    ASSERT_NE(entry, nullptr) << c.name;
    entry->trigger();
    for (size_t i = 0; i < spies.size(); ++i) {
        for (int k = 0; k < spies[i]->count(); ++k) {
            emitted << names[int(i)];
        }
    }
    EXPECT_EQ(emitted, QStringList{QString::fromLatin1(c.signal)}) << c.name;
    ASSERT_EQ(usage.events.size(), 1) << c.name;
    EXPECT_EQ(usage.events[0].first, QStringLiteral("DesktopBarMenuClick"));
    EXPECT_EQ(usage.events[0].second.value(QStringLiteral("Action")).toString(), QString::fromLatin1(c.usageAction));
    EXPECT_EQ(usage.events[0].second.value(QStringLiteral("MenuSource")).toString(),
              c.contextMenu ? QStringLiteral("ContextMenu") : QStringLiteral("CloseMenu"));
    EXPECT_EQ(ball->isVisible(), !c.hidesBall) << c.name;
    ball->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BallMenuEntry,
    ::testing::Values(
        EntryCase{"settings", true, "Settings", "Settings", "sigOpenConfig", false},
        EntryCase{"toolbar_mode", true, "Toolbar Mode", "SwitchToToolbarMode", "sigSwitchToToolbarMode", false},
        EntryCase{"programs", true, "Hide on Specified Programs(0)", "HideOnSpecifiedPrograms",
                  "sigEditHideProcessListRequested", false},
        EntryCase{"today_from_context", true, "Close > Hide for Today", "HideForToday", "sigCloseToday", true},
        EntryCase{"today", false, "Hide for Today", "HideForToday", "sigCloseToday", true},
        EntryCase{"permanently_confirmed", false, "Close Permanently", "ClosePermanently", "sigClosePermanent", true},
        EntryCase{"close_settings", false, "Settings", "Settings", "sigOpenConfig", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloatingBall, ADeclinedCloseConfirmationChangesNothing)
{
    auto ball = makeBall();
    bool unused = false;
    ball->setHooks(fullHooks(&unused, false));
    ball->show();
    QSignalSpy closed(ball.get(), &ToolBall::sigClosePermanent);
    std::unique_ptr<QMenu> menu(ball->buildCloseMenu(false, nullptr));
    findEntry(menu.get(), QStringLiteral("Close Permanently"))->trigger();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(ball->isVisible());
    ball->hide();
}

TEST_F(FloatingBall, TheConfirmationOpensAtTheBallFromTheContextMenuAndAtTheCursorFromTheCross)
{
    auto ball = makeBall();
    ball->move(300, 200);
    QList<QRect> anchors;
    ToolBallHooks hooks;
    hooks.confirmClosePermanently = [&anchors](double, const QRect& anchor) {
        anchors << anchor;
        return false;
    };
    ball->setHooks(hooks);
    std::unique_ptr<QMenu> context(ball->buildContextMenu(false, nullptr));
    findEntry(context.get(), QStringLiteral("Close > Close Permanently"))->trigger();
    std::unique_ptr<QMenu> close(ball->buildCloseMenu(false, nullptr));
    findEntry(close.get(), QStringLiteral("Close Permanently"))->trigger();
    EXPECT_EQ(anchors, (QList<QRect>{ball->ballRect(), QRect()}));
}

TEST_F(FloatingBall, AConfirmedCustomisationReachesTheMenuAndIsReported)
{
    auto ball = makeBall();
    ToolBallMenu menu(ball.get(), nullptr);
    QList<DesktopBarAction> actions = catalogue({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QString show = QStringLiteral("a");
    QString more = QStringLiteral("b,c");
    QString hidden;
    menu.setActions(actions, show, more, hidden);
    ball->setMenu(&menu);
    ball->setActions(&actions, &show, &more, &hidden);
    for (bool accept : {false, true}) {
        ToolBallHooks hooks;
        hooks.editActions = [accept](QList<DesktopBarAction>*, QString* s, QString* m, QString* h,
                                     const std::function<void()>& restore) {
            restore();
            *s = QStringLiteral("c,a");
            *m = QString();
            *h = QStringLiteral("b");
            return accept;
        };
        ball->setHooks(hooks);
        QSignalSpy changed(ball.get(), &ToolBall::sigActionsChanged);
        QSignalSpy restored(ball.get(), &ToolBall::sigRestoreDefaultsRequested);
        ball->openCustomizeDialog();
        EXPECT_EQ(restored.count(), 1);
        EXPECT_EQ(changed.count(), accept ? 1 : 0);
        QStringList row;
        for (const ToolBallMenuItem* item : menu.items()) {
            row << item->action().key;
        }
        EXPECT_EQ(row, accept ? (QStringList{QStringLiteral("c"), QStringLiteral("a")}) : QStringList{QStringLiteral("a")});
        if (accept) {
            EXPECT_EQ(changed.at(0), (QVariantList{QStringLiteral("c,a"), QString(), QStringLiteral("b")}));
        }
    }
}

TEST_F(FloatingBall, ADragOfPinnableDataHandsTheBallsPlaceToTheDropZone)
{
    auto ball = makeBall();
    ball->move(300, 200);
    ball->show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    QDragEnterEvent enter(QPoint(52, 52), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    ToolBallDropZone* zone = ball->dropZone();
    EXPECT_TRUE(zone->isVisible());
    // The ball gives way once the zone's window is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ball->isVisible(); }, 5000));
    EXPECT_TRUE(zone->isOnScreen());
    EXPECT_EQ(zone->geometry(), ball->geometry());
    EXPECT_EQ(zone->anchorRect(), QRect(scaled(28), scaled(28), scaled(48), scaled(48)));
    QDragEnterEvent enterZone(QPoint(52, 52), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enterZone);
    QDragLeaveEvent leave;
    QApplication::sendEvent(zone, &leave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ball->isVisible(); }, 1000));
    EXPECT_FALSE(zone->isVisible());
    ball->hide();
}

// The ball takes a drag as it enters and gives its place to the zone; the pointer's next move
// carries the drag into the zone. A release before that lands on the ball.
TEST_F(FloatingBall, ADropReleasedOnTheBallBeforeTheZoneTookOverIsHandedOn)
{
    auto ball = makeBall();
    ball->move(300, 200);
    ball->show();
    ToolBallDropZone* zone = ball->dropZone();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    QStringList dropped;
    QObject::connect(ball.get(), &ToolBall::sigDropReceived,
                     [&dropped](const QMimeData* mime) { dropped << mime->urls().value(0).toLocalFile(); });
    const QPoint at(52, 52);
    // A first drag goes on into the zone and drops there.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball.get(), &enter);
    QDragEnterEvent enterZone(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enterZone);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &move);
    EXPECT_EQ(zone->dragMoves(), 1);
    QDropEvent dropOnZone(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &dropOnZone);
    ASSERT_TRUE(ball->isVisible());

    // The next one is released at once: the zone stands in the ball's place, without its moves.
    QDragEnterEvent again(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball.get(), &again);
    EXPECT_TRUE(zone->isVisible());
    EXPECT_EQ(zone->dragMoves(), 0);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(dropped, (QStringList{QStringLiteral("/tmp/picture.png"), QStringLiteral("/tmp/picture.png")}));
    EXPECT_TRUE(ball->isVisible());
    EXPECT_FALSE(zone->isVisible());
    ball->hide();
}

TEST_F(FloatingBall, ADragOfDataWithoutUrlsImageOrTextIsRefused)
{
    auto ball = makeBall();
    ball->show();
    QMimeData data;
    data.setData(QStringLiteral("application/x-velmo-unknown"), QByteArray("x"));
    QDragEnterEvent enter(QPoint(52, 52), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ball.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_TRUE(ball->isVisible());
    EXPECT_FALSE(ball->dropZone()->isVisible());
    ball->hide();
}

} // namespace

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(FloatingBall, AnIdleFadedBallPaintsNothingAndRunsNoTimer)
{
    auto ball = makeBall();
    ball->move(300, 200);
    ball->show();
    // The idle timer started with the ball runs out and fades it.
    (void)QTest::qWaitFor([&] { return qFuzzyCompare(ball->opacity(), ball->idleOpacity()); }, 5000);
    ASSERT_DOUBLE_EQ(ball->opacity(), ball->idleOpacity());
    // The fade's last paint is done before the count begins.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ball->isAnimating(); }, 2000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    PaintCounter counter;
    ball->installEventFilter(&counter);
    // Three times the fade's 200 ms: a timer still running or a repaint would show in it.
    QTest::qWait(600);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_FALSE(ball->isIdleTimerActive());
    ball->hide();
}

} // namespace

namespace {

TEST_F(FloatingBall, ARatioChangeDuringADragWaitsForTheRelease)
{
    auto ball = makeBall();
    ball->move(300, 200);
    ball->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.get()));
    const QSize before = ball->size();
    const QPoint global = ball->mapToGlobal(QPoint(52, 52));
    sendMouseAt(ball.get(), QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(ball.get(), QEvent::MouseMove, global + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(ball->isDragging());
    ScreenDpi doubled(192);
    EXPECT_EQ(ball->size(), before);
    sendMouseAt(ball.get(), QEvent::MouseButtonRelease, global + QPoint(30, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(ball->pixelRatio(), 2.0);
    EXPECT_EQ(ball->size(), QSize(208, 208));
    ball->hide();
}

TEST_F(FloatingBall, ARatioChangeWhileIdleAppliesAtOnce)
{
    auto ball = makeBall();
    ball->move(300, 200);
    ball->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ball.get()));
    ScreenDpi larger(144);
    EXPECT_DOUBLE_EQ(ball->pixelRatio(), 1.5);
    EXPECT_EQ(ball->size(), QSize(156, 156));
    ball->hide();
}

} // namespace
