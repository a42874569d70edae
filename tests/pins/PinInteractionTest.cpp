#include "PinTestSupport.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "notification/JuxMsgBox.h"
#include "notification/NoticeStacking.h"
#include "notification/WindowsAbovePins.h"
#include "pins/KeyPassMenu.h"
#include "pins/MouseThroughCtrl.h"
#include "pins/PinGraphicView.h"
#include "pins/PinTitle.h"
#include "pins/PinWindowAnimation.h"
#include "pins/PinWindowRoute.h"
#include "pins/ScaleOpacityIndicateItem.h"
#include "pins/groups/PinGroupCreateDialog.h"
#include "pins/kinds/image/PinWindowPixmap.h"
#include "platform/desktop/JuxWindowNotify.h"
#include "style/JuxStyleTheme.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeWindowStateService.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxSlider.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

class PinInteractionTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        mSavedPin = GlobalSettings::instance().pin;
        mSavedMouse = GlobalSettings::instance().pinMouse;
        mSavedLook = GlobalSettings::instance().appearance;
        LocalStorage.remove(QStringLiteral("Pin.TaskbarIcon.DontAskAgain"));
    }
    void TearDown() override
    {
        PinWindowBase::setStaysOnTopQuestion(nullptr);
        GlobalSettings::instance().pin = mSavedPin;
        GlobalSettings::instance().pinMouse = mSavedMouse;
        GlobalSettings::instance().appearance = mSavedLook;
        LocalStorage.remove(QStringLiteral("Pin.TaskbarIcon.DontAskAgain"));
        PinFixture::TearDown();
    }
    PinWindowPixmap* pin(int width = 100, int height = 80)
    {
        QMimeData mime;
        // Each pin its own image: the same image again would be a repeat.
        mime.setImageData(makeTestImage(width, height, qRgb(40, 50, mSeed++)));
        bool handled = false;
        auto* made = qobject_cast<PinWindowPixmap*>(route()->LoadPinWindowFromMimeData(&mime, &handled));
        EXPECT_NE(made, nullptr);
        if (made) {
            made->show();
        }
        return made;
    }
    // A drag with the button held on every step, as the window system sends it.
    static void dragWith(Qt::MouseButton button, QWidget* w, const QPoint& globalFrom, const QPoint& globalTo,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouseDrag(w, button, globalFrom, globalTo, modifiers);
    }
    static void drag(QWidget* w, const QPoint& from, const QPoint& to)
    {
        dragWith(Qt::LeftButton, w, w->mapToGlobal(from), w->mapToGlobal(from) + (to - from));
    }
    static void rightDrag(QWidget* w, const QPoint& globalFrom, const QPoint& globalTo)
    {
        dragWith(Qt::RightButton, w, globalFrom, globalTo);
    }
    static QString tip(PinWindowTransfer* pin)
    {
        return pin->indicator() ? pin->indicator()->shownText() : QString();
    }
    static QStringList entries(QMenu* menu) { return pinMenuEntries(menu); }

    int mSeed = 60;
    GlobalSettings::Pin mSavedPin;
    GlobalSettings::PinMouse mSavedMouse;
    GlobalSettings::Appearance mSavedLook;
};

} // namespace

TEST_F(PinInteractionTest, LockedPinRefusesWhatTheLockTypeNames)
{
    struct Case
    {
        int lockType;
        bool moves;
        bool closes;
    };
    const Case cases[] = {{15, false, false}, {1, false, true}, {2, true, false}, {0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockType);
        GlobalSettings::instance().pin.lockType = c.lockType;
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        p->setLockedDirect(true);
        const QPoint before = p->pos();
        drag(p, QPoint(40, 40), QPoint(140, 40));
        EXPECT_EQ(p->pos() != before, c.moves);
        if (!c.moves) {
            EXPECT_EQ(tip(p), QStringLiteral("Locked, right click to unlock"));
        }
        QPointer<PinWindowPixmap> guard(p);
        QTest::mouseDClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        settle();
        EXPECT_EQ(guard.isNull(), c.closes);
        if (guard) {
            guard->closePinNoConfirm();
            settle();
        }
    }
}

TEST_F(PinInteractionTest, LockShowsItsTipAndBorderColour)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->activateWindow();
    p->setLocked(true);
    EXPECT_TRUE(p->isLocked());
    EXPECT_EQ(tip(p), QStringLiteral("Locked, right click to unlock"));
    p->setLocked(false);
    EXPECT_EQ(tip(p), QStringLiteral("Unlocked"));
    GlobalSettings::instance().pin.showLockTips = false;
    p->indicator()->onFrameRefresh();
    p->setLocked(true);
    EXPECT_EQ(tip(p), QString());

    p->setMousePenetration(true);
    EXPECT_EQ(p->borderColor(), GlobalSettings::instance().appearance.mousePenetrationColor);
    EXPECT_EQ(p->animation()->borderColor(), GlobalSettings::instance().appearance.mousePenetrationColor);
}

TEST_F(PinInteractionTest, PenetrationCapsTheOpacityAndGivesItBack)
{
    GlobalSettings::instance().pin.maxOpacityMousePenetration = 50;
    GlobalSettings::instance().pin.showMouseThroughToolBar = false;
    const struct
    {
        double start;
        double during;
    } cases[] = {{1.0, 0.5}, {0.3, 0.3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        p->setWindowOpacityValue(c.start);
        p->setMousePenetration(true);
        EXPECT_DOUBLE_EQ(p->windowOpacityValue(), c.during);
        EXPECT_NEAR(p->windowOpacity(), c.during, 0.01);
        p->setMousePenetration(false);
        EXPECT_DOUBLE_EQ(p->windowOpacityValue(), c.start);
        EXPECT_FALSE(p->pinData().contains(QStringLiteral("WinOpacityBeforePenetration")));
        p->closePinNoConfirm();
        settle();
    }
}

TEST_F(PinInteractionTest, PenetrationBarFollowsAndSetsTheOpacity)
{
    GlobalSettings::instance().pin.showMouseThroughToolBar = true;
    LocalStorage.set(QStringLiteral("MouseThroughCtrl.NoShowGuide"), true);
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->setMousePenetration(true);
    MouseThroughCtrl* ctrl = p->mouseThroughCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_NE(ctrl->opacitySlider(), nullptr);
    EXPECT_DOUBLE_EQ(ctrl->opacitySlider()->value(), 50);
    ctrl->opacitySlider()->setValueFloat(35);
    EXPECT_DOUBLE_EQ(p->windowOpacityValue(), 0.35);
    p->setWindowOpacityValue(0.8);
    EXPECT_DOUBLE_EQ(ctrl->opacitySlider()->value(), 80);
    p->setMousePenetration(false);
    EXPECT_FALSE(ctrl->isEnabled());
    LocalStorage.remove(QStringLiteral("MouseThroughCtrl.NoShowGuide"));
}

TEST(MouseThroughCtrlTest, BarStaysOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize bar(300, 40);
    const struct
    {
        QRect pin;
        QPoint expected;
    } cases[] = {
        {QRect(500, 500, 200, 100), QPoint(500, 460)},
        // At the top edge the bar goes below the pin.
        {QRect(500, 10, 200, 100), QPoint(500, 109)},
        // Near the right edge it moves left.
        {QRect(1800, 500, 100, 100), QPoint(1919 - 300, 460)},
        {QRect(-50, 500, 100, 100), QPoint(0, 460)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MouseThroughCtrl::barPosition(c.pin, screen, bar), c.expected)
            << c.pin.x() << "," << c.pin.y();
    }
}

TEST_F(PinInteractionTest, ResetToggleGoesToOneAndBack)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->zoomAt(p->contentRect().center(), 2.0);
    p->setWindowOpacityValue(0.6);
    p->toggleResetView(p->contentRect().center());
    EXPECT_NEAR(p->scale(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(p->windowOpacityValue(), 1.0);
    p->toggleResetView(p->contentRect().center());
    EXPECT_NEAR(p->scale(), 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(p->windowOpacityValue(), 0.6);
}

namespace {
// The X server of the tests has no touch screen: the pinch comes from touch points made here,
// which Qt's own gesture recognizer turns into a pinch; the two-finger tap goes to its hook.
class PinTouchProbe : public PinWindowPixmap
{
public:
    using PinWindowPixmap::PinWindowPixmap;
    bool doubleTap(const QPointF& at) { return JuxGestureWarpTwoPointDoubleTapTriggered(at); }
};
} // namespace

TEST_F(PinInteractionTest, PinchZoomsAndTwoFingerTapResets)
{
    auto* p = new PinTouchProbe(QPixmap::fromImage(makeTestImage(200, 160, qRgb(1, 2, 3))), nullptr);
    route()->addPin(p, true);
    p->show();
    QTouchDevice* device = QTest::createTouchDevice();
    // Every reading of the clock is a second later, so no two touches make a tap.
    static qint64 clock = 0;
    JuxGestureWarp::setClockForTest([]() { return clock += 1000; });
    const auto spread = [p, device]() {
        QWidget* w = p;
        QTest::touchEvent(w, device).press(0, QPoint(80, 80), w).press(1, QPoint(140, 80), w);
        for (int step = 1; step <= 6; ++step) {
            QTest::touchEvent(w, device)
                .move(0, QPoint(80 - 5 * step, 80), w)
                .move(1, QPoint(140 + 5 * step, 80), w);
        }
        QTest::touchEvent(w, device).release(0, QPoint(50, 80), w).release(1, QPoint(170, 80), w);
        QCoreApplication::processEvents();
    };
    spread();
    EXPECT_GT(p->scale(), 1.2);

    p->setLockedDirect(true);
    GlobalSettings::instance().pin.lockType = 1;
    const double locked = p->scale();
    spread();
    EXPECT_DOUBLE_EQ(p->scale(), locked);
    p->setLockedDirect(false);

    EXPECT_TRUE(p->doubleTap(QPointF(50, 40)));
    EXPECT_NEAR(p->scale(), 1.0, 1e-9);
    JuxGestureWarp::setClockForTest(nullptr);
}

TEST_F(PinInteractionTest, TitleIsEditedCommittedAndRemoved)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->enterChangeTitleState();
    PinTitle* title = p->title();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->isReadOnly());
    EXPECT_GT(title->styleRatio(), 0) << "styled at a pixel ratio of 1 too";
    EXPECT_FALSE(title->styleSheet().isEmpty());
    title->setText(QStringLiteral("Receipt"));
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_TRUE(title->isReadOnly());
    EXPECT_EQ(p->record().title(), QStringLiteral("Receipt"));

    const QString longText(30, QLatin1Char('a'));
    title->setText(longText);
    p->enterChangeTitleState();
    const int x = title->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    EXPECT_EQ(title->preferredSize().width(), title->sizeHint().width() + 13 * x);

    QPointer<PinTitle> guard(title);
    title->setTitle(QString());
    settle();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(p->title(), nullptr);
    EXPECT_EQ(p->record().title(), QString());
}

// A commit while the title keeps the keyboard (set while being edited, or a window manager that
// does not hand the keyboard back) shows the committed look, not editing's white.
TEST_F(PinInteractionTest, CommittedTitleLooksCommittedWhileItKeepsTheKeyboard)
{
    PinWindowPixmap* p = pin(200, 80);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == p; }));
    p->enterChangeTitleState();
    PinTitle* title = p->title();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(waitFor([&] { return title->hasFocus(); }));
    EXPECT_GT(lightShare(title->grab().toImage(), 160), 0.5) << "editing is white";
    title->setTitle(QStringLiteral("Receipt"));
    EXPECT_TRUE(title->hasFocus());
    EXPECT_LT(lightShare(title->grab().toImage(), 160), 0.5);
}

TEST_F(PinInteractionTest, TitlePositionSettingReachesOpenPins)
{
    ConfStorage* store = ConfStorage::instance();
    const QString key = QStringLiteral("Pin.TitlePosition");
    if (!store->contains(key)) {
        store->registerConf(key, &GlobalSettings::instance().pin.titlePosition);
    }
    store->set<int>(key, 0);
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->enterChangeTitleState();
    p->title()->setTitle(QStringLiteral("Notes"));
    const QRect g = p->geometry();
    const int m = p->windowMargin();
    EXPECT_EQ(p->title()->geometry().top(), g.bottom() - m / 2);
    store->set<int>(key, 1);
    EXPECT_EQ(p->title()->geometry().bottom() + 1, g.top() + m / 2);
    EXPECT_EQ(p->title()->geometry().x(), g.x() + g.width() / 2 - p->title()->geometry().width() / 2);
    store->set<int>(key, 0);
}

TEST_F(PinInteractionTest, RestoredPinShowsItsTitle)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    const int id = p->recordId();
    p->enterChangeTitleState();
    p->title()->setTitle(QStringLiteral("Kept"));
    PinWindowRoute* again = restart();
    ASSERT_EQ(again->pins().size(), 1);
    PinWindow* back = again->pins().first();
    EXPECT_EQ(back->recordId(), id);
    ASSERT_NE(back->title(), nullptr);
    EXPECT_EQ(back->title()->text(), QStringLiteral("Kept"));
}

TEST_F(PinInteractionTest, MenuHoldsTheCommonEntries)
{
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    std::unique_ptr<QMenu> menu(p->buildMenu());
    const QStringList texts = entries(menu.get());
    for (const char* text : {"Mouse Penetration", "Window Shade", "Window on top", "Hide Other Pins",
                             "Move to group", "Set title", "Lock", "Close", "Destroy", "Configuration"}) {
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    }
    EXPECT_LT(texts.indexOf(QStringLiteral("Mouse Penetration")), texts.indexOf(QStringLiteral("Lock")));
    EXPECT_EQ(texts.indexOf(QStringLiteral("Close")) + 1, texts.indexOf(QStringLiteral("Destroy")));
    // Copy and save lead, the marks come before the window entries.
    EXPECT_GE(texts.indexOf(QStringLiteral("Copy Image")), 0);
    EXPECT_LT(texts.indexOf(QStringLiteral("Copy Image")), texts.indexOf(QStringLiteral("Save Image")));
    EXPECT_LT(texts.indexOf(QStringLiteral("Save Image")), texts.indexOf(QStringLiteral("Mark")));
    EXPECT_LT(texts.indexOf(QStringLiteral("Mark")), texts.indexOf(QStringLiteral("Mouse Penetration")));

    p->actionLock()->trigger();
    EXPECT_TRUE(p->isLocked());
    p->actionWindowShade()->trigger();
    EXPECT_FALSE(p->isWindowShadow());
    EXPECT_FALSE(p->animation()->isShadowVisible());

    QMenu* groups = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->text() == QStringLiteral("Move to group")) {
            groups = action->menu();
        }
    }
    ASSERT_NE(groups, nullptr);
    emit groups->aboutToShow();
    bool currentSeen = false;
    for (QAction* action : groups->actions()) {
        if (action->property("PinGroupID").toString() == PinWindowRoute::currentGroupId()) {
            currentSeen = true;
            EXPECT_FALSE(action->isEnabled());
        }
    }
    EXPECT_TRUE(currentSeen);
}

TEST_F(PinInteractionTest, MenuCloseCountsAsMouseAndMouseReasonOpensNothing)
{
    QList<int> bits;
    PinWindowBase::setConfirmFunction([&bits](QWidget*, const QString&, int bit) {
        bits << bit;
        return false;
    });
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    std::unique_ptr<QMenu> menu(p->buildMenu());
    for (QAction* action : menu->actions()) {
        if (action->text() == QStringLiteral("Close")) {
            action->trigger();
        }
    }
    EXPECT_EQ(bits, QList<int>{4});
    EXPECT_EQ(route()->pinCount(), 1);

    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), p->mapToGlobal(QPoint(5, 5)));
    byMouse.ignore();
    QCoreApplication::sendEvent(p, &byMouse);
    EXPECT_FALSE(byMouse.isAccepted());
}

// Escape closes a pin at its release. A window over the pin that closes at Escape's press (the
// code window) hands the release to the pin: that release alone ends nothing.
TEST_F(PinInteractionTest, EscapeReleasedWithoutItsPressLeavesThePin)
{
    QList<int> asked;
    PinWindowBase::setConfirmFunction([&asked](QWidget*, const QString&, int bit) {
        asked << bit;
        return false;
    });
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    QTest::keyRelease(p, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(asked.isEmpty()) << "a release alone asks nothing";
    QTest::keyClick(p, Qt::Key_Escape);
    settle();
    EXPECT_EQ(asked, QList<int>{1}) << "a press and its release ask whether to close, as a key";
}

// The pin's own keys pass through its open menu; the keys that close and walk the menu stay
// with it, so Escape closes only the menu.
TEST_F(PinInteractionTest, KeysInTheMenuReachThePinExceptTheMenusOwn)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        bool menuOpen;
        bool locked;
    };
    const Case cases[] = {
        {"Escape closes the menu only", Qt::Key_Escape, false, false},
        {"an arrow walks the menu", Qt::Key_Down, true, false},
        {"the pin's lock key", Qt::Key_L, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        const QRect before = p->geometry();
        QPointer<KeyPassMenu> menu(static_cast<KeyPassMenu*>(p->buildMenu()));
        ASSERT_EQ(menu->targetView(), p->view());
        menu->popup(p->mapToGlobal(QPoint(10, 10)));
        QPointer<PinWindowPixmap> guard(p);
        QTest::keyClick(menu, c.key);
        settle();
        ASSERT_FALSE(guard.isNull()) << "the pin stays";
        EXPECT_EQ(!menu.isNull() && menu->isVisible(), c.menuOpen);
        EXPECT_EQ(p->isWinLocked(), c.locked);
        EXPECT_EQ(p->geometry(), before);
        delete menu.data();
        p->closePinNoConfirm();
        settle();
    }
}

// On a 1024 x 600 screen at twice the density the pin's menu broke into two columns, and its
// submenus opened over the second one; it keeps one column inside the work area, and so do its
// submenus (the translation languages, the longest).
TEST_F(PinInteractionTest, MenuOnALowDenseScreenKeepsOneColumn)
{
    velmo::test::ScopedScreenDpi dense(192);
    velmo::test::ScreenOverride low(QRect(0, 0, 1024, 600));
    JuxStyleTheme::instance()->loadMainQss();
    ASSERT_TRUE(QTest::qWaitFor([] { return !qApp->styleSheet().isEmpty(); }, 5000));
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    QPointer<QMenu> menu(p->buildMenu());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QList<QMenu*> menus{menu.data()};
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            menus << action->menu();
        }
    }
    int laidOut = 0;
    for (QMenu* shown : menus) {
        SCOPED_TRACE(shown->title().toStdString());
        shown->popup(area.topLeft());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        QSet<int> columns;
        for (QAction* action : shown->actions()) {
            if (action->isVisible()) {
                columns.insert(shown->actionGeometry(action).x());
            }
        }
        // A submenu filled only where its feature is set up has nothing to lay out here.
        if (!columns.isEmpty()) {
            ++laidOut;
            EXPECT_EQ(columns.size(), 1);
            EXPECT_LE(shown->geometry().bottom(), area.bottom());
        }
        shown->hide();
    }
    EXPECT_GE(laidOut, 3);
    delete menu.data();
    p->closePinNoConfirm();
    settle();
    qApp->setStyleSheet(QString());
}

// Without a compositing manager the pin's rounded menus are cut to their outline, whose
// see-through corners showed black; with one they keep their whole window.
TEST_F(PinInteractionTest, MenusAreCutToTheirRoundedOutlineOnlyWithoutACompositor)
{
    velmo::test::FakeWindowStateService windows;
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "compositor" : "none");
        windows.setCompositorRunning(compositor);
        QPointer<QMenu> menu(p->buildMenu());
        QList<QMenu*> menus{menu.data()};
        for (QAction* action : menu->actions()) {
            if (action->menu()) {
                menus << action->menu();
            }
        }
        for (QMenu* shown : menus) {
            SCOPED_TRACE(shown->title().toStdString());
            shown->popup(QPoint(100, 100));
            // A submenu filled only where its feature is set up does not open here.
            if (shown->isEmpty()) {
                continue;
            }
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
            const QRegion mask = shown->mask();
            if (compositor) {
                EXPECT_TRUE(mask.isEmpty());
            } else {
                EXPECT_FALSE(mask.contains(QPoint(0, 0)));
                EXPECT_FALSE(mask.contains(QPoint(shown->width() - 1, shown->height() - 1)));
                EXPECT_TRUE(mask.contains(shown->rect().center()));
            }
            shown->hide();
        }
        delete menu.data();
    }
    p->closePinNoConfirm();
    settle();
}

TEST_F(PinInteractionTest, StaysOnTopQuestionIsAskedOnce)
{
    GlobalSettings::instance().pin.showTaskbarIconWhenUnpinned = true;
    int asked = 0;
    PinWindowBase::setStaysOnTopQuestion([&asked](QWidget*, const QString&, const QString&) {
        ++asked;
        return false;
    });
    PinWindowPixmap* p = pin();
    ASSERT_NE(p, nullptr);
    p->setStaysOnTop(true);
    EXPECT_EQ(asked, 0) << "already on top: nothing to do";
    p->setStaysOnTop(false);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(p->isStaysOnTop());
    EXPECT_FALSE(GlobalSettings::instance().pin.showTaskbarIconWhenUnpinned);
    p->setStaysOnTop(true);
    p->setStaysOnTop(false);
    EXPECT_EQ(asked, 1);
}

TEST_F(PinInteractionTest, StaysOnTopPinsAreRaisedWhenTheActiveWindowChanges)
{
    velmo::test::FakeWindowStateService windows;
    PinWindowBase::setStaysOnTopQuestion([](QWidget*, const QString&, const QString&) { return false; });
    PinWindowPixmap* top = pin();
    PinWindowPixmap* plain = pin();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(plain, nullptr);
    plain->applyStaysOnTop(false);
    windows.setKeepAbove(quint64(top->winId()), false);
    const QSet<quint64> expected{quint64(top->winId())};
    EXPECT_EQ(route()->topmostPinWindows(), expected);
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(0x1234);
    EXPECT_TRUE(windows.state(quint64(top->winId())).above);
    EXPECT_FALSE(windows.state(quint64(plain->winId())).above);

    route()->shutdown();
    settle();
    EXPECT_EQ(JuxWindowNotify::instance()->reraisePinTopmost(), 0);
}

// Raising the pins again when another window becomes active keeps their order among themselves:
// the lowest goes up first.
TEST_F(PinInteractionTest, RaisingThePinsAgainKeepsTheirStacking)
{
    velmo::test::FakeWindowStateService windows;
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(pin(), nullptr);
    }
    // Stacked, from the bottom, in the reverse of the order the manager happens to list them in.
    const QSet<quint64> listed = route()->topmostPinWindows();
    ASSERT_EQ(listed.size(), 4);
    QList<quint64> bottomFirst(listed.cbegin(), listed.cend());
    std::reverse(bottomFirst.begin(), bottomFirst.end());
    for (quint64 id : bottomFirst) {
        desktop.addWindow(id, QRect(10, 10, 100, 80));
    }
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(0x1234);
    EXPECT_EQ(windows.raised(), bottomFirst);
}

// A pin just made is active before the window manager lists it: raised again then, it stays above
// the pins made before it, which keep their order.
TEST_F(PinInteractionTest, RaisingThePinsAgainKeepsANewPinTheDesktopDoesNotListYetOnTop)
{
    velmo::test::FakeWindowStateService windows;
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    QList<quint64> bottomFirst;
    for (int i = 0; i < 3; ++i) {
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        bottomFirst << quint64(p->winId());
        desktop.addWindow(bottomFirst.last(), QRect(10 + 20 * i, 10, 100, 80));
    }
    PinWindowPixmap* made = pin();
    ASSERT_NE(made, nullptr);
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(quint64(made->winId()));
    EXPECT_EQ(windows.raised(), bottomFirst + QList<quint64>{quint64(made->winId())});
}

// Raised again before the window manager has carried out the last raise (the active window
// changes twice at once), the pins keep their order: the desktop shows them turned meanwhile, the
// lowest on top. So do the windows lifted above them.
TEST_F(PinInteractionTest, RaisingAgainBeforeTheLastRaiseIsDoneKeepsTheOrder)
{
    velmo::test::FakeWindowStateService windows;
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    WindowsAbovePins above;
    PinWindowBase::setStaysOnTopQuestion([](QWidget*, const QString&, const QString&) { return false; });
    QList<quint64> pins;
    for (int i = 0; i < 3; ++i) {
        PinWindowPixmap* p = pin();
        ASSERT_NE(p, nullptr);
        pins << quint64(p->winId());
        desktop.addWindow(pins.last(), QRect(10 + 20 * i, 10, 100, 80));
    }
    PinGroupCreateDialog older;
    PinGroupCreateDialog newer;
    older.show();
    newer.show();
    settle();
    const QList<quint64> lifted{quint64(older.winId()), quint64(newer.winId())};
    for (quint64 id : lifted) {
        desktop.addWindow(id, QRect(10, 10, 200, 100));
    }
    const auto raisedOf = [&](int from, const QList<quint64>& among) {
        QList<quint64> order;
        for (quint64 id : windows.raised().mid(from)) {
            if (among.contains(id)) {
                order.removeAll(id);
                order << id;
            }
        }
        return order;
    };
    // The windows above the pins, lifted again after the pins' raise.
    emit JuxWindowNotify::instance()->sigPinsRaised(0);
    ASSERT_EQ(raisedOf(0, lifted), lifted);
    // The window manager has raised the lower one only.
    desktop.addWindow(lifted.first(), QRect(10, 10, 200, 100));
    int before = windows.raised().size();
    emit JuxWindowNotify::instance()->sigPinsRaised(0);
    EXPECT_EQ(raisedOf(before, lifted), lifted) << "the windows above the pins came out of their order";

    // The pins, raised as another program's window became active.
    before = windows.raised().size();
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(0x1234);
    ASSERT_EQ(raisedOf(before, pins), pins);
    // The window manager has raised the lowest only.
    desktop.addWindow(pins.first(), QRect(10, 10, 100, 80));
    before = windows.raised().size();
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(0x1235);
    EXPECT_EQ(raisedOf(before, pins), pins) << "the pins came out of their order";
}

// The pins are raised again when a window becomes active; the group dialog's own activation must
// not leave it beneath them.
TEST_F(PinInteractionTest, CreateGroupDialogStaysAboveTheStayOnTopPins)
{
    velmo::test::FakeWindowStateService windows;
    // What the program's start installs: every window that shows goes above the pins.
    WindowsAbovePins above;
    PinWindowBase::setStaysOnTopQuestion([](QWidget*, const QString&, const QString&) { return false; });
    PinWindowPixmap* top = pin();
    ASSERT_NE(top, nullptr);
    const quint64 pinId = quint64(top->winId());
    ASSERT_TRUE(route()->topmostPinWindows().contains(pinId));
    PinGroupCreateDialog dialog;
    dialog.show();
    const quint64 dialogId = quint64(dialog.winId());
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(dialogId);
    ASSERT_TRUE(windows.raised().contains(pinId));
    EXPECT_EQ(windows.raised().last(), dialogId) << "raised after the pins";
    EXPECT_TRUE(windows.state(dialogId).above);

    dialog.hide();
    emit JuxWindowNotify::instance()->sigActiveWindowChanged(0x1234);
    EXPECT_EQ(windows.raised().last(), pinId) << "a closed dialog is left alone";
}

// Windows above the pins, lifted again after the pins' raise, keep their order, and one shown so
// lately that the desktop does not list it yet stays above the older ones.
TEST_F(PinInteractionTest, WindowsAboveThePinsKeepANewOneTheDesktopDoesNotListYetOnTop)
{
    velmo::test::FakeWindowStateService windows;
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    WindowsAbovePins above;
    PinWindowBase::setStaysOnTopQuestion([](QWidget*, const QString&, const QString&) { return false; });
    ASSERT_NE(pin(), nullptr);
    PinGroupCreateDialog older;
    PinGroupCreateDialog newer;
    older.show();
    newer.show();
    const quint64 olderId = quint64(older.winId());
    const quint64 newerId = quint64(newer.winId());
    settle();
    desktop.addWindow(olderId, QRect(10, 10, 200, 100));
    emit JuxWindowNotify::instance()->sigPinsRaised(0);
    const QList<quint64> raised = windows.raised();
    ASSERT_TRUE(raised.contains(olderId) && raised.contains(newerId));
    EXPECT_LT(raised.lastIndexOf(olderId), raised.lastIndexOf(newerId));
}

// A question takes the keyboard: the pins are raised again, and the window it belongs to, that
// window's bar and the question go up after them, in that order (the window may be a dialog that
// asks itself); they stay lifted once it is answered, until a pin is made active.
TEST_F(PinInteractionTest, AQuestionKeepsTheWindowItBelongsToAndItsBarAboveThePins)
{
    for (const bool ownerAsks : {false, true}) {
        SCOPED_TRACE(ownerAsks ? "a dialog that asks" : "a window");
        velmo::test::FakeWindowStateService windows;
        velmo::test::FakeDesktopModel desktop;
        desktop.install();
        WindowsAbovePins above;
        PinWindowBase::setStaysOnTopQuestion([](QWidget*, const QString&, const QString&) { return false; });
        PinWindowPixmap* top = pin();
        ASSERT_NE(top, nullptr);
        const quint64 pinId = quint64(top->winId());
        QDialog owner;
        owner.setWindowModality(ownerAsks ? Qt::ApplicationModal : Qt::NonModal);
        owner.resize(300, 200);
        owner.show();
        auto* bar = new QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint);
        bar->resize(120, 30);
        bar->show();
        settle();
        const quint64 ownerId = quint64(owner.winId());
        const quint64 barId = quint64(bar->winId());
        desktop.addWindow(ownerId, QRect(10, 10, 300, 200));
        desktop.addWindow(barId, QRect(10, 220, 120, 30));
        // Shown as the box's exec() shows it, a notice of the window it belongs to.
        JuxMsgBox question(&owner);
        question.setTitle(QStringLiteral("Close Confirmation"));
        NoticeStacking::placeAboveCause(&question);
        question.show();
        NoticeStacking::keepRaised(&question);
        settle();
        const quint64 questionId = quint64(question.winId());
        ASSERT_TRUE(question.isModal());

        emit JuxWindowNotify::instance()->sigActiveWindowChanged(questionId);
        const QList<quint64> raised = windows.raised();
        const int pinAt = raised.lastIndexOf(pinId);
        ASSERT_GE(pinAt, 0) << "the pins were raised again";
        for (const auto& [id, what] : {std::pair<quint64, const char*>{ownerId, "the window it belongs to"},
                                      {barId, "the window's bar"},
                                      {questionId, "the question"}}) {
            EXPECT_GT(raised.lastIndexOf(id), pinAt) << what << " was not raised after the pins";
            EXPECT_TRUE(windows.state(id).above) << what << " left the pins' layer";
        }
        EXPECT_LT(raised.lastIndexOf(ownerId), raised.lastIndexOf(barId)) << "the bar went under its window";
        EXPECT_EQ(raised.last(), questionId) << "the question is not on top";

        question.hide();
        settle();
        emit JuxWindowNotify::instance()->sigActiveWindowChanged(ownerId);
        EXPECT_GT(windows.raised().lastIndexOf(ownerId), windows.raised().lastIndexOf(pinId));
        EXPECT_TRUE(windows.state(ownerId).above) << "answered, the window went back beneath the pins";
        EXPECT_GT(windows.raised().lastIndexOf(barId), windows.raised().lastIndexOf(ownerId));

        emit JuxWindowNotify::instance()->sigActiveWindowChanged(pinId);
        EXPECT_FALSE(windows.state(ownerId).above) << "a pin made active leaves the window beneath the pins";
        owner.hide();
        route()->closeAllPins();
        settle();
    }
}

TEST(PinShakeTest, RunsCountMovesOfAtLeastTheThreshold)
{
    const auto xs = [](std::initializer_list<int> values) {
        QList<QPoint> points;
        for (int x : values) {
            points << QPoint(x, 0);
        }
        return points;
    };
    EXPECT_EQ(PinWindowBase::countShakeRuns(xs({0, 40, 0, 40, 0, 40}), 30), 5);
    EXPECT_EQ(PinWindowBase::countShakeRuns(xs({0, 20, 40, 40, 0}), 30), 2)
        << "steps add up, pauses are skipped";
    EXPECT_EQ(PinWindowBase::countShakeRuns(xs({0, 20, 0, 20, 0, 20}), 30), 0);
    EXPECT_EQ(PinWindowBase::countShakeRuns(xs({0}), 30), 0);
}

TEST_F(PinInteractionTest, ShakingHidesTheOtherPinsAndShowsThemAgain)
{
    PinWindowPixmap* shaken = pin();
    PinWindowPixmap* other = pin();
    ASSERT_NE(shaken, nullptr);
    ASSERT_NE(other, nullptr);
    const auto shake = [shaken](qint64 start) {
        bool fired = false;
        int i = 0;
        for (int x : {0, 40, 0, 40, 0, 40}) {
            fired = shaken->feedShakePosition(QPoint(300 + x, 300), start + 50 * i++) || fired;
        }
        return fired;
    };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    EXPECT_TRUE(shake(now));
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(shaken->isVisible());
    EXPECT_TRUE(mToasts.toasts.contains(QStringLiteral("Other pins hidden")));
    EXPECT_FALSE(shake(now + 300)) << "within a second of the last shake";
    EXPECT_TRUE(shake(now + 2000));
    EXPECT_TRUE(other->isVisible());
    EXPECT_TRUE(mToasts.toasts.contains(QStringLiteral("All pins shown")));
}

TEST_F(PinInteractionTest, ThumbnailShowsARegionAroundTheChosenPoint)
{
    // The thumbnail's 60 pixels are those at 96 dpi; the offscreen screen has 100.
    const velmo::test::ScopedScreenDpi dpi(96);
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    const QRectF full = p->contentRect();
    const QPointF at = full.topLeft() + QPointF(300, 100);
    p->setDisplayMode(1, at.toPoint());
    EXPECT_TRUE(p->isDisplayRoiMode());
    EXPECT_EQ(p->roiRect(), QRectF(270, 70, 60, 60));
    EXPECT_EQ(p->contentRect().size(), QSizeF(60, 60));
    EXPECT_EQ(p->contentRect().center(), at) << "the thumbnail lies over the content it shows";
    EXPECT_EQ(p->view()->sceneRect(), QRectF(270, 70, 60, 60));

    p->setDisplayMode(0, QPoint(0, 0));
    EXPECT_FALSE(p->isDisplayRoiMode());
    EXPECT_EQ(p->contentRect(), full) << "the full content comes back where it was";

    // Near an edge the region is moved inside the source; its size is remembered.
    p->setDisplayMode(1, (full.topLeft() + QPointF(395, 5)).toPoint());
    EXPECT_EQ(p->roiRect(), QRectF(340, 0, 60, 60));
    p->setDisplayMode(0, QPoint(0, 0));
    EXPECT_EQ(p->contentRect(), full);
}

TEST_F(PinInteractionTest, RightDragSelectsTheThumbnailRegion)
{
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    p->zoomAt(p->contentRect().center(), 2.0);
    const QPointF origin = p->contentRect().topLeft();
    // 100 x 50 screen pixels at scale 2: a 50 x 25 region.
    rightDrag(p, (origin + QPointF(100, 100)).toPoint(), (origin + QPointF(200, 150)).toPoint());
    EXPECT_TRUE(p->isDisplayRoiMode());
    EXPECT_EQ(p->roiRect(), QRectF(50, 50, 50, 25));
    EXPECT_EQ(p->contentRect().topLeft(), origin + QPointF(100, 100))
        << "the region stays where it was drawn";

    // Too small a region is dropped, and the release is a click.
    GlobalSettings::instance().pinMouse.menu = 0;
    const QPointF now = p->contentRect().topLeft();
    rightDrag(p, (now + QPointF(5, 5)).toPoint(), (now + QPointF(35, 25)).toPoint());
    EXPECT_EQ(p->roiRect(), QRectF(50, 50, 50, 25));
}

TEST_F(PinInteractionTest, BorderDragResizesKeepingTheRatioInsideDragMoves)
{
    PinWindowPixmap* p = pin(200, 100);
    ASSERT_NE(p, nullptr);
    const QRectF start = p->contentRect();
    // The bottom-right corner, 3 pixels inside the content.
    const QPoint corner = p->mapFromGlobal(start.bottomRight().toPoint() - QPoint(3, 3));
    drag(p, corner, corner + QPoint(100, 50));
    const QRectF grown = p->contentRect();
    EXPECT_NEAR(p->scale(), 1.5, 0.02);
    EXPECT_NEAR(grown.width() / grown.height(), 2.0, 0.02);
    EXPECT_NEAR(grown.left(), start.left(), 1) << "the opposite corner stays";
    EXPECT_NEAR(grown.top(), start.top(), 1);

    GlobalSettings::instance().pin.resizeByMouseOnBorder = false;
    const QPoint again = p->mapFromGlobal(grown.bottomRight().toPoint() - QPoint(3, 3));
    drag(p, again, again + QPoint(40, 0));
    EXPECT_NEAR(p->scale(), 1.5, 0.02);
    EXPECT_NEAR(p->contentRect().left(), grown.left() + 40, 1) << "without border resizing the drag moves";
}

TEST_F(PinInteractionTest, ShiftDragMovesTheRegionInsideTheSource)
{
    // The thumbnail's 60 pixels are those at 96 dpi; the offscreen screen has 100.
    const velmo::test::ScopedScreenDpi dpi(96);
    PinWindowPixmap* p = pin(400, 300);
    ASSERT_NE(p, nullptr);
    const QRectF full = p->contentRect();
    p->setDisplayMode(1, (full.topLeft() + QPointF(200, 150)).toPoint());
    ASSERT_EQ(p->roiRect(), QRectF(170, 120, 60, 60));
    const QPoint middle = p->contentRect().center().toPoint();
    const QRectF thumbnail = p->contentRect();
    // Dragging right shows content further left; the thumbnail itself stays.
    dragWith(Qt::LeftButton, p, middle, middle + QPoint(50, 20), Qt::ShiftModifier);
    EXPECT_EQ(p->roiRect(), QRectF(120, 100, 60, 60));
    EXPECT_EQ(p->contentRect(), thumbnail);
    dragWith(Qt::LeftButton, p, middle, middle + QPoint(500, -500), Qt::ShiftModifier);
    EXPECT_EQ(p->roiRect(), QRectF(0, 240, 60, 60)) << "never beyond the source";
}

TEST_F(PinInteractionTest, AltDragMovesThePinAndIsLeftToItOverText)
{
    PinWindowPixmap* p = pin(200, 100);
    ASSERT_NE(p, nullptr);
    const QRectF before = p->contentRect();
    const QPoint middle = before.center().toPoint();
    dragWith(Qt::LeftButton, p, middle, middle + QPoint(60, 30), Qt::AltModifier);
    EXPECT_NEAR(p->contentRect().left(), before.left() + 60, 1);
    EXPECT_NEAR(p->contentRect().top(), before.top() + 30, 1);
    EXPECT_EQ(p->contentRect().size(), before.size()) << "a drag inside moves, it does not resize";

    struct Case
    {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool reserved;
    };
    const Case cases[] = {
        {QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::AltModifier, true},
        {QEvent::GraphicsSceneMousePress, Qt::LeftButton, Qt::NoModifier, false},
        {QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton, Qt::ShiftModifier, true},
        {QEvent::GraphicsSceneMouseDoubleClick, Qt::LeftButton, Qt::NoModifier, false},
        {QEvent::GraphicsSceneMousePress, Qt::RightButton, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type) * 100 + int(c.modifiers >> 24) + int(c.button));
        QGraphicsSceneMouseEvent event(c.type);
        event.setButton(c.button);
        event.setButtons(c.button);
        event.setModifiers(c.modifiers);
        EXPECT_EQ(p->isReservedMouseAction(&event), c.reserved);
    }
    GlobalSettings::instance().pinMouse.adjustWithoutFloatLayer = 0;
    QGraphicsSceneMouseEvent unbound(QEvent::GraphicsSceneMousePress);
    unbound.setButton(Qt::LeftButton);
    unbound.setModifiers(Qt::AltModifier);
    EXPECT_FALSE(p->isReservedMouseAction(&unbound)) << "an unbound action reserves nothing";
}
