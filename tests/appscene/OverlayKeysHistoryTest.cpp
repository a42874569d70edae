// The overlay's keys through the built-in shortcut registry, stepping through earlier
// screenshots and areas, the loupe rule and the shadow preview.
#include "OverlayTestSupport.h"
#include "SceneTestItems.h"

#include "actions/BuiltInShortcutManage.h"
#include "editor/TrigerGraphicScene.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "screenshot/ShotLoupeRule.h"
#include "support/LogCapture.h"
#include "utils/JuxPathPainterBlur.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

using namespace velmo::test;

namespace {

class OverlayKeys : public OverlayFixture
{
protected:
    void TearDown() override
    {
        BuiltInShortcutManage::instance()->restoreAllDefault();
        OverlayFixture::TearDown();
    }
    // The scene's cursor lies outside every selection of these tests.
    void graphicSceneMouseOutside()
    {
        view->graphicScene()->syncMousePos();
        select(QRect(100, 30, 5, 5));
    }
    void select(QRect rect)
    {
        view->setShotRect(rect);
        QCoreApplication::processEvents();
        handoff.actions.clear();
    }
};

TEST_F(OverlayKeys, TheDefaultKeysRunTheirRegistryScripts)
{
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* action;
    };
    const std::vector<Case> cases{
        {Qt::Key_Return, Qt::NoModifier, "Copy"},
        {Qt::Key_C, Qt::ControlModifier, "Copy"},
        {Qt::Key_T, Qt::ControlModifier, "Pin"}, // no pin subsystem: the shot stays open
        {Qt::Key_Escape, Qt::NoModifier, "Close"},
    };
    for (const Case& c : cases) {
        delete view;
        view = newView();
        select(QRect(10, 10, 20, 20));
        QTest::keyClick(view, Qt::Key(c.key), c.modifiers);
        QCoreApplication::processEvents();
        EXPECT_EQ(handoff.actions, QStringList{QLatin1String(c.action)}) << c.action;
    }
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusEnded);
}

TEST_F(OverlayKeys, AReboundShortcutWorksAndTheOldKeyNoLonger)
{
    BuiltInShortcutManage* registry = BuiltInShortcutManage::instance();
    registry->findItem(2)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    select(QRect(10, 10, 20, 20));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handoff.actions.isEmpty()) << qPrintable(handoff.actions.join(','));
    EXPECT_NE(view->getScreenshotStatus(), ScreenShotView::StatusEnded);
    QTest::keyClick(view, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(handoff.actions, QStringList{"Copy"});
}

class OverlayHistory : public OverlayFixture
{
protected:
    void SetUp() override
    {
        // The history folder lies beside the test program and parallel test processes share it:
        // another one clearing it would take this test's entries away.
        OverlayFixture::SetUp();
        ScreenshotHistory::instance().clear();
        if (ShotRectHistory::instance()) {
            ShotRectHistory::instance()->clear();
        }
    }
    // The first shot: an area exported and so recorded, then a new shot over changed screens.
    void shootThenRefresh(QRect area)
    {
        view->setShotRect(area);
        ASSERT_FALSE(view->getRawPixmap(true).isNull());
        ASSERT_EQ(ScreenshotHistory::instance().count(), 1);
        delete view;
        surfaceA->setImage(overlayPattern(QSize(64, 48), 200));
        surfaceB->setImage(overlayPattern(QSize(64, 48), 230));
        view = newView();
        item = view->selectItem();
    }
    QImage exported(QRect area)
    {
        view->setShotRect(area);
        return view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(OverlayHistory, PreviousScreenshotShowsItsScreensAndAreaAndNextReturnsToTheLiveShot)
{
    const QRect area(50, 8, 30, 20); // across both screens
    const QImage old = exported(area);
    shootThenRefresh(area);
    const QImage live = exported(QRect(50, 8, 30, 20));
    ASSERT_NE(live, old);
    view->setHistoryShot(-1);
    EXPECT_EQ(view->historyIndex(), -1);
    EXPECT_EQ(view->getShotRect(), area);
    EXPECT_EQ(view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32), old);
    view->setHistoryShot(-1); // beyond the oldest: the oldest stays on show
    EXPECT_EQ(view->historyIndex(), -1);
    EXPECT_EQ(view->getShotRect(), area);
    view->setHistoryShot(1);
    EXPECT_EQ(view->historyIndex(), 0);
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusSectionReset);
    EXPECT_EQ(exported(area), live);
}

TEST_F(OverlayHistory, AnUnchangedEntryIsNotRecordedAgainButAChangedAreaIs)
{
    shootThenRefresh(QRect(10, 10, 20, 20));
    view->setHistoryShot(-1);
    ASSERT_FALSE(view->getRawPixmap(true).isNull());
    EXPECT_EQ(ScreenshotHistory::instance().count(), 1);
    view->setShotRect(QRect(12, 12, 30, 30));
    ASSERT_FALSE(view->getRawPixmap(true).isNull());
    EXPECT_EQ(ScreenshotHistory::instance().count(), 2);
}

TEST_F(OverlayHistory, HistoryWithoutEntriesLoadsNothingAndSaysSo)
{
    LogCapture logs;
    view->setHistoryShot(-1);
    EXPECT_EQ(view->historyIndex(), 0);
    EXPECT_FALSE(logs.contains("loadFromHistory error"));
    EXPECT_TRUE(view->selectItem()->rect().isEmpty());
}

TEST_F(OverlayHistory, PreviousAreasStepWithTheirKeysAndStopAtBothEnds)
{
    ShotRectHistory* areas = ShotRectHistory::instance();
    ASSERT_NE(areas, nullptr);
    for (const QRect& r : {QRect(1, 2, 10, 10), QRect(20, 5, 30, 12)}) {
        view->setShotRect(r);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(item->saveSelection(&buffer));
        areas->add(buffer.data());
    }
    delete view;
    view = newView();
    item = view->selectItem();
    struct Step
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int index;
        QRect rect;
    };
    // R is "Previous screenshot area", Shift+R "Next screenshot area".
    const std::vector<Step> steps{
        {Qt::Key_R, Qt::NoModifier, -1, QRect(20, 5, 30, 12)},
        {Qt::Key_R, Qt::NoModifier, -2, QRect(1, 2, 10, 10)},
        {Qt::Key_R, Qt::NoModifier, -2, QRect(1, 2, 10, 10)},
        {Qt::Key_R, Qt::ShiftModifier, -1, QRect(20, 5, 30, 12)},
        {Qt::Key_R, Qt::ShiftModifier, 0, QRect(20, 5, 30, 12)},
    };
    for (const Step& step : steps) {
        QTest::keyClick(view, Qt::Key(step.key), step.modifiers);
        EXPECT_EQ(view->historyRectIndex(), step.index);
        EXPECT_EQ(view->getShotRect(), step.rect) << step.index;
    }
}

TEST_F(OverlayHistory, TheNewestPreviousAreaInDesktopCoordinates)
{
    EXPECT_TRUE(GetHistoryShotRect(-1).isEmpty());
    view->setShotRect(QRect(3, 4, 20, 10));
    ASSERT_FALSE(view->getRawPixmap(true).isNull());
    EXPECT_EQ(GetHistoryShotRect(-1), QRect(3, 4, 20, 10).translated(view->origin()));
    EXPECT_TRUE(GetHistoryShotRect(-2).isEmpty());
}

TEST(ShotLoupeRule, DecidesByPreviewAuxiliaryDragAndCursor)
{
    struct Case
    {
        const char* name;
        ShotLoupeRule::Inputs in;
        bool visible;
    };
    auto with = [](auto change) {
        ShotLoupeRule::Inputs in;
        in.showMagnifying = true;
        in.mouseInSelection = true;
        in.auxiliaryItem = 15;
        change(in);
        return in;
    };
    const std::vector<Case> cases{
        {"cursor in selection", with([](auto&) {}), true},
        {"cursor outside", with([](auto& in) { in.mouseInSelection = false; }), false},
        {"setting off", with([](auto& in) { in.showMagnifying = false; }), false},
        {"tool active", with([](auto& in) { in.editing = true; }), false},
        {"preview", with([](auto& in) { in.previewing = true; }), false},
        {"QR popup", with([](auto& in) { in.qrPopupVisible = true; }), false},
        {"dragging outside", with([](auto& in) {
             in.moving = true;
             in.mouseInSelection = false;
         }),
         true},
        {"dragging, setting off", with([](auto& in) {
             in.moving = true;
             in.showMagnifying = false;
         }),
         false},
        {"auxiliary with loupe bit", with([](auto& in) {
             in.showAuxiliary = true;
             in.mouseInSelection = false;
             in.showMagnifying = false;
         }),
         true},
        {"auxiliary without loupe bit", with([](auto& in) {
             in.showAuxiliary = true;
             in.auxiliaryItem = 7;
         }),
         false},
        {"auxiliary while a tool is active", with([](auto& in) {
             in.showAuxiliary = true;
             in.editing = true;
         }),
         false},
        {"dragging the selection while a tool is active", with([](auto& in) {
             in.moving = true;
             in.editing = true;
         }),
         true},
        {"auxiliary under preview", with([](auto& in) {
             in.showAuxiliary = true;
             in.previewing = true;
         }),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShotLoupeRule::visible(c.in), c.visible) << c.name;
    }
}

TEST_F(OverlayKeys, TheViewShowsTheLoupeByTheRuleAsItsStateChanges)
{
    PointInfoLoupe::setMaker([](QWidget* parent, TrigerGraphicScene*) { return new FakeLoupe(parent); });
    graphicSceneMouseOutside();
    // Away from the selection and from its bar, wherever the bar stands (over it the loupe hides).
    const QRect v = view->rect().adjusted(30, 30, -30, -30);
    for (const QPoint at : {v.bottomRight(), v.topRight(), v.bottomLeft(), v.center()}) {
        QCursor::setPos(view->mapToGlobal(at));
        if (!view->shotEdit() || !view->shotEdit()->isCursorOverActionBar()) {
            break;
        }
    }
    view->graphicScene()->syncMousePos();
    ASSERT_TRUE(!view->shotEdit() || !view->shotEdit()->isCursorOverActionBar());
    EXPECT_FALSE(view->isPointInfoVisible());
    view->setShowAuxiliary(true); // the default auxiliary items include the loupe
    EXPECT_TRUE(view->isPointInfoVisible());
    view->refreshPreview(true);
    EXPECT_FALSE(view->isPointInfoVisible());
    view->refreshPreview(false);
    EXPECT_TRUE(view->isPointInfoVisible());
    view->setQRPopupVisible(true);
    EXPECT_FALSE(view->isPointInfoVisible());
    view->setQRPopupVisible(false);
    view->setShowAuxiliary(false);
    EXPECT_FALSE(view->isPointInfoVisible());
    PointInfoLoupe::setMaker(nullptr);
}

TEST_F(OverlayKeys, TheShadowPreviewFollowsThePanelExceptWhileDragging)
{
    QSignalSpy shadow(view, &ScreenShotView::sigPreviewShadowBoard);
    select(QRect(10, 10, 30, 20));
    view->onShadowPreviewPanelVisibleChanged(true);
    EXPECT_TRUE(view->isPreviewShadowShown());
    EXPECT_NE(dynamic_cast<const JuxPathPainterBlur*>(item->previewPainter()), nullptr);
    emit item->sigSectionChangeBegin(); // a drag switches the preview off
    EXPECT_FALSE(view->isPreviewShadowShown());
    EXPECT_EQ(item->previewPainter(), nullptr);
    view->onShadowPreviewPanelVisibleChanged(true); // not while dragging
    EXPECT_FALSE(view->isPreviewShadowShown());
    emit item->sigSectionChangeEnd(); // the end re-applies the panel's state
    EXPECT_TRUE(view->isPreviewShadowShown());
    EXPECT_EQ(shadow.count(), 3);
}

} // namespace
