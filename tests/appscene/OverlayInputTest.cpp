// The overlay's own key and mouse handling: keys held from the hotkey that opened it, the keys
// that switch the select mode, held keys, modifier releases, the middle click and double click
// actions, the close question, the coordinate mode of the loupe and the annotation commands with
// and without an editor.
#include "OverlayTestSupport.h"
#include "SceneTestItems.h"

#include "actions/BuiltInShortcutItem.h"
#include "actions/BuiltInShortcutManage.h"
#include "support/fakes/FakeDesktopModel.h"
#include "base/DialogUtils.h"
#include "base/ScriptEnums.h"
#include "notification/JuxMsgBox.h"
#include "saving/PixmapUtils.h"
#include "screenshot/ScreenShotModeSwitch.h"
#include "screenshot/ShotEditHook.h"
#include "support/LogCapture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace velmo::test;
using Item = TrigerGraphicRectSelectItem;

namespace {

qint64& testClock()
{
    static qint64 ms = 0;
    return ms;
}

int& midClickSetting()
{
    static int value = ShotAction::Pin;
    return value;
}

int& leftDoubleClickSetting()
{
    static int value = ShotAction::Copy;
    return value;
}

class OverlayInput : public OverlayFixture
{
protected:
    void SetUp() override
    {
        testClock() = 1000000;
        ScreenShotView::setClockForTest([] { return testClock(); });
        ConfStorage::instance()->registerConf(QStringLiteral("Screenshot.ScreenshotMidClickAction"),
                                              &midClickSetting());
        ConfStorage::instance()->registerConf(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"),
                                              &leftDoubleClickSetting());
        setClickActions(ShotAction::Pin, ShotAction::Copy);
        OverlayFixture::SetUp();
    }
    void TearDown() override
    {
        BuiltInShortcutManage::instance()->restoreAllDefault();
        PointInfoLoupe::setMaker(nullptr);
        OverlayFixture::TearDown();
        ScreenShotView::setClockForTest(nullptr);
    }
    void reopen()
    {
        delete view;
        view = newView();
        item = view->selectItem();
    }
    // Once an earlier test of the process set up the finish buttons, the bar beside the selection
    // shows; it does not fit this small screen and would take the clicks.
    // Through the store: another suite of the process may have bound the keys first.
    static void setClickActions(int middle, int leftDouble)
    {
        ConfStorage::instance()->set(QStringLiteral("Screenshot.ScreenshotMidClickAction"), middle);
        ConfStorage::instance()->set(QStringLiteral("Screenshot.ScreenshotLeftDoubleClickAction"), leftDouble);
    }
    void hideMarkBar()
    {
        if (view->shotEdit()) {
            view->shotEdit()->setMarkBarVisible(false);
        }
    }
    void select(QRect rect)
    {
        view->setShotRect(rect);
        QCoreApplication::processEvents();
        handoff.actions.clear();
    }
    // Sent straight to the view, so that the test sees whether it kept the key.
    bool key(QEvent::Type type, int code, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent event(type, code, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(view, &event);
        return event.isAccepted();
    }
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
    }
    void doubleClick(QPoint pos, Qt::MouseButton button)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button);
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
        mouse(QEvent::MouseButtonDblClick, pos, button, button);
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
        QCoreApplication::processEvents();
    }
};

// Stands in for the annotation editor and records what the overlay asks of it.
class FakeShotEdit : public ShotEditHook
{
public:
    bool isEditMode() const override { return editMode; }
    void setMarkBarVisible(bool visible) override { barVisible = visible; }
    bool isMarkBarVisible() const override { return barVisible; }
    void clearAllMark() override { ++clears; }
    void setMarkItemReoperateEnable(bool enable) override { reoperate = enable; }
    bool isMarkItemReoperateEnable() const override { return reoperate; }
    void switchMarkEditTypeTo(const QString& editType) override { types << editType; }
    bool applyColorToCurrentTool(const QColor& color) override
    {
        colors << color;
        return true;
    }
    bool editMode = false;
    bool barVisible = false;
    bool reoperate = false;
    int clears = 0;
    QStringList types;
    QList<QColor> colors;
};

TEST_F(OverlayInput, AnAltRightAfterTheOverlayOpensIsTheHotkeysAndDoesNothing)
{
    // Alt alone toggles the auxiliary lines on its release.
    struct Case
    {
        qint64 afterRefreshMs;
        bool toggles;
    };
    for (const Case& c : {Case{0, false}, Case{299, false}, Case{300, true}, Case{5000, true}}) {
        reopen();
        testClock() += c.afterRefreshMs;
        const bool before = view->isShowAuxiliary();
        key(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        key(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        EXPECT_EQ(view->isShowAuxiliary() != before, c.toggles) << c.afterRefreshMs << " ms";
    }
}

TEST_F(OverlayInput, AnEndedShotSwallowsEveryKey)
{
    testClock() += 1000;
    EXPECT_FALSE(key(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier)); // no item uses it
    view->exitShot();
    EXPECT_TRUE(key(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier));
    EXPECT_TRUE(key(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier));
    EXPECT_TRUE(key(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_EQ(view->modeSwitch()->pendingMode(), -1);
}

TEST_F(OverlayInput, TheSwitchKeysMatchExactlyAndAreKeptOnlyWhenTheSwitchHappens)
{
    struct Case
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool selected;
        bool accepted;
        int pending;
    };
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const std::vector<Case> cases{
        {"next", Qt::Key_Tab, Qt::ControlModifier, false, true, Item::ModeFree},
        {"previous as Backtab", Qt::Key_Backtab, ctrlShift, false, true, Item::ModeWindow},
        {"previous as Tab", Qt::Key_Tab, ctrlShift, false, true, Item::ModeWindow},
        {"another modifier too", Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier, false, false, -1},
        {"refused once an area is chosen", Qt::Key_Tab, Qt::ControlModifier, true, false, -1},
    };
    for (const Case& c : cases) {
        reopen();
        // A held Ctrl keeps the switch pending for the whole case.
        view->modeSwitch()->setModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
        if (c.selected) {
            select(QRect(10, 10, 20, 20));
        }
        EXPECT_EQ(key(QEvent::KeyPress, c.key, c.modifiers), c.accepted) << c.name;
        EXPECT_EQ(view->modeSwitch()->pendingMode(), c.pending) << c.name;
        EXPECT_EQ(item->selectMode(), Item::ModeRect) << c.name;
    }
}

TEST_F(OverlayInput, AReboundSwitchKeyIsTheOneThatSwitches)
{
    BuiltInShortcutManage::instance()->findItem(96)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    view->modeSwitch()->setModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
    EXPECT_FALSE(key(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_EQ(view->modeSwitch()->pendingMode(), -1);
    EXPECT_TRUE(key(QEvent::KeyPress, Qt::Key_M, Qt::ControlModifier));
    EXPECT_EQ(view->modeSwitch()->pendingMode(), Item::ModeFree);
}

TEST_F(OverlayInput, ReleasingTheHeldModifierAppliesThePendingMode)
{
    struct Case
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool applies;
    };
    const std::vector<Case> cases{
        // X11 still lists a released modifier key among the modifiers of its own release.
        {"Ctrl up, listed", Qt::Key_Control, Qt::ControlModifier, true},
        {"Ctrl up", Qt::Key_Control, Qt::NoModifier, true},
        {"Shift up while Ctrl is held", Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier, false},
        {"Tab up while Ctrl is held", Qt::Key_Tab, Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        reopen();
        // The poll keeps seeing Ctrl: only the key release can apply the switch.
        view->modeSwitch()->setModifierSource([] { return Qt::KeyboardModifiers(Qt::ControlModifier); });
        ASSERT_TRUE(key(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier));
        ASSERT_TRUE(view->modeSwitch()->isModifierWatchRunning());
        key(QEvent::KeyRelease, c.key, c.modifiers);
        EXPECT_EQ(item->selectMode(), c.applies ? Item::ModeFree : Item::ModeRect) << c.name;
        EXPECT_EQ(view->modeSwitch()->pendingMode(), c.applies ? -1 : Item::ModeFree) << c.name;
    }
}

TEST_F(OverlayInput, HoldingAKeyThatRunsOnPressRunsItsActionOnce)
{
    // "Start Refresh" (F5) swallows its auto-repeats; its script here toggles the auxiliary lines.
    BuiltInShortcutItem* refresh = BuiltInShortcutManage::instance()->findItem(81);
    ASSERT_NE(refresh, nullptr);
    const QString script = refresh->scripts.value(BuiltInShortcutManage::kScopeScreenShot);
    refresh->scripts[BuiltInShortcutManage::kScopeScreenShot] =
        QStringLiteral("shotview.setShowAuxiliary(!shotview.isShowAuxiliary())");
    EXPECT_TRUE(key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier));
    EXPECT_TRUE(view->isShowAuxiliary());
    for (int repeat = 0; repeat < 3; ++repeat) {
        EXPECT_TRUE(key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier, true));
        EXPECT_TRUE(key(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier, true));
    }
    key(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    EXPECT_TRUE(view->isShowAuxiliary());
    // A second press is a new action.
    key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    EXPECT_FALSE(view->isShowAuxiliary());
    refresh->scripts[BuiltInShortcutManage::kScopeScreenShot] = script;
}

TEST_F(OverlayInput, TheMiddleClickAndTheLeftDoubleClickRunTheirConfiguredActions)
{
    struct Case
    {
        int action;
        QStringList ran;
        bool ends;
    };
    const std::vector<Case> cases{
        {ShotAction::Copy, {"Copy"}, true},
        {ShotAction::Pin, {"Pin"}, false}, // no pin subsystem: the shot stays open
        {ShotAction::NoAction, {}, false},
    };
    // Away from the info bar at the area's top-left corner.
    const QRect area(10, 10, 100, 30);
    const QPoint inside(90, 35);
    for (const Case& c : cases) {
        setClickActions(c.action, ShotAction::NoAction);
        reopen();
        select(area);
        hideMarkBar();
        mouse(QEvent::MouseButtonPress, inside, Qt::MiddleButton, Qt::MiddleButton);
        mouse(QEvent::MouseButtonRelease, inside, Qt::MiddleButton, Qt::NoButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(handoff.actions, c.ran) << "middle click, action " << c.action;
        EXPECT_EQ(view->getScreenshotStatus() == ScreenShotView::StatusEnded, c.ends) << c.action;

        setClickActions(ShotAction::NoAction, c.action);
        reopen();
        select(area);
        hideMarkBar();
        doubleClick(inside, Qt::LeftButton);
        EXPECT_EQ(handoff.actions, c.ran) << "left double click, action " << c.action;
        EXPECT_EQ(view->getScreenshotStatus() == ScreenShotView::StatusEnded, c.ends) << c.action;
    }
}

TEST_F(OverlayInput, CloseAsksFirstWhenTheSettingSaysSo)
{
    static bool confirm = false;
    const QString key = QStringLiteral("Screenshot.ConfirmOnCloseByKey");
    ConfStorage::instance()->registerConf(key, &confirm);
    struct Restore
    {
        // Later tests close without a question.
        ~Restore() { ConfStorage::instance()->set(QStringLiteral("Screenshot.ConfirmOnCloseByKey"), false); }
    } restore;
    struct Case
    {
        bool ask;
        bool yes;
        bool closes;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        reopen();
        select(QRect(10, 10, 20, 20));
        ConfStorage::instance()->set(key, c.ask);
        DialogUtils::resetConfirmOnCloseForTest();
        int shown = 0;
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = view->findChild<JuxMsgBox*>();
            if (box && box->isVisible()) {
                answer.stop();
                ++shown;
                box->button(c.yes ? JuxMsgBox::ButtonConfirm : JuxMsgBox::ButtonCancel)->click();
            }
        });
        answer.start();
        view->close();
        EXPECT_EQ(shown, c.ask ? 1 : 0);
        EXPECT_EQ(view->getScreenshotStatus() == ScreenShotView::StatusEnded, c.closes)
            << "ask " << c.ask << " yes " << c.yes;
        EXPECT_EQ(handoff.actions.contains(QStringLiteral("Close")), c.closes);
    }
}

TEST_F(OverlayInput, TheCoordinateModeTogglesIsStoredAndCountsFromTheSelection)
{
    PointInfoLoupe::setMaker([](QWidget* parent, TrigerGraphicScene*) { return new FakeLoupe(parent); });
    QCursor::setPos(25, 22);
    select(QRect(10, 10, 20, 20));
    view->setPointInfoVisible(true);
    auto* loupe = view->findChild<FakeLoupe*>();
    ASSERT_NE(loupe, nullptr);
    ASSERT_FALSE(loupe->isRelativeMode());

    view->switchCoordinateMode();
    EXPECT_TRUE(loupe->isRelativeMode());
    EXPECT_TRUE(LocalStorage.get(QLatin1String(PointInfoLoupe::kRelativeModeKey), false).toBool());
    EXPECT_EQ(loupe->shownText, FormatPointText(QPoint(15, 12)));
    EXPECT_EQ(loupe->coordinateText(), FormatPointText(QPoint(15, 12)));
    EXPECT_EQ(loupe->styleSheet, QLatin1String(PointInfoLoupe::kRelativeStyle));
    EXPECT_TRUE(loupe->modeTipVisible);
    EXPECT_GT(loupe->colorTextUpdates, 0);

    // The next loupe starts in the stored mode.
    FakeLoupe next(nullptr);
    EXPECT_TRUE(next.isRelativeMode());

    view->switchCoordinateMode();
    EXPECT_FALSE(loupe->isRelativeMode());
    EXPECT_FALSE(LocalStorage.get(QLatin1String(PointInfoLoupe::kRelativeModeKey), true).toBool());
    EXPECT_EQ(loupe->shownText, FormatPointText(QCursor::pos()));
    EXPECT_TRUE(loupe->styleSheet.isEmpty());
}

TEST_F(OverlayInput, TheCoordinateModeStaysWhereRelativeCoordinatesSayNothing)
{
    PointInfoLoupe::setMaker([](QWidget* parent, TrigerGraphicScene*) { return new FakeLoupe(parent); });
    struct Case
    {
        const char* name;
        QRect selection; // empty: nothing selected
        bool modeTip;
    };
    const std::vector<Case> cases{
        {"nothing selected", QRect(), true},
        {"the whole screen under the cursor", QRect(0, 0, 64, 48), true},
        {"a loupe without the mode tip", QRect(10, 10, 20, 20), false},
    };
    for (const Case& c : cases) {
        reopen();
        QCursor::setPos(25, 22);
        if (!c.selection.isEmpty()) {
            select(c.selection);
        }
        view->setPointInfoVisible(true);
        auto* loupe = view->findChild<FakeLoupe*>();
        ASSERT_NE(loupe, nullptr) << c.name;
        loupe->withModeTip = c.modeTip;
        view->switchCoordinateMode();
        EXPECT_FALSE(loupe->isRelativeMode()) << c.name;
        EXPECT_EQ(loupe->shownText, FormatPointText(QPoint(25, 22))) << c.name;
        EXPECT_FALSE(LocalStorage.contains(QLatin1String(PointInfoLoupe::kRelativeModeKey))) << c.name;
    }
}

TEST_F(OverlayInput, AnnotationCommandsGoToTheEditorAndWithoutOneSayItIsNotThere)
{
    LogCapture log;
    view->clearAllMark();
    view->setMarkItemReoperateEnable(true);
    EXPECT_FALSE(view->isMarkItemReoperateEnable());
    EXPECT_FALSE(view->isMarkBarVisible());
    EXPECT_FALSE(view->copyScreenColorAndApplyToMark());
    EXPECT_TRUE(log.contains(QStringLiteral("[ScreenShotView::clearAllMark] not available")));
    EXPECT_TRUE(log.contains(QStringLiteral("[ScreenShotView::setMarkItemReoperateEnable] not available")));

    FakeShotEdit edit;
    view->setShotEdit(&edit);
    view->clearAllMark();
    view->setMarkItemReoperateEnable(true);
    view->setMarkBarVisible(true);
    EXPECT_EQ(edit.clears, 1);
    EXPECT_TRUE(view->isMarkItemReoperateEnable());
    EXPECT_TRUE(view->isMarkBarVisible());
    // The colour under the cursor goes to the current tool only while one is in use.
    velmo::test::FakeDesktopModel desktop;
    desktop.install();
    desktop.pixels = [](const QPoint&) { return QColor(10, 200, 30); };
    EXPECT_FALSE(view->copyScreenColorAndApplyToMark());
    EXPECT_TRUE(edit.colors.isEmpty());
    edit.editMode = true;
    EXPECT_TRUE(view->copyScreenColorAndApplyToMark());
    EXPECT_EQ(edit.colors, QList<QColor>{QColor(10, 200, 30)});
    view->setShotEdit(nullptr);
}

TEST_F(OverlayInput, ChoosingAToolSelectsTheOfferedAreaOnlyWhenTheShotGoesOnToEditing)
{
    struct Case
    {
        const char* name;
        int afterSelect;
        bool area;
        bool selects;
    };
    const std::vector<Case> cases{
        {"edit with an area", ShotAction::Edit, true, true},
        {"copy after selecting", ShotAction::Copy, true, false},
        {"no area", ShotAction::Edit, false, false},
    };
    for (const Case& c : cases) {
        reopen();
        view->setAfterSelectAction(c.afterSelect);
        // A detected window on offer, not yet chosen.
        item->setRect(c.area ? QRectF(10, 10, 20, 20) : QRectF());
        item->setStatus(Item::StatusPreset);
        FakeShotEdit edit;
        view->switchMarkEditTypeTo(QStringLiteral("Arrow"));
        EXPECT_EQ(view->getScreenshotStatus() == ScreenShotView::StatusSelected, c.selects) << c.name;
        EXPECT_EQ(item->status() == Item::StatusCustom, c.selects) << c.name;
        // The editor is bound by the Edit action that selecting queued; the tool waits for it.
        view->setShotEdit(&edit);
        QCoreApplication::processEvents();
        EXPECT_EQ(edit.types, c.selects ? QStringList{"Arrow"} : QStringList()) << c.name;
        view->setShotEdit(nullptr);
    }
}

} // namespace
