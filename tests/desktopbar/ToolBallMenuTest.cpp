// The ball menu and toolbar offscreen: which buttons the row holds, opening and closing in both
// forms, the fade, right presses, the ball-form place, and the toolbar's place: first use, edge
// snapping after a drag, placing at the ball, a stored place from a screen that is gone.
#include "DesktopBarTestSupport.h"

#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenu.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "desktopbar/ToolBallMorePanel.h"
#include "utils/JuxLocalStorage.h"
#include "widget2/JuxTooltip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>

using namespace desktopbartest;

namespace {

const QString kToolbarX = QStringLiteral("JuxDesktopBar.ToolbarPosX");
const QString kToolbarY = QStringLiteral("JuxDesktopBar.ToolbarPosY");

QStringList rowKeys(const ToolBallMenu& menu)
{
    QStringList keys;
    for (const ToolBallMenuItem* item : menu.items()) {
        keys << item->action().key;
    }
    if (menu.moreButton()) {
        keys << menu.moreButton()->action().key;
    }
    return keys;
}

class BallMenu : public ::testing::Test
{
protected:
    ScopedLocalStore store;
};

struct RowCase
{
    const char* name;
    QStringList catalogue;
    QString alwaysShow;
    QString morePanel;
    QString alwaysHide;
    QStringList row;
};

class MenuRow : public BallMenu, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(MenuRow, HoldsTheAlwaysShownKeysThenTheUnlistedOnesThenMore)
{
    const RowCase& c = GetParam();
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue(c.catalogue), c.alwaysShow, c.morePanel, c.alwaysHide);
    QStringList expected = c.row;
    expected << QStringLiteral("__more__");
    EXPECT_EQ(rowKeys(menu), expected) << c.name;
    EXPECT_EQ(menu.moreButton()->objectName(), QStringLiteral("ToolBallMenuMoreButton"));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MenuRow,
    ::testing::Values(RowCase{"repeats_and_blanks", {"a", "b", "c"}, "a, b,,a", "", "", {"a", "b", "c"}},
                      RowCase{"listed_elsewhere", {"a", "b", "c", "d"}, "b", "c", "d", {"b", "a"}},
                      RowCase{"unknown_keys", {"a"}, "x,y", "", "", {"a"}},
                      RowCase{"empty_catalogue", {}, "a", "b", "c", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallMenu, OfTwoEntriesSharingAKeyTheLaterOneMakesTheButton)
{
    QList<DesktopBarAction> list{action(QStringLiteral("a"), QStringLiteral("first()")),
                            action(QStringLiteral("a"), QStringLiteral("second()"))};
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(list, QStringLiteral("a"), QString(), QString());
    ASSERT_EQ(menu.items().size(), 1);
    EXPECT_EQ(menu.items().first()->action().script, QStringLiteral("second()"));
}

TEST_F(BallMenu, ABallFormRowIsLaidOutFromItsButtonsAndTheStyleSheet)
{
    ToolBall ball;
    ToolBallMenu menu(&ball, nullptr);
    ball.setMenu(&menu);
    menu.setActions(catalogue({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}), QStringLiteral("a,b,c"),
                    QString(), QString());
    const double r = menu.pixelRatio();
    const int m = qRound(20 * r); // the sheet's shadow margin, sca(20)
    ASSERT_EQ(menu.shadowSize(), m);
    const int pad = scaled(5, r);
    const int b = scaled(31, r);
    const int gap = scaled(2, r);
    const int rowHeight = scaled(48, r) - 2 * pad;
    EXPECT_EQ(menu.size(), QSize(2 * pad + 4 * b + 3 * gap + 2 * m, 2 * pad + rowHeight + 2 * m));
    EXPECT_EQ(menu.moreButton()->geometry(),
              QRect(m + pad + 3 * (b + gap), m + pad + (rowHeight - b) / 2, b, b));
}

TEST_F(BallMenu, TheBallFormOpensOnTheSideFacingTheScreensCentre)
{
    for (bool leftHalf : {true, false}) {
        ToolBall ball;
        ball.move(leftHalf ? 100 : 600, 250);
        ToolBallMenu menu(&ball, nullptr);
        ball.setMenu(&menu);
        menu.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"), QString(), QString());
        menu.expand();
        EXPECT_EQ(menu.isBallOnLeftHalf(), leftHalf);
        const QRect ballRect = ball.ballRect();
        const int m = menu.shadowSize();
        const int g = scaled(10, menu.pixelRatio());
        const QRect visible = menu.geometry().adjusted(m, m, -m, -m);
        if (leftHalf) {
            EXPECT_EQ(visible.left(), ballRect.right() + 1 + g);
        } else {
            EXPECT_EQ(visible.right(), ballRect.left() - g - 1);
        }
        EXPECT_EQ(menu.y(), ballRect.center().y() - menu.height() / 2);
        menu.hideNow();
    }
}

TEST_F(BallMenu, ExpandingTwiceAnnouncesOnceAndTheToolbarStaysOnCollapse)
{
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"), QString(), QString());
    QSignalSpy about(&menu, &ToolBallMenu::sigMenuAboutToShow);
    menu.setToolbarMode(true);
    menu.expand();
    menu.expand();
    EXPECT_EQ(about.count(), 1);
    menu.collapse();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(menu.isExpanded());
    QSignalSpy hidden(&menu, &ToolBallMenu::sigMenuHidden);
    menu.hideNow();
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(menu.isVisible());
}

TEST_F(BallMenu, TheBallFormFadesOutAndHidesAfterACollapse)
{
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"), QString(), QString());
    QSignalSpy hidden(&menu, &ToolBallMenu::sigMenuHidden);
    menu.expand();
    (void)QTest::qWaitFor([&] { return qFuzzyCompare(menu.expandProgress(), 1.0); }, 2000);
    ASSERT_DOUBLE_EQ(menu.expandProgress(), 1.0);
    menu.collapse();
    EXPECT_TRUE(menu.isVisible());
    (void)QTest::qWaitFor([&] { return hidden.count() == 1; }, 2000);
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.items().first()->itemOpacity(), 0.0);
}

TEST_F(BallMenu, TheFadeLevelReachesTheButtonsClamped)
{
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"), QString(), QString());
    const QList<QPair<double, double>> cases{{1.5, 1.0}, {-0.2, 0.0}, {0.4, 0.4}};
    for (const auto& c : cases) {
        menu.setExpandProgress(c.first);
        EXPECT_DOUBLE_EQ(menu.items().first()->itemOpacity(), c.second) << c.first;
        EXPECT_DOUBLE_EQ(menu.moreButton()->itemOpacity(), c.second) << c.first;
    }
}

TEST_F(BallMenu, ARightPressOnAButtonAsksForTheContextMenuOnly)
{
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"), QString(), QString());
    menu.expand();
    QSignalSpy context(&menu, &ToolBallMenu::sigContextMenuRequested);
    QSignalSpy triggered(&menu, &ToolBallMenu::sigActionTriggered);
    ToolBallMenuItem* button = menu.items().first();
    const QPoint centre = button->rect().center();
    sendMouse(button, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
    sendMouse(button, QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(context.count(), 1);
    EXPECT_EQ(triggered.count(), 0);
    sendMouse(button, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(triggered.count(), 1);
    EXPECT_EQ(triggered.at(0), (QVariantList{QStringLiteral("a"), QStringLiteral("run('a')")}));
    menu.hideNow();
}

TEST_F(BallMenu, HoveringMoreOpensThePanelBelowTheRowAtTheButtonsCentre)
{
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a"), QStringLiteral("b"),
                    QString());
    menu.move(100, 100);
    menu.expand();
    ToolBallMenuItem* more = menu.moreButton();
    QSignalSpy triggered(&menu, &ToolBallMenu::sigActionTriggered);
    sendMouse(more, QEvent::MouseButtonPress, more->rect().center(), Qt::LeftButton, Qt::LeftButton);
    sendMouse(more, QEvent::MouseButtonRelease, more->rect().center(), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_FALSE(menu.morePanel()->isShown());
    sendEnter(more);
    ToolBallMorePanel* panel = menu.morePanel();
    ASSERT_TRUE(panel->isShown());
    const int panelMargin = panel->shadowSize();
    const int anchorX = more->mapToGlobal(QPoint(0, 0)).x() + more->width() / 2;
    EXPECT_EQ(panel->x(), anchorX - panel->width() / 2);
    EXPECT_EQ(panel->y() + panelMargin, menu.y() + menu.height() - menu.shadowSize() + scaled(4, menu.pixelRatio()));
    menu.hideNow();
    EXPECT_FALSE(panel->isShown());
}

TEST_F(BallMenu, MoresTooltipLeavesThePanelItOpenedAboveTheRowInSight)
{
    ToolBallMenu menu(nullptr, nullptr);
    menu.setActions(catalogue({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d"), QStringLiteral("e")}),
                    QStringLiteral("a"), QStringLiteral("b,c,d,e"), QString());
    const QRect area = availableArea();
    // Too low for the panel below the row, not for a tooltip.
    menu.move(100, area.bottom() - menu.height() - scaled(60));
    menu.expand();
    ToolBallMenuItem* more = menu.moreButton();
    ASSERT_TRUE(more->isVisible());
    sendEnter(more);
    ToolBallMorePanel* panel = menu.morePanel();
    ASSERT_TRUE(panel->isShown());
    ASSERT_LT(panel->y(), menu.y()) << "the panel stands above the row";

    JuxWidget2::JuxTooltip::showText(more->mapToGlobal(more->rect().center()), more->toolTip(), more);
    ASSERT_TRUE(JuxWidget2::JuxTooltip::isVisible());
    const QRect tip = JuxWidget2::JuxTooltip::currentWindow()->geometry();
    EXPECT_FALSE(tip.intersects(panel->geometry()));
    EXPECT_TRUE(area.contains(tip));
    JuxWidget2::JuxTooltip::hideText();
    menu.hideNow();
}

TEST_F(BallMenu, APressElsewhereClosesTheRowAndStillReachesItsTarget)
{
    ToolBall ball;
    ball.move(600, 250);
    ToolBallMenu menu(&ball, nullptr);
    ball.setMenu(&menu);
    menu.setActions(catalogue({QStringLiteral("a")}), QStringLiteral("a"), QString(), QString());
    menu.expand();
    class Target : public QWidget
    {
    public:
        int presses = 0;

    protected:
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } elsewhere;
    elsewhere.setGeometry(20, 20, 50, 50);
    elsewhere.show();
    // A press on the ball itself leaves the row open.
    sendMouse(&ball, QEvent::MouseButtonPress, QPoint(52, 52), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&ball, QEvent::MouseButtonRelease, QPoint(52, 52), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(menu.isExpanded());
    sendMouse(&elsewhere, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(menu.isExpanded());
    EXPECT_EQ(elsewhere.presses, 1);
    menu.hideNow();
}

TEST_F(BallMenu, ThePointerMovingIntoThePanelKeepsTheRowAndLeavingBothClosesIt)
{
    ToolBall ball;
    ball.move(600, 250);
    ToolBallMenu menu(&ball, nullptr);
    ball.setMenu(&menu);
    menu.setActions(catalogue({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a"), QStringLiteral("b"),
                    QString());
    menu.expand();
    QSignalSpy left(&menu, &ToolBallMenu::sigMouseLeave);
    sendEnter(&menu);
    sendEnter(menu.moreButton());
    ASSERT_TRUE(menu.morePanel()->isShown());
    sendLeave(menu.moreButton());
    sendLeave(&menu);
    sendEnter(menu.morePanel());
    QTest::qWait(200);
    EXPECT_EQ(left.count(), 0);
    EXPECT_TRUE(menu.isExpanded());
    sendLeave(menu.morePanel());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu.isExpanded(); }, 1000));
    EXPECT_GE(left.count(), 1);
    EXPECT_FALSE(menu.morePanel()->isShown());
    menu.hideNow();
}

// ---- Toolbar placement ----

class BallToolbar : public BallMenu
{
protected:
    void SetUp() override
    {
        menu = std::make_unique<ToolBallMenu>(nullptr, nullptr);
        menu->setActions(catalogue({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
                         QStringLiteral("a,b,c"), QString(), QString());
        menu->setToolbarMode(true);
    }
    QRect bar() const { return menu->toolbarGlobalRect(); }
    int gapPx(int logical) const { return scaled(logical, menu->pixelRatio()); }

    // Drags the toolbar by its program glyph so that the bar's left edge lands at x.
    void dragBarLeftTo(int x, int y)
    {
        const QRect slot(menu->toolbarRect().topLeft(), QSize(gapPx(48), gapPx(48)));
        const QPoint grip = menu->mapToGlobal(slot.center());
        const QPoint delta(x - bar().left(), y - bar().top());
        sendMouseAt(menu.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        sendMouseAt(menu.get(), QEvent::MouseMove, grip + delta, Qt::NoButton, Qt::LeftButton);
        sendMouseAt(menu.get(), QEvent::MouseButtonRelease, grip + delta, Qt::LeftButton, Qt::NoButton);
    }

    std::unique_ptr<ToolBallMenu> menu;
};

TEST_F(BallToolbar, FirstUseCentresTheBar50PixelsBelowTheTopOfTheScreen)
{
    menu->expand();
    const QRect a = availableArea();
    EXPECT_EQ(bar().top(), a.top() + 50);
    EXPECT_LE(qAbs(bar().center().x() - a.center().x()), 1);
    EXPECT_FALSE(LocalStorage.contains(kToolbarX)); // the default is not written back
    menu->hideNow();
}

struct SnapCase
{
    const char* name;
    int leftGap; // distance of the bar's left edge from the screen's left edge, logical
    bool snaps;
};

class ToolbarSnap : public BallToolbar, public ::testing::WithParamInterface<SnapCase>
{
};

TEST_P(ToolbarSnap, ADragEndingNearAnEdgeSnapsTheBarToFourPixelsFromIt)
{
    const SnapCase& c = GetParam();
    menu->expand();
    const int target = availableArea().left() + gapPx(c.leftGap);
    dragBarLeftTo(target, 200);
    EXPECT_EQ(bar().left(), c.snaps ? availableArea().left() + gapPx(4) : target) << c.name;
    EXPECT_EQ(bar().top(), 200) << c.name;
    EXPECT_EQ(LocalStorage.get(kToolbarX, 0).toInt(), menu->x()) << c.name;
    EXPECT_EQ(LocalStorage.get(kToolbarY, 0).toInt(), menu->y()) << c.name;
    menu->hideNow();
}

INSTANTIATE_TEST_SUITE_P(Distances, ToolbarSnap,
                         ::testing::Values(SnapCase{"fifteen", 15, true}, SnapCase{"twenty_five", 25, false},
                                           SnapCase{"on_the_edge", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallToolbar, ABarDraggedHalfOffTheRightEdgeComesBackFourPixelsInside)
{
    menu->expand();
    dragBarLeftTo(availableArea().right() - bar().width() / 2, 300);
    EXPECT_EQ(bar().right(), availableArea().right() - gapPx(4));
    menu->hideNow();
}

// On a busy display the window system reports a place the bar held before its latest move; the
// bar still ends where the pointer took it.
TEST_F(BallToolbar, APlaceReportedLateDuringADragLosesNoneOfTheWay)
{
    menu->expand();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    const QRect start = menu->geometry();
    const QPoint grip = menu->mapToGlobal(menu->toolbarRect().topLeft() + QPoint(gapPx(24), gapPx(24)));
    const QPoint step(-60, 90);
    sendMouseAt(menu.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(menu.get(), QEvent::MouseMove, grip + step, Qt::NoButton, Qt::LeftButton);
    ASSERT_EQ(menu->pos(), start.topLeft() + step);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(menu->windowHandle(),
                                                                                               start);
    sendMouseAt(menu.get(), QEvent::MouseMove, grip + 2 * step, Qt::NoButton, Qt::LeftButton);
    sendMouseAt(menu.get(), QEvent::MouseButtonRelease, grip + 2 * step, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(menu->pos(), start.topLeft() + 2 * step);
    menu->hideNow();
}

TEST_F(BallToolbar, ARatioChangeDuringADragWaitsForTheReleaseThenSnaps)
{
    menu->expand();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    const QSize before = menu->size();
    const QPoint grip = menu->mapToGlobal(menu->toolbarRect().topLeft() + QPoint(gapPx(24), gapPx(24)));
    sendMouseAt(menu.get(), QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouseAt(menu.get(), QEvent::MouseMove, grip + QPoint(40, 100), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(menu->isDragging());
    ScreenDpi doubled(192);
    EXPECT_EQ(menu->size(), before);
    sendMouseAt(menu.get(), QEvent::MouseButtonRelease, grip + QPoint(40, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(menu->pixelRatio(), 2.0);
    EXPECT_GT(menu->width(), before.width() * 3 / 2);
    EXPECT_GE(bar().left(), availableArea().left());
    EXPECT_LE(bar().right(), availableArea().right());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("JuxDesktopBar.ToolbarPosX"), 0).toInt(), menu->x());
    menu->hideNow();
}

TEST_F(BallToolbar, PlacedAtTheBallItStartsOrEndsThereByTheNearerEdge)
{
    const QRect a = availableArea();
    const QPoint left(a.left() + 100, 300);
    menu->placeToolbarAt(left);
    EXPECT_EQ(bar().left(), left.x());
    EXPECT_EQ(bar().top(), left.y() - bar().height() / 2);
    const QPoint right(a.right() - 100, 300);
    menu->placeToolbarAt(right);
    EXPECT_EQ(bar().right() + 1, right.x());
    EXPECT_EQ(LocalStorage.get(kToolbarX, 0).toInt(), menu->x());
}

TEST_F(BallToolbar, AStoredPlaceIsKeptAndOneThatIsNoLongerOnAnyScreenIsReplaced)
{
    const QList<QPair<QVariant, bool>> cases{{QStringLiteral("120"), true},
                                             {QStringLiteral("5000"), false},
                                             {QStringLiteral("-99999999999"), false},
                                             {QStringLiteral("left"), false}};
    for (const auto& c : cases) {
        LocalStorage.set(kToolbarX, c.first);
        LocalStorage.set(kToolbarY, 150);
        menu->restoreToolbarPosition();
        if (c.second) {
            EXPECT_EQ(menu->pos(), QPoint(120, 150));
        } else {
            EXPECT_EQ(bar().top(), availableArea().top() + 50) << c.first.toString().toStdString();
        }
    }
}

TEST_F(BallToolbar, TheCloseCrossAsksToCloseAndTheSlotIsTheHandle)
{
    menu->move(100, 100);
    menu->expand();
    sendEnter(menu.get());
    QSignalSpy close(menu.get(), &ToolBallMenu::sigToolbarCloseClicked);
    const QPoint cross = menu->toolbarCloseButtonRect().center();
    sendMouse(menu.get(), QEvent::MouseButtonPress, cross, Qt::LeftButton, Qt::LeftButton);
    sendMouse(menu.get(), QEvent::MouseButtonRelease, cross, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(menu->isInBallSlot(menu->toolbarRect().topLeft() + QPoint(5, 5)));
    EXPECT_FALSE(menu->isInBallSlot(menu->toolbarRect().topLeft() + QPoint(gapPx(48) + 5, 5)));
    menu->hideNow();
}

TEST_F(BallToolbar, ADragOverTheToolbarLetsTheDropZoneStandInItsPlace)
{
    menu->expand();
    QMimeData data;
    data.setText(QStringLiteral("pin me"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    ToolBallDropZone* zone = menu->dropZone();
    ASSERT_TRUE(zone->isVisible());
    // The toolbar gives way once the zone's window is on the screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 5000));
    EXPECT_EQ(zone->geometry(), bar());
    EXPECT_TRUE(zone->isToolbarMode());
    QStringList dropped;
    QObject::connect(menu.get(), &ToolBallMenu::sigDropReceived,
                     [&dropped](const QMimeData* mime) { dropped << mime->text(); });
    // The zone now lies under the pointer: the drag enters it, then drops there.
    QDragEnterEvent enterZone(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &enterZone);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(zone, &drop);
    EXPECT_EQ(dropped, QStringList{QStringLiteral("pin me")});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(zone->isVisible());
    menu->hideNow();
}

// A release before the drag reached the zone lands on the toolbar, which took the drag.
TEST_F(BallToolbar, ADropReleasedOnTheToolbarBeforeTheZoneTookOverIsHandedOn)
{
    menu->expand();
    QMimeData data;
    data.setText(QStringLiteral("pin me"));
    QStringList dropped;
    QObject::connect(menu.get(), &ToolBallMenu::sigDropReceived,
                     [&dropped](const QMimeData* mime) { dropped << mime->text(); });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu.get(), &enter);
    ASSERT_TRUE(menu->dropZone()->isVisible());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(dropped, QStringList{QStringLiteral("pin me")});
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->dropZone()->isVisible());
    menu->hideNow();
}

} // namespace
