// The overlay's view and selection on fake monitors: the status table with its after-select
// action, the rule that drops stale detector answers, selection by drag and click, and the
// exported pixels of an area across two screens.
#include "OverlayTestSupport.h"

#include "base/ScriptEnums.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/ScreenShotWindow.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"
#include "utils/JuxLocalStorage.h"

#include <QBackingStore>
#include <QCursor>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmo::test;

namespace {

class Overlay : public OverlayFixture
{
};

TEST_F(Overlay, StatusFollowsTheSelectionAndRunsTheAfterSelectActionOncePerSelection)
{
    enum Event
    {
        Reset,
        Preset,
        Begin,
        End,
        EditOn,
        EditOff,
        Exit
    };
    struct Step
    {
        Event event;
        int status;
        int editsAfter;
    };
    // One shot from reset to exit; entering "selected" from outside runs the action once.
    const std::vector<Step> steps{
        {Preset, 4, 0}, {Begin, 8, 0}, {End, 16, 1},  {EditOn, 32, 1}, {EditOff, 16, 1}, {Reset, 2, 1},
        {Begin, 8, 1},  {End, 16, 2},  {Exit, 64, 2}, {Begin, 64, 2},  {End, 64, 2},
    };
    QSignalSpy exits(view, &ScreenShotView::sigExitShot);
    EXPECT_EQ(view->getScreenshotStatus(), 2); // the refresh reset the selection
    for (const Step& step : steps) {
        switch (step.event) {
        case Reset:
            emit item->sigSectionReset();
            break;
        case Preset:
            emit item->sigSectionPresetChange();
            break;
        case Begin:
            emit item->sigSectionChangeBegin();
            break;
        case End:
            emit item->sigSectionChangeEnd();
            break;
        case EditOn:
            view->setScreenshotStatus(32);
            break;
        case EditOff:
            view->setScreenshotStatus(16);
            break;
        case Exit:
            view->exitShot();
            view->exitShot();
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(view->getScreenshotStatus(), step.status) << "event " << step.event;
        EXPECT_EQ(handoff.edits, step.editsAfter) << "event " << step.event;
    }
    EXPECT_EQ(exits.count(), 1);
}

TEST_F(Overlay, AnActionQueuedForASelectionIsDroppedWhenTheSelectionChangesFirst)
{
    emit item->sigSectionChangeEnd();
    emit item->sigSectionChangeBegin(); // the user drags again before the queued action ran
    QCoreApplication::processEvents();
    EXPECT_EQ(handoff.edits, 0);
}

TEST(DetectionRule, AnAnswerCountsOnlyWhileItStillDescribesWhatIsUnderTheCursor)
{
    struct Case
    {
        QRect rect;
        QPoint point;
        QPoint cursor;
        bool current;
    };
    const Case cases[] = {
        {QRect(10, 10, 20, 20), QPoint(15, 15), QPoint(15, 15), true},  // asked where the cursor is
        {QRect(10, 10, 20, 20), QPoint(1, 1), QPoint(12, 12), true},    // moved, still inside
        {QRect(10, 10, 20, 20), QPoint(1, 1), QPoint(10, 10), true},    // top-left edge counts
        {QRect(10, 10, 20, 20), QPoint(1, 1), QPoint(29, 29), true},    // bottom-right pixel counts
        {QRect(10, 10, 20, 20), QPoint(1, 1), QPoint(30, 30), false},   // just outside
        {QRect(10, 10, 20, 20), QPoint(15, 15), QPoint(40, 40), false}, // moved away
        {QRect(), QPoint(3, 3), QPoint(3, 3), true},                    // nothing there, same point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrigerGraphicRectSelectItem::isDetectionCurrent(c.rect, c.point, c.cursor), c.current)
            << c.cursor.x() << "," << c.cursor.y();
    }
}

TEST_F(Overlay, StaleDetectorAnswersAreIgnoredAndCurrentOnesShown)
{
    ASSERT_EQ(item->status(), TrigerGraphicRectSelectItem::StatusPreset);
    QCursor::setPos(100, 30);
    item->onZoneProbeRect(QRect(0, 0, 30, 20), QPoint(10, 10), 1, 0, 0, 0);
    EXPECT_TRUE(item->rect().isNull());
    item->onZoneProbeRect(QRect(70, 10, 40, 30), QPoint(80, 20), 2, 0, 0, 0);
    EXPECT_EQ(item->rect(), QRectF(70, 10, 40, 30));
    EXPECT_EQ(view->getScreenshotStatus(), 4);
}

// A window or element taken from the detector keeps where it shows: under the pointer while
// preset, where it was clicked once taken; a drawn rectangle is no picked window.
TEST_F(Overlay, APickedWindowKeepsThePointWhereItShows)
{
    QCursor::setPos(100, 30);
    item->onZoneProbeRect(QRect(70, 10, 40, 30), QPoint(100, 30), 1, 0, 0, 0);
    ASSERT_EQ(item->rect(), QRectF(70, 10, 40, 30));
    EXPECT_EQ(item->pickedPoint(), QCursor::pos() - item->origin());
    item->leftMousePressEvent(QPointF(80, 20));
    item->leftMouseReleaseEvent(QPointF(80, 20));
    ASSERT_EQ(item->status(), TrigerGraphicRectSelectItem::StatusCustom);
    ASSERT_EQ(item->rect(), QRectF(70, 10, 40, 30));
    EXPECT_EQ(item->pickedPoint(), QPoint(80, 20));
    EXPECT_EQ(view->pickedWindowPoint(), QPoint(80, 20) + item->origin());

    item->rightMouseReleaseEvent(QPointF(80, 20));
    ASSERT_EQ(item->status(), TrigerGraphicRectSelectItem::StatusPreset);
    QCursor::setPos(5, 5);
    item->leftMousePressEvent(QPointF(10, 5));
    item->leftMouseMoveEvent(QPointF(30, 30));
    item->leftMouseMoveEvent(QPointF(100, 40));
    item->leftMouseReleaseEvent(QPointF(100, 40));
    EXPECT_EQ(item->pickedPoint(), std::nullopt);
    EXPECT_EQ(view->pickedWindowPoint(), std::nullopt);
}

TEST_F(Overlay, AClickWithNothingOfferedSelectsNothingAndADragIncludesBothCorners)
{
    QSignalSpy ends(item, &TrigerGraphicRectSelectItem::sigSectionChangeEnd);
    item->leftMousePressEvent(QPointF(20, 20));
    item->leftMouseReleaseEvent(QPointF(20, 20));
    EXPECT_TRUE(item->rect().isNull()) << "never the pixel under the pointer";
    EXPECT_EQ(item->status(), TrigerGraphicRectSelectItem::StatusPreset);
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(handoff.edits, 0);

    item->leftMousePressEvent(QPointF(10, 5));
    item->leftMouseMoveEvent(QPointF(30, 30));
    item->leftMouseMoveEvent(QPointF(100, 40));
    item->leftMouseReleaseEvent(QPointF(100, 40));
    EXPECT_EQ(item->rect(), QRectF(QPointF(10, 5), QPointF(101, 41)));
    EXPECT_EQ(view->getShotScreenRect(), QRect(QPoint(10, 5), QPoint(100, 40)));
}

TEST_F(Overlay, AShortWiggleInPresetStatusDoesNotStartARectangle)
{
    item->leftMousePressEvent(QPointF(10, 10));
    item->leftMouseMoveEvent(QPointF(30, 10)); // horizontal only
    EXPECT_EQ(item->status(), TrigerGraphicRectSelectItem::StatusPreset);
    item->leftMouseMoveEvent(QPointF(11, 11)); // under three units
    EXPECT_EQ(item->status(), TrigerGraphicRectSelectItem::StatusPreset);
}

TEST_F(Overlay, ExportAcrossTwoScreensHasTheirExactPixels)
{
    view->setShotScreenRect(QRect(50, 10, 30, 20));
    const QImage image = view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            const int gx = 50 + x;
            expected.setPixel(x, y, gx < 64 ? pictureA.pixel(gx, 10 + y) : pictureB.pixel(gx - 64, 10 + y));
        }
    }
    EXPECT_EQ(image, expected);
}

TEST_F(Overlay, RightClickWithoutSelectionEndsTheShot)
{
    QSignalSpy exits(view, &ScreenShotView::sigExitShot);
    item->leftMousePressEvent(QPointF(10, 10));
    item->leftMouseMoveEvent(QPointF(40, 40));
    item->leftMouseReleaseEvent(QPointF(40, 40));
    item->rightMouseReleaseEvent(QPointF(0, 0));
    EXPECT_EQ(exits.count(), 0);
    item->rightMouseReleaseEvent(QPointF(0, 0));
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(view->getScreenshotStatus(), 64);
}

TEST_F(Overlay, TheWindowIsSeeThroughOnlyWhereTheScreensLeaveAGap)
{
    struct Case
    {
        const char* layout;
        QRect second;
        bool seeThrough;
    };
    const std::vector<Case> cases{
        {"side by side", QRect(64, 0, 64, 48), false},
        {"the second one shorter", QRect(64, 0, 64, 24), true},
        {"a column between them", QRect(80, 0, 64, 48), true},
        {"the second one below", QRect(0, 48, 64, 48), false},
    };
    for (const Case& c : cases) {
        monitors.monitorList[1].geometry = c.second;
        JuxScreenManager::release();
        JuxScreenManager::init({&engine, nullptr});
        ScreenShotWindow window(ScreenShotView::prepareScreenShotBgLayer(false));
        EXPECT_EQ(window.isTranslucent(), c.seeThrough) << c.layout;
        EXPECT_EQ(window.testAttribute(Qt::WA_TranslucentBackground), c.seeThrough) << c.layout;
    }
}

// The window leaves out its own background fill, as the view paints every pixel of it: so it
// does whatever the screens were when the window was made ahead of its shot.
TEST_F(Overlay, APaintCoversEveryPixelWhateverTheScreensWereWhenTheWindowWasMade)
{
    struct Case
    {
        const char* change;
        QRect made;
        QRect shot;
    };
    const QRect sideBySide(64, 0, 64, 48);
    const QRect shorter(64, 0, 64, 24);
    const std::vector<Case> cases{
        {"side by side both times", sideBySide, sideBySide},
        {"a gap came", sideBySide, shorter},
        {"a gap both times", shorter, shorter},
        {"the gap went", shorter, sideBySide},
    };
    for (const Case& c : cases) {
        monitors.monitorList[1].geometry = c.made;
        JuxScreenManager::release();
        JuxScreenManager::init({&engine, nullptr});
        ScreenShotWindow window(ScreenShotView::prepareScreenShotBgLayer(false));
        monitors.monitorList[1].geometry = c.shot;
        JuxScreenManager::release();
        JuxScreenManager::init({&engine, nullptr});
        window.view()->bgLayer()->syncScreens(true);
        window.refreshScreenShot();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.change;
        // What the last paint left in the store is marked; the next paint must cover all of it.
        auto* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
        ASSERT_NE(store, nullptr) << c.change;
        store->fill(qRgba(1, 254, 3, 200));
        const QRgb marker = store->pixel(0, 0);
        window.repaint();
        int unpainted = 0;
        for (int y = 0; y < store->height(); ++y) {
            for (int x = 0; x < store->width(); ++x) {
                unpainted += store->pixel(x, y) == marker;
            }
        }
        EXPECT_EQ(unpainted, 0) << c.change;
    }
}

// Larger screens than the fixture's, so that a selection's margins leave most of them out.
class OverlayRepaint : public OverlayFixture
{
protected:
    OverlayRepaint()
    {
        useMonitorSize(QSize(400, 300));
    }
};

// What a change of the selection has the window repaint is all it changes: after each step the
// store holds what a paint of the whole window gives.
TEST_F(OverlayRepaint, EachChangeOfTheSelectionRepaintsAllItChanges)
{
    ScreenShotWindow window(ScreenShotView::prepareScreenShotBgLayer(false));
    window.view()->bgLayer()->syncScreens(true);
    window.refreshScreenShot();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TrigerGraphicRectSelectItem* selection = window.view()->selectItem();
    ASSERT_EQ(selection->status(), TrigerGraphicRectSelectItem::StatusPreset);
    auto* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    auto settle = [] {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::processEvents();
        }
    };
    qulonglong sequence = 0;
    // The detector's answer for where the pointer is, once the pointer's own move has landed.
    auto offer = [&](const QRect& rect) {
        QCursor::setPos(rect.isNull() ? QPoint(790, 290) : rect.center());
        settle();
        const QPoint at = QCursor::pos() - selection->origin();
        selection->onZoneProbeRect(rect, at, ++sequence, 0, 0, 0);
    };
    auto drag = [&](QPointF from, QPointF to) {
        selection->leftMousePressEvent(from);
        selection->leftMouseMoveEvent((from + to) / 2);
        selection->leftMouseMoveEvent(to);
        selection->leftMouseReleaseEvent(to);
    };
    // Where the selection is to be once a step has landed: exactly, or (a moved rectangle) of
    // its size beyond a point.
    auto is = [](QRectF expected) { return [expected](QRectF r) { return r == expected; }; };
    auto movedBeyond = [](QPointF corner, QSizeF size) {
        return [corner, size](QRectF r) { return r.size() == size && r.x() > corner.x() && r.y() >= corner.y(); };
    };
    struct Step
    {
        const char* change;
        std::function<void()> act;
        std::function<bool(QRectF)> reached;
    };
    const std::vector<Step> steps{
        {"a window offered where none was", [&] { offer(QRect(100, 60, 120, 80)); }, is(QRectF(100, 60, 120, 80))},
        {"another window offered", [&] { offer(QRect(500, 150, 200, 100)); }, is(QRectF(500, 150, 200, 100))},
        {"none offered", [&] { offer(QRect()); }, is(QRectF())},
        {"a window again", [&] { offer(QRect(300, 20, 60, 40)); }, is(QRectF(300, 20, 60, 40))},
        {"a rectangle drawn", [&] { drag(QPointF(40, 200), QPointF(140, 260)); }, is(QRectF(40, 200, 101, 61))},
        {"the rectangle moved", [&] { drag(QPointF(90, 230), QPointF(590, 130)); },
         movedBeyond(QPointF(500, 80), QSizeF(101, 61))},
        {"the rectangle dropped", [&] { selection->rightMouseReleaseEvent(QPointF(0, 0)); }, is(QRectF())},
        {"a window where the rectangle was dropped", [&] { offer(QRect(620, 200, 90, 70)); },
         is(QRectF(620, 200, 90, 70))},
    };
    for (const Step& step : steps) {
        step.act();
        // The offered window may be reached by an animation: its end is waited for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return step.reached(selection->rect()); }))
            << step.change << " " << selection->rect().x() << "," << selection->rect().y() << " "
            << selection->rect().width() << "x" << selection->rect().height();
        settle();
        const QImage incremental = store->copy();
        window.repaint();
        const QImage whole = store->copy();
        int stale = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                stale += incremental.pixel(x, y) != whole.pixel(x, y);
            }
        }
        EXPECT_EQ(stale, 0) << step.change;
    }
}

} // namespace
