// Select modes of the overlay: the pending switch with its countdown or modifier watch, free and
// polygon drawing through the selection item's mouse steps, region edits that add to or cut from
// a path or multi-window selection, and the exported image of a path selection.
#include "OverlayDetectionSetting.h"
#include "base/seams/ShotHandoffSeam.h"
#include "configuration/ConfStorage.h"
#include "screenmanager/JuxScreenManager.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotModeButton.h"
#include "screenshot/ScreenShotModeSwitch.h"
#include "screenshot/ScreenShotView.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "support/LogCapture.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeGraphicsCapture.h"
#include "support/fakes/FakeMonitorSystem.h"
#include "utils/JuxLocalStorage.h"

#include <QBuffer>
#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velmo::test;
using Item = TrigerGraphicRectSelectItem;

namespace {

class QuietHandoff : public ShotHandoffSeam
{
public:
    QuietHandoff() { ShotHandoffSeam::install(this); }
    ~QuietHandoff() override { ShotHandoffSeam::install(nullptr); }
    void playShutterSound(int) override {}
    void trackShotAction(const QString&, const QString&, bool) override {}
};

class SelectModes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmo::test::setOverlayDetection(0);
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        JuxScreenManager::release();
        monitors.addMonitor(1, QStringLiteral("A"), QRect(0, 0, 200, 150), true);
        QImage picture(200, 150, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(40, 120, 200));
        capture.addMonitor(1, QSize(200, 150))->setImage(picture);
        JuxScreenManager::init({&engine, nullptr});
        QCursor::setPos(5, 5);
        // Multi-window mode always detects windows: one stands under the cursor.
        desktop.install();
        desktop.addWindow(77, QRect(0, 0, 120, 90));
    }
    void TearDown() override
    {
        delete view;
        JuxScreenManager::release();
    }

    void open(int mode = Item::ModeRect)
    {
        Item::saveSelectMode(mode);
        view = new ScreenShotView(ScreenShotView::prepareScreenShotBgLayer(), nullptr);
        view->setOwnWindowIdsProvider([] { return QVector<quint64>(); });
        view->resize(200, 150);
        view->refreshScreenShot();
        item = view->selectItem();
        view->modeSwitch()->setModifierSource([this]() { return held; });
    }

    void stroke(const QVector<QPointF>& points)
    {
        item->leftMousePressEvent(points.first());
        for (int i = 1; i < points.size(); ++i) {
            item->leftMouseMoveEvent(points[i]);
        }
        item->leftMouseReleaseEvent(points.last());
    }

    void polygon(const QVector<QPointF>& vertices)
    {
        for (const QPointF& p : vertices) {
            item->leftMousePressEvent(p);
            item->leftMouseReleaseEvent(p);
        }
        item->leftMouseDoubleClickEvent(vertices.last());
    }

    velmo::test::StoreFolder storeDir;
    FakeMonitorSystem monitors;
    FakeGraphicsCapture capture;
    FakeDesktopModel desktop;
    int engine = 2;
    QuietHandoff handoff;
    ScreenShotView* view = nullptr;
    Item* item = nullptr;
    Qt::KeyboardModifiers held = Qt::NoModifier;
};

QVector<QPointF> square(double left, double top, double side)
{
    QVector<QPointF> points;
    const int steps = 8;
    for (int i = 0; i <= steps; ++i) {
        points.append({left + side * i / steps, top});
    }
    for (int i = 1; i <= steps; ++i) {
        points.append({left + side, top + side * i / steps});
    }
    for (int i = 1; i <= steps; ++i) {
        points.append({left + side - side * i / steps, top + side});
    }
    for (int i = 1; i < steps; ++i) {
        points.append({left, top + side - side * i / steps});
    }
    return points;
}

TEST_F(SelectModes, SwitchingCyclesThroughTheFourModesAndWraps)
{
    struct Case
    {
        int start;
        std::vector<int> steps;
        int pending;
    };
    const std::vector<Case> cases{
        {Item::ModeRect, {1}, Item::ModeFree},          {Item::ModeRect, {-1}, Item::ModeWindow},
        {Item::ModeWindow, {1}, Item::ModeRect},        {Item::ModeFree, {1, 1}, Item::ModeWindow},
        {Item::ModeRect, {1, 1, 1, 1}, Item::ModeRect}, {Item::ModePolygon, {-1, -1, -1}, Item::ModeWindow},
    };
    for (const Case& c : cases) {
        delete view;
        open(c.start);
        ASSERT_EQ(item->selectMode(), c.start);
        for (int step : c.steps) {
            ASSERT_TRUE(view->switchSelectModeBy(step));
        }
        EXPECT_EQ(view->modeSwitch()->pendingMode(), c.pending) << "from " << c.start;
        // Nothing applies before the countdown ends.
        EXPECT_EQ(item->selectMode(), c.start);
        EXPECT_TRUE(view->modeSwitch()->isCountdownRunning());
        view->commitPendingSelectMode();
        EXPECT_EQ(item->selectMode(), c.pending) << "from " << c.start;
        EXPECT_EQ(view->modeSwitch()->pendingMode(), -1);
    }
}

TEST_F(SelectModes, WithoutModifiersTheCountdownAppliesAndEachPressRestartsIt)
{
    open();
    ASSERT_TRUE(view->switchSelectModeFromShortcut());
    const QVector<ScreenShotModeButton*> buttons = view->modeSwitch()->buttons();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_TRUE(buttons[1]->graphicsProxyWidget()->isVisible());
    ASSERT_TRUE(view->modeSwitch()->countdownProxy());
    EXPECT_TRUE(view->modeSwitch()->countdownProxy()->isVisible());
    EXPECT_FALSE(view->modeSwitch()->isModifierWatchRunning());
    ASSERT_TRUE(view->switchSelectModeFromShortcut());
    EXPECT_EQ(view->modeSwitch()->pendingMode(), Item::ModePolygon);
    EXPECT_TRUE(QTest::qWaitFor([this] { return item->selectMode() == Item::ModePolygon; }, 3000));
    EXPECT_FALSE(buttons[2]->graphicsProxyWidget()->isVisible());
}

TEST_F(SelectModes, AHeldModifierDefersTheSwitchUntilItIsReleased)
{
    struct Case
    {
        Qt::KeyboardModifiers held;
        Qt::KeyboardModifiers watched;
    };
    for (const Case& c :
         {Case{Qt::ControlModifier, Qt::ControlModifier},
          Case{Qt::ControlModifier | Qt::ShiftModifier, Qt::ControlModifier},
          Case{Qt::ShiftModifier, Qt::ShiftModifier}, Case{Qt::AltModifier, Qt::AltModifier}}) {
        delete view;
        open();
        held = c.held;
        ASSERT_TRUE(view->switchSelectModeBy(1));
        ASSERT_TRUE(view->switchSelectModeBy(1));
        EXPECT_EQ(view->modeSwitch()->pendingModifiers(), c.watched);
        EXPECT_TRUE(view->modeSwitch()->isModifierWatchRunning());
        EXPECT_FALSE(view->modeSwitch()->isCountdownRunning());
        QTest::qWait(120); // several polls while the key is still held
        EXPECT_EQ(item->selectMode(), Item::ModeRect);
        held = Qt::NoModifier;
        EXPECT_TRUE(QTest::qWaitFor([this] { return item->selectMode() == Item::ModePolygon; }, 2000));
    }
}

TEST_F(SelectModes, AModeButtonAppliesAtOnceWhenNoModifierIsHeld)
{
    open();
    ASSERT_TRUE(view->switchSelectModeBy(1));
    view->modeSwitch()->buttons()[3]->button()->click();
    EXPECT_EQ(item->selectMode(), Item::ModeWindow);
    EXPECT_EQ(item->detectorType(), 1);
    EXPECT_TRUE(view->modeSwitch()->selectModeChanged());
}

TEST_F(SelectModes, AppliedRectangleIsRememberedOtherModesOnlyAfterTheQuestion)
{
    open(Item::ModeFree);
    ASSERT_TRUE(view->switchSelectModeBy(-1));
    view->commitPendingSelectMode();
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Screenshot.SelectMode"), QVariant()).toString(),
              QStringLiteral("rect"));
    EXPECT_FALSE(view->modeSwitch()->selectModeChanged());
    ASSERT_TRUE(view->switchSelectModeBy(2));
    view->commitPendingSelectMode();
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Screenshot.SelectMode"), QVariant()).toString(),
              QStringLiteral("rect"));
    EXPECT_TRUE(view->modeSwitch()->selectModeChanged());
}

TEST(KeepSelectMode, TheAnswerDecidesTheNextShotsMode)
{
    velmo::test::StoreFolder dir;
    LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
    struct Case
    {
        int answer;
        bool dontRemind;
        int next;
        bool keepStored;
        bool dontRemindStored;
    };
    for (const Case& c :
         {Case{1, false, Item::ModePolygon, true, true}, Case{0, false, Item::ModeRect, false, false},
          Case{0, true, Item::ModeRect, false, true}}) {
        EXPECT_EQ(ScreenShotModeSwitch::storeKeepSelectModeAnswer(Item::ModePolygon, c.answer, c.dontRemind),
                  c.next);
        EXPECT_EQ(LocalStorage.get(QStringLiteral("Screenshot.SelectMode"), QVariant()).toString(),
                  Item::selectModeToString(c.next));
        EXPECT_EQ(
            LocalStorage.get(QStringLiteral("Screenshot.SelectModePreference.KeepMode"), QVariant()).toBool(),
            c.keepStored);
        EXPECT_EQ(LocalStorage.get(QStringLiteral("Screenshot.SelectModePreference.DontRemind"), QVariant())
                      .toBool(),
                  c.dontRemindStored);
    }
}

TEST_F(SelectModes, ACommittedRectangleRefusesTheSwitch)
{
    open();
    view->setShotRect(QRect(10, 10, 50, 40));
    EXPECT_FALSE(view->switchSelectModeBy(1));
    EXPECT_EQ(view->modeSwitch()->pendingMode(), -1);
    EXPECT_EQ(item->setSelectMode(Item::ModeFree), Item::Refused);
}

TEST_F(SelectModes, AFreeStrokeBecomesThePathSelection)
{
    open(Item::ModeFree);
    ASSERT_EQ(item->status(), Item::StatusCustom);
    QSignalSpy ends(item, &Item::sigSectionChangeEnd);
    stroke(square(40, 30, 80));
    EXPECT_EQ(ends.count(), 1);
    ASSERT_FALSE(item->selectPath().isEmpty());
    EXPECT_TRUE(item->freePath().isEmpty());
    const QRectF r = item->rect();
    EXPECT_NEAR(r.left(), 40, 3);
    EXPECT_NEAR(r.top(), 30, 3);
    EXPECT_NEAR(r.right(), 120, 8);
    EXPECT_TRUE(item->selectionShape().contains(QPointF(80, 70)));
    EXPECT_FALSE(item->selectionShape().contains(QPointF(150, 140)));
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusSelected);
}

TEST_F(SelectModes, AStrokeOfTwoPointsOrFewerIsDropped)
{
    open(Item::ModeFree);
    QSignalSpy resets(item, &Item::sigSectionReset);
    stroke({{50, 50}, {51, 50}, {60, 50}});
    EXPECT_TRUE(item->selectPath().isEmpty());
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(SelectModes, APolygonIsFinishedByADoubleClickAndDroppedByARightClickWithTwoVertices)
{
    open(Item::ModePolygon);
    polygon({{20, 20}, {120, 20}, {120, 100}, {20, 100}});
    ASSERT_FALSE(item->selectPath().isEmpty());
    EXPECT_EQ(item->rect(), QRectF(20, 20, 100, 80));
    // The default corner radius of 5 cuts the very corner.
    EXPECT_FALSE(item->selectionShape().contains(QPointF(20.5, 20.5)));
    EXPECT_TRUE(item->selectionShape().contains(QPointF(70, 60)));

    // A right click clears the finished path; two clicks and a right click leave nothing.
    item->rightMouseReleaseEvent({70, 60});
    EXPECT_TRUE(item->selectPath().isEmpty());
    QSignalSpy resets(item, &Item::sigSectionReset);
    for (const QPointF& p : {QPointF(20, 20), QPointF(120, 20)}) {
        item->leftMousePressEvent(p);
        item->leftMouseReleaseEvent(p);
    }
    EXPECT_EQ(item->polygon().vertices().size(), 2);
    item->rightMouseReleaseEvent({120, 20});
    EXPECT_TRUE(item->selectPath().isEmpty());
    EXPECT_TRUE(item->polygon().isEmpty());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_NE(view->getScreenshotStatus(), ScreenShotView::StatusEnded);
}

TEST_F(SelectModes, RegionEditsAddAndCutAndCancelRestoresTheBase)
{
    open(Item::ModePolygon);
    polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
    struct Case
    {
        int mode;
        QVector<QPointF> vertices;
        std::vector<QPointF> inside;
        std::vector<QPointF> outside;
        QRectF bounds;
    };
    const std::vector<Case> cases{
        {Item::RegionEditAdd,
         {{100, 30}, {160, 30}, {160, 90}, {100, 90}},
         {{50, 50}, {130, 60}},
         {{90, 50}},
         QRectF(20, 20, 140, 70)},
        {Item::RegionEditRemove,
         {{50, 0}, {100, 0}, {100, 100}, {50, 100}},
         {{30, 50}},
         {{65, 50}},
         QRectF(20, 20, 30, 60)},
    };
    for (const Case& c : cases) {
        if (c.mode == Item::RegionEditRemove) {
            // Start again from the plain square.
            item->rightMouseReleaseEvent({50, 50});
            polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
        }
        view->beginCaptureAreaEdit(c.mode == Item::RegionEditRemove);
        ASSERT_EQ(item->regionEditMode(), c.mode);
        EXPECT_TRUE(item->isShapeSelection());
        polygon(c.vertices);
        EXPECT_EQ(item->regionEditMode(), Item::RegionEditNone);
        for (const QPointF& p : c.inside) {
            EXPECT_TRUE(item->selectionShape().contains(p)) << c.mode << " " << p.x();
        }
        for (const QPointF& p : c.outside) {
            EXPECT_FALSE(item->selectionShape().contains(p)) << c.mode << " " << p.x();
        }
        EXPECT_NEAR(item->rect().left(), c.bounds.left(), 1) << c.mode;
        EXPECT_NEAR(item->rect().right(), c.bounds.right(), 1) << c.mode;
    }
    // Cancelled edits (right click or Escape) give back exactly what was there.
    const QPainterPath before = item->selectionShape();
    for (int how = 0; how < 2; ++how) {
        ASSERT_EQ(item->beginRegionEdit(Item::RegionEditAdd), Item::Done);
        EXPECT_TRUE(item->rect().isNull());
        if (how == 0) {
            item->rightMouseReleaseEvent({10, 10});
        } else {
            QTest::keyClick(view, Qt::Key_Escape);
        }
        EXPECT_EQ(item->regionEditMode(), Item::RegionEditNone);
        EXPECT_EQ(item->selectionShape(), before);
        EXPECT_NE(view->getScreenshotStatus(), ScreenShotView::StatusEnded);
    }
}

TEST_F(SelectModes, RemovingTheWholeSelectionEndsTheShot)
{
    open(Item::ModeFree);
    stroke(square(40, 30, 60));
    ASSERT_EQ(item->beginRegionEdit(Item::RegionEditRemove), Item::Done);
    stroke(square(10, 5, 130));
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusEnded);
}

TEST_F(SelectModes, RegionEditNeedsAPathOrAMultiWindowRectangle)
{
    open();
    view->setShotRect(QRect(10, 10, 50, 40));
    EXPECT_EQ(item->beginRegionEdit(Item::RegionEditAdd), Item::Refused);

    delete view;
    open(Item::ModeWindow);
    view->setShotRect(QRect(10, 10, 50, 40));
    ASSERT_EQ(item->beginRegionEdit(Item::RegionEditAdd), Item::Done);
    EXPECT_EQ(item->status(), Item::StatusPreset);
    // The next window is drawn here: a drag from (100,60) to (150,120) is added.
    item->leftMousePressEvent({100, 60});
    item->leftMouseMoveEvent({110, 70});
    item->leftMouseMoveEvent({150, 120});
    item->leftMouseReleaseEvent({150, 120});
    ASSERT_FALSE(item->selectPath().isEmpty());
    EXPECT_TRUE(item->selectionShape().contains(QPointF(30, 30)));
    EXPECT_TRUE(item->selectionShape().contains(QPointF(120, 100)));
    EXPECT_FALSE(item->selectionShape().contains(QPointF(80, 30)));
    const QPainterPath twoWindows = item->selectionShape();

    // Cancelling the next edit restores that path; cancelling the first edit of a plain window
    // rectangle restores the rectangle.
    ASSERT_EQ(item->beginRegionEdit(Item::RegionEditAdd), Item::Done);
    item->rightMouseReleaseEvent({5, 5});
    EXPECT_EQ(item->selectionShape(), twoWindows);

    delete view;
    open(Item::ModeWindow);
    view->setShotRect(QRect(10, 10, 50, 40));
    ASSERT_EQ(item->beginRegionEdit(Item::RegionEditRemove), Item::Done);
    item->rightMouseReleaseEvent({5, 5});
    EXPECT_TRUE(item->selectPath().isEmpty());
    EXPECT_EQ(item->rect(), QRectF(10, 10, 50, 40));
}

TEST_F(SelectModes, APathSelectionIsExportedTransparentOutsideItsOutline)
{
    open(Item::ModeFree);
    stroke(square(40, 30, 80));
    const QImage image = view->getRawPixmap(false).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const QPointF topLeft = item->rect().topLeft();
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            const QPointF p = topLeft + QPointF(x + 0.5, y + 0.5);
            const QPainterPath shape = item->selectionShape();
            const bool in = shape.contains(QRectF(p - QPointF(1.5, 1.5), QSizeF(3, 3)));
            const bool out = !shape.intersects(QRectF(p - QPointF(1.5, 1.5), QSizeF(3, 3)));
            const QColor c = image.pixelColor(x, y);
            if (in) {
                EXPECT_EQ(c, QColor(40, 120, 200)) << x << "," << y;
            } else if (out) {
                EXPECT_EQ(c.alpha(), 0) << x << "," << y;
            }
        }
    }
    // The record keeps the path for the history.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    item->saveSelection(&buffer);
    const QPainterPath saved = item->selectionShape();
    item->rightMouseReleaseEvent({60, 60});
    ASSERT_TRUE(item->selectPath().isEmpty());
    ASSERT_TRUE(item->loadSelection(bytes));
    EXPECT_EQ(item->selectMode(), Item::ModeFree);
    // The view places the restored area on whole pixels.
    const QRectF restored = item->selectionShape().boundingRect();
    EXPECT_NEAR(restored.left(), saved.boundingRect().left(), 1);
    EXPECT_NEAR(restored.top(), saved.boundingRect().top(), 1);
    EXPECT_NEAR(restored.width(), saved.boundingRect().width(), 1e-6);
    EXPECT_TRUE(item->selectionShape().contains(QPointF(80, 70)));
    EXPECT_FALSE(item->selectionShape().contains(QPointF(150, 140)));
}

// The outline of a committed path selection, as the overlay paints it: wherever the selection
// stands after a move, and the new path's outline (not the old one's) after another stroke.
TEST_F(SelectModes, ACommittedPathIsOutlinedWhereItStandsAndFollowsANewPath)
{
    open(Item::ModeFree);
    const auto painted = [this] {
        QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
        return image;
    };
    // The outline's colour stands out from the dimmed black around it and the black inside.
    const auto outlined = [&](const QImage& image, QPoint p) {
        const QColor c = image.pixelColor(p);
        return c.blue() > 120 && c.blue() > c.red() + 40;
    };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        QRect square;
    };
    const std::vector<Case> cases{
        {"drawn", [&] { stroke(square(40, 30, 60)); }, QRect(40, 30, 60, 60)},
        {"moved", [&] { view->moveSelectBy(30, 20); }, QRect(70, 50, 60, 60)},
        {"stroked again",
         [&] {
             item->rightMouseReleaseEvent({60, 60});
             stroke(square(20, 20, 40));
         },
         QRect(20, 20, 40, 40)},
    };
    for (const Case& c : cases) {
        c.change();
        ASSERT_FALSE(item->selectPath().isEmpty()) << c.what;
        const QImage image = painted();
        const QRect s = c.square;
        const QPoint middleOfTop(s.center().x(), s.top());
        EXPECT_TRUE(outlined(image, middleOfTop)) << c.what;
        EXPECT_TRUE(outlined(image, QPoint(s.left(), s.center().y()))) << c.what;
        EXPECT_TRUE(outlined(image, QPoint(s.center().x(), s.top() + s.height()))) << c.what;
        EXPECT_FALSE(outlined(image, s.center())) << c.what;
        // Nothing is left where an earlier outline stood.
        for (const Case& other : cases) {
            if (other.square.center() != s.center() && !other.square.intersects(s.adjusted(-6, -6, 6, 6))) {
                EXPECT_FALSE(outlined(image, QPoint(other.square.center().x(), other.square.top())))
                    << c.what << " shows " << other.what;
            }
        }
    }
}

TEST_F(SelectModes, KeyboardMovesStayOnTheDesktopAndResizingSkipsPaths)
{
    open();
    view->setShotRect(QRect(10, 10, 50, 40));
    struct Step
    {
        bool move;
        QPoint delta;
        QRectF expected;
    };
    const std::vector<Step> steps{
        {true, {500, 0}, QRectF(150, 10, 50, 40)},    // clamped to the right edge
        {true, {-1000, -1000}, QRectF(0, 0, 50, 40)}, // clamped to the top-left corner
        {false, {1, 0}, QRectF(0, 0, 51, 40)},        // the right edge grows by one unit
        {false, {0, -1}, QRectF(0, 0, 51, 39)},       // the bottom edge shrinks by one
    };
    for (const Step& step : steps) {
        if (step.move) {
            view->moveSelectBy(step.delta.x(), step.delta.y());
        } else {
            view->adjustSelectBy(0, 0, step.delta.x(), step.delta.y());
        }
        EXPECT_EQ(item->rect(), step.expected) << step.delta.x() << "," << step.delta.y();
    }

    delete view;
    open(Item::ModeFree);
    stroke(square(40, 30, 60));
    const QRectF drawn = item->rect();
    view->adjustSelectBy(-5, -5, 5, 5);
    EXPECT_EQ(item->rect(), drawn);
}

} // namespace
