// The annotation editor bound to the overlay: the Edit action binds it, its edit area follows the
// selection, edit mode is the overlay's editing status, annotations are part of the exported
// picture and travel with the screenshot history.
#include "OverlayTestSupport.h"

#include "actions/ScreenShotActBarConf.h"
#include "actionsbar/ActionsBar.h"
#include "base/GlobalSettings.h"
#include "editor/BtnActionGroup.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/PointInfoWidget.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "editor/items/arrow/ArrowActions.h"
#include "editor/items/arrow/MarkArrowConfig.h"
#include "editor/items/brokenline/MarkBrokenLineConfig.h"
#include "editor/items/eraser/MarkEraserConfig.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "editor/items/spotlight/HighLightActions.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "screenshot/ScreenShotEdit.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "widget/JuxPopupButton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QLayout>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ShotEdit : public velmo::test::OverlayFixture
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        if (GetScreenShotActBarButtons().isEmpty()) {
            InitScreenShotActBarConf(); // the configuration start-up's part
        }
        OverlayFixture::SetUp();
        ScreenshotHistory::instance().clear();
        if (ShotRectHistory::instance()) {
            ShotRectHistory::instance()->clear();
        }
        ConfStorage::instance()->set(MarkGeometryConfig::instance().key("PenWidth"), 2.0);
        GlobalSettings::instance().mark.useTheSameColorForAllTools = false;
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key("PenWidth"), false);
        GlobalSettings::instance().mark.useTheSameColorForAllTools = true;
        OverlayFixture::TearDown();
    }

    TrigerGraphicEditManage* bound()
    {
        QCoreApplication::processEvents();
        auto* edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
        return edit ? edit->editManager() : nullptr;
    }
    // A new overlay showing the newest screenshot of the history.
    TrigerGraphicEditManage* reopenNewestFromHistory()
    {
        delete view;
        view = newView();
        item = view->selectItem();
        view->setHistoryShot(-1);
        return bound();
    }
    // A rectangle as the right-click quick mark makes it.
    void markRect(TrigerGraphicEditManage* manage, QRectF r)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))->createInRect(r, manage);
        manage->setupNewItem(item);
        item->asGraphicsItem()->clearFocus();
    }
    // A left-button drag over the overlay's viewport, as the user draws.
    void dragOnView(QPointF from, QPointF to) { velmo::test::dragOnView(view, from, to); }
    QColor exportedAt(QPoint p)
    {
        return view->getRawPixmap(false).toImage().pixelColor(p);
    }
};

// The watermark as its kind makes it: one item without a position.
class WatermarkProbe : public EditItem, public QGraphicsRectItem
{
public:
    explicit WatermarkProbe(TrigerGraphicEditManage* manage)
        : EditItem(QStringLiteral("Watermark"), manage), QGraphicsRectItem(manage)
    {
        ++made();
    }
    void applyParams(bool, const QMap<QString, QVariant>&) override {}
    void initParams() override {}
    void saveParamsToConfig() override {}
    static int& made()
    {
        static int count = 0;
        return count;
    }
    static EditItem* create(TrigerGraphicEditManage* manage) { return new WatermarkProbe(manage); }
};

// An annotation that counts how often its object selector was put away.
class SelectorProbe : public EditItem, public QGraphicsRectItem
{
public:
    SelectorProbe(const QString& kind, TrigerGraphicEditManage* manage)
        : EditItem(kind, manage), QGraphicsRectItem(QRectF(0, 0, 4, 4), manage)
    {
    }
    void applyParams(bool, const QMap<QString, QVariant>&) override {}
    void initParams() override {}
    void saveParamsToConfig() override {}
    void hideObjectSelector() override { ++hidden; }
    static EditItem* createAutoMosaic(const QPointF&, TrigerGraphicEditManage* manage)
    {
        return new SelectorProbe(QStringLiteral("AutoMosaic"), manage);
    }
    int hidden = 0;
};

} // namespace

TEST_F(ShotEdit, FinishingPutsAwayTheObjectSelectorsOnlyWhileTheAutoMosaicToolIsCurrent)
{
    EditItemMeta* autoMosaic = EditItemMeta::get(QStringLiteral("AutoMosaic"));
    ASSERT_NE(autoMosaic, nullptr);
    const auto keep = autoMosaic->create;
    if (!keep) {
        autoMosaic->create = &SelectorProbe::createAutoMosaic;
    }
    view->setShotRect(QRect(4, 4, 56, 40));
    TrigerGraphicEditManage* manage = bound();
    ASSERT_NE(manage, nullptr);
    auto* edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
    auto* first = new SelectorProbe(QStringLiteral("AutoMosaic"), manage);
    auto* second = new SelectorProbe(QStringLiteral("AutoMosaic"), manage);
    auto* other = new SelectorProbe(QStringLiteral("Geometry"), manage);
    for (SelectorProbe* probe : {first, second, other}) {
        manage->setupNewItem(probe);
    }

    struct Case
    {
        const char* tool;
        int hiddenEach;
    };
    const Case cases[] = {{"", 0}, {"Geometry", 0}, {"AutoMosaic", 1}};
    for (const Case& c : cases) {
        first->hidden = second->hidden = other->hidden = 0;
        if (*c.tool) {
            manage->switchEditTypeTo(QString::fromLatin1(c.tool));
            ASSERT_EQ(manage->currentEditTypeName(), QString::fromLatin1(c.tool));
        }
        edit->commitAutoMosaic();
        EXPECT_EQ(first->hidden, c.hiddenEach) << c.tool;
        EXPECT_EQ(second->hidden, c.hiddenEach) << c.tool;
        EXPECT_EQ(other->hidden, 0) << c.tool << ": other kinds keep theirs";
    }
    manage->exitEditMode();
    autoMosaic->create = keep;
}

TEST_F(ShotEdit, TheBarShowsToolsUndoThenFinishButtonsOverTheSelection)
{
    view->setShotRect(QRect(10, 8, 40, 30));
    ASSERT_NE(bound(), nullptr);
    auto* edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
    ActionsBar* bar = edit->actionBar();
    ASSERT_NE(bar, nullptr);
    auto* proxy = qobject_cast<QGraphicsProxyWidget*>(bar->graphicsProxyWidget());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->zValue(), ScreenShotEdit::kActionBarZ);
    EXPECT_EQ(edit->actionBarRect(), proxy->geometry().toRect());
    EXPECT_FALSE(bar->hasHideReason(QString::fromLatin1(ScreenShotEdit::kSelectedSect)));
    EXPECT_TRUE(edit->isMarkBarVisible());

    QLayout* row = bar->getLayer(0)->findChild<QWidget*>(QStringLiteral("MainWidget"))->layout();
    TrigerGraphicEditManage* manage = edit->editManager();
    const int tools = row->indexOf(manage->toolGroup()->buttons().first());
    const int undo = row->indexOf(manage->undoButton());
    ASSERT_NE(edit->buttonGroup(), nullptr);
    ASSERT_FALSE(edit->buttonGroup()->buttons().isEmpty());
    const int finish = row->indexOf(edit->buttonGroup()->buttons().first());
    EXPECT_GE(tools, 0);
    EXPECT_LT(tools, undo);
    EXPECT_LT(undo, finish) << "the finish buttons after the tools and Undo";

    view->setMarkBarVisible(false);
    EXPECT_FALSE(edit->isMarkBarVisible());
    view->setMarkBarVisible(true);
    EXPECT_TRUE(edit->isMarkBarVisible());
}

TEST_F(ShotEdit, FinishPartWaitsForAFinishedSelection)
{
    auto* edit = new ScreenShotEdit(view);
    view->setShotEdit(edit);
    ASSERT_NE(edit->actionBar(), nullptr);
    EXPECT_TRUE(edit->actionBar()->hasHideReason(QString::fromLatin1(ScreenShotEdit::kSelectedSect)));
    view->setShotRect(QRect(10, 8, 40, 30));
    EXPECT_FALSE(edit->actionBar()->hasHideReason(QString::fromLatin1(ScreenShotEdit::kSelectedSect)));
}

TEST_F(ShotEdit, TheWatermarkIsAddedOncePerOverlay)
{
    EditItemMeta* watermark = EditItemMeta::get(QStringLiteral("Watermark"));
    ASSERT_NE(watermark, nullptr);
    const auto keep = watermark->createWithoutPos;
    watermark->createWithoutPos = &WatermarkProbe::create;
    GlobalSettings::instance().mark.autoAddWatermarkInScreenShot = true;
    WatermarkProbe::made() = 0;
    view->setShotRect(QRect(10, 8, 40, 30));
    TrigerGraphicEditManage* manage = bound();
    ASSERT_NE(manage, nullptr);
    view->setShotRect(QRect(12, 8, 40, 30));
    view->setMarkBarVisible(false);
    view->setMarkBarVisible(true);
    EXPECT_EQ(WatermarkProbe::made(), 1);
    EXPECT_EQ(manage->editItems().size(), 1);
    GlobalSettings::instance().mark.autoAddWatermarkInScreenShot = false;
    watermark->createWithoutPos = keep;
}

TEST_F(ShotEdit, SelectingBindsTheEditorOnTheSelection)
{
    view->setShotRect(QRect(10, 8, 40, 30));
    TrigerGraphicEditManage* manage = bound();
    ASSERT_NE(manage, nullptr);
    EXPECT_EQ(manage->contentLimitRect(), QRectF(10, 8, 40, 30));
    EXPECT_EQ(manage->canvasType(), int(TrigerGraphicEditManage::ScreenShot));
    view->setShotRect(QRect(12, 10, 30, 20));
    EXPECT_EQ(bound(), manage) << "one editor per shot";
    EXPECT_EQ(manage->contentLimitRect(), QRectF(12, 10, 30, 20));
}

TEST_F(ShotEdit, ToolsAreTheEditingStatus)
{
    view->setShotRect(QRect(10, 8, 40, 30));
    ASSERT_NE(bound(), nullptr);
    view->switchMarkEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusEditing);
    EXPECT_TRUE(item->isEditMode());
    view->switchMarkEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_EQ(view->getScreenshotStatus(), ScreenShotView::StatusSelected);
    EXPECT_FALSE(item->isEditMode());
}

TEST_F(ShotEdit, AnnotationsAreExportedAndUndone)
{
    view->setShotRect(QRect(4, 4, 56, 40));
    TrigerGraphicEditManage* manage = bound();
    ASSERT_NE(manage, nullptr);
    const QColor background = exportedAt(QPoint(6, 16));
    markRect(manage, QRectF(10, 10, 30, 20));
    // (6, 16) of the export is (10, 20) of the screen: the rectangle's left edge.
    EXPECT_EQ(exportedAt(QPoint(6, 16)), QColor(255, 15, 0));
    view->undoMark(); // the overlay's undo key
    EXPECT_EQ(exportedAt(QPoint(6, 16)), background);
    view->redoMark();
    EXPECT_EQ(exportedAt(QPoint(6, 16)), QColor(255, 15, 0));
}

TEST_F(ShotEdit, AnnotationsComeBackWithTheHistoryWithTheirUndo)
{
    view->setShotRect(QRect(4, 4, 56, 40));
    TrigerGraphicEditManage* manage = bound();
    ASSERT_NE(manage, nullptr);
    markRect(manage, QRectF(10, 10, 30, 20));
    ASSERT_FALSE(view->getRawPixmap(true).isNull()); // recorded
    ASSERT_EQ(ScreenshotHistory::instance().count(), 1);
    EXPECT_FALSE(ScreenshotHistory::instance().load(-1).value(QStringLiteral("mark")).toByteArray().isEmpty());

    TrigerGraphicEditManage* restored = reopenNewestFromHistory();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->editItems().size(), 1);
    EXPECT_EQ(exportedAt(QPoint(6, 16)), QColor(255, 15, 0));
    restored->unredo()->undo();
    EXPECT_TRUE(restored->editItems().isEmpty());
}

// An action that keeps the overlay open (a save the user cancels, a copy the clipboard refused)
// records the shot; what is drawn after it must reach that entry, not be lost from the history.
TEST_F(ShotEdit, AnnotationsDrawnAfterTheShotWasRecordedReachItsEntry)
{
    view->setShotRect(QRect(4, 4, 56, 40));
    TrigerGraphicEditManage* manage = bound();
    ASSERT_NE(manage, nullptr);
    markRect(manage, QRectF(10, 10, 30, 20));
    ASSERT_FALSE(view->getRawPixmap(true).isNull());
    markRect(manage, QRectF(12, 30, 20, 8));
    ASSERT_FALSE(view->getRawPixmap(true).isNull());
    ASSERT_FALSE(view->getRawPixmap(true).isNull()); // nothing new: nothing written
    EXPECT_EQ(ScreenshotHistory::instance().count(), 1) << "one shot, one entry";

    TrigerGraphicEditManage* restored = reopenNewestFromHistory();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->editItems().size(), 2);
}

namespace {

// Tool defaults the overlay drawing tests change.
const char* const kLineToolKeys[] = {"MarkBar.Arrow.Color",     "MarkBar.Arrow.PenWidth", "MarkBar.BrokenLine.Color",
                                     "MarkBar.BrokenLine.PenWidth", "MarkBar.Eraser.PathMode", "MarkBar.Eraser.PenWidth",
                                     "MarkBar.HighLight.PathMode",  "MarkBar.HighLight.Opacity"};

class ShotEditLineTools : public ShotEdit
{
protected:
    // Screens large enough that the bar with its option layer stays clear of the selection.
    ShotEditLineTools()
    {
        monitorSize = QSize(800, 600);
        pictureA = velmo::test::overlayPattern(monitorSize, 10);
        pictureB = velmo::test::overlayPattern(monitorSize, 90);
    }
    void SetUp() override
    {
        ShotEdit::SetUp();
        restore();
        view->setShotRect(kSelection);
        // As when the overlay window is active: focus follows presses and keys reach the items.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(view->scene(), &activate);
        manage = bound();
        ASSERT_NE(manage, nullptr);
        edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
    }
    void TearDown() override
    {
        restore();
        ShotEdit::TearDown();
    }
    static void restore()
    {
        for (const char* key : kLineToolKeys) {
            ConfStorage::instance()->setToDefault(QString::fromLatin1(key), false);
        }
    }
    // Picks the tool as its bar button does.
    void pickOnBar(const char* kind)
    {
        manage->toolGroup()->selectValue(QString::fromLatin1(kind));
        ASSERT_EQ(manage->currentEditTypeName(), QString::fromLatin1(kind));
        ASSERT_EQ(edit->actionBar()->getLayerCount(), 2) << kind << ": its options under the tools";
        ASSERT_NE(manage->currentActions(), nullptr);
    }

    // A screen point as a point of the exported picture.
    static QPoint inExport(int x, int y) { return QPoint(x, y) - kSelection.topLeft(); }

    static constexpr QRect kSelection = QRect(100, 60, 400, 300);
    TrigerGraphicEditManage* manage = nullptr;
    ScreenShotEdit* edit = nullptr;
};

} // namespace

TEST_F(ShotEditLineTools, ALineToolFromTheBarDrawsInItsColourAndUndoes)
{
    struct Case
    {
        const char* kind;
        QColor colour;
    };
    const Case cases[] = {{"Arrow", QColor(0, 0, 255)}, {"BrokenLine", QColor(0, 200, 0)}};
    const QPoint middle = inExport(300, 200);
    const QColor background = exportedAt(middle);
    for (const Case& c : cases) {
        pickOnBar(c.kind);
        EXPECT_TRUE(manage->currentActions()->setColor(c.colour)) << c.kind << ": through the bar's palette";
        dragOnView(QPointF(150, 200), QPointF(450, 200));
        manage->exitEditMode(); // ends a broken line; the arrow was finished at the release
        EXPECT_EQ(exportedAt(middle), c.colour) << c.kind;
        view->undoMark();
        EXPECT_EQ(exportedAt(middle), background) << c.kind << " undone";
        view->redoMark();
        EXPECT_EQ(exportedAt(middle), c.colour) << c.kind << " redone";
        view->undoMark();
    }
}

TEST_F(ShotEditLineTools, AnEraserStrokeHidesTheArrowBelowItButNotTheOneDrawnAfter)
{
    const QColor arrowColour(0, 0, 255);
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Arrow.Color"), arrowColour);
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Arrow.PenWidth"), 6.0);
    const QPoint crossing = inExport(300, 200);
    const QColor background = exportedAt(crossing);

    pickOnBar("Arrow");
    dragOnView(QPointF(150, 200), QPointF(450, 200));
    pickOnBar("Eraser");
    dragOnView(QPointF(300, 100), QPointF(300, 300));
    manage->exitEditMode();
    EXPECT_EQ(exportedAt(crossing), background) << "the stroke shows the screen below the first arrow";

    pickOnBar("Arrow");
    dragOnView(QPointF(300, 80), QPointF(300, 320));
    manage->exitEditMode();
    EXPECT_EQ(exportedAt(crossing), arrowColour) << "the second arrow lies on the stroke";
}

TEST_F(ShotEditLineTools, ASpotlightFromTheBarDarkensEverythingOutsideIt)
{
    const QPoint inside = inExport(200, 150);
    const QPoint outside = inExport(400, 300);
    const QColor insideBefore = exportedAt(inside);
    const QColor outsideBefore = exportedAt(outside);
    pickOnBar("HighLight");
    ASSERT_NE(qobject_cast<HighLightActions*>(manage->currentActions()), nullptr);
    dragOnView(QPointF(150, 100), QPointF(250, 200));
    manage->exitEditMode();
    EXPECT_EQ(exportedAt(inside), insideBefore);
    const QColor darkened = exportedAt(outside);
    const double keep = 1.0 - MarkHighLightConfig::instance().opacity / 100.0;
    EXPECT_NEAR(darkened.red(), outsideBefore.red() * keep, 2);
    EXPECT_NEAR(darkened.green(), outsideBefore.green() * keep, 2);
    view->undoMark();
    EXPECT_EQ(exportedAt(outside), outsideBefore) << "without the spotlight the darkening goes";
}

namespace {

class ShotEditOn1024x600 : public ShotEdit
{
protected:
    ShotEditOn1024x600()
    {
        monitorSize = QSize(1024, 600);
        pictureA = velmo::test::overlayPattern(monitorSize, 10);
        pictureB = velmo::test::overlayPattern(monitorSize, 90);
    }
};

// The overlay on a 1024x600 screen at ratios 1, 1.5 and 2, an area as a user drags it: the action
// bar ran past the screen's right edge. Its buttons keep inside the screen, clear of the area.
class ShotEditOnASmallScreen : public ShotEditOn1024x600, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        mDpi = std::make_unique<velmo::test::ScopedScreenDpi>(96 * GetParam());
        ShotEdit::SetUp();
    }
    void TearDown() override
    {
        ShotEdit::TearDown();
        mDpi.reset();
    }

    std::unique_ptr<velmo::test::ScopedScreenDpi> mDpi;
};

} // namespace

TEST_P(ShotEditOnASmallScreen, TheActionBarKeepsInsideTheScreen)
{
    view->show();
    const QRect area(256, 150, 359, 211);
    view->setShotRect(area);
    ASSERT_NE(bound(), nullptr);
    auto* edit = dynamic_cast<ScreenShotEdit*>(view->shotEdit());
    ActionsBar* bar = edit->actionBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_DOUBLE_EQ(bar->pixelRatio(), GetParam());
    const QRect screen(QPoint(0, 0), monitorSize);
    QRect placed;
    const bool inside = QTest::qWaitFor(
        [&] {
            placed = bar->calcRealGlobalGeometry();
            return screen.contains(placed) && !placed.intersects(area);
        },
        5000);
    EXPECT_TRUE(inside) << "bar at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                        << placed.height();
}

// The pointer resting on the selection's corner after the drag: the loupe beside it lay over the
// bar's last buttons (ratio 1). It takes a side of the pointer clear of the bar where one is
// inside the screen; at ratio 2 none is (the loupe is higher than the room above the bar, the
// more so in Chinese), and there its shortcut tips fold away, which leaves it room above.
struct LoupeCase
{
    const char* name;
    double ratio;
    const char* language; // null: English
    bool folds;           // the tips fold away to keep clear of the bar
};

void PrintTo(const LoupeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LoupeOnASmallScreen : public ShotEditOn1024x600, public ::testing::WithParamInterface<LoupeCase>
{
protected:
    void SetUp() override
    {
        mCatalogue = std::make_unique<velmo::test::ScopedCatalogue>(GetParam().language, true);
        mDpi = std::make_unique<velmo::test::ScopedScreenDpi>(96 * GetParam().ratio);
        ShotEdit::SetUp();
    }
    void TearDown() override
    {
        ShotEdit::TearDown();
        mDpi.reset();
        mCatalogue.reset();
    }

    std::unique_ptr<velmo::test::ScopedCatalogue> mCatalogue;
    std::unique_ptr<velmo::test::ScopedScreenDpi> mDpi;
};

TEST_P(LoupeOnASmallScreen, KeepsClearOfTheBar)
{
    const LoupeCase& c = GetParam();
    ASSERT_TRUE(mCatalogue->ok());
    view->show();
    view->setShowAuxiliary(true);
    const QRect area(256, 150, 359, 211);
    view->setShotRect(area);
    ASSERT_NE(bound(), nullptr);
    ActionsBar* bar = dynamic_cast<ScreenShotEdit*>(view->shotEdit())->actionBar();
    ASSERT_NE(bar, nullptr);
    const QRect screen(QPoint(0, 0), monitorSize);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.contains(bar->calcRealGlobalGeometry()); }, 5000));
    const QPoint corner =
        view->viewport()->mapToGlobal(view->mapFromScene(QPointF(area.bottomRight() + QPoint(1, 1))));
    QCursor::setPos(corner);
    QMouseEvent move(QEvent::MouseMove, view->viewport()->mapFromGlobal(corner), corner, Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    PointInfoWidget* loupe = nullptr;
    for (PointInfoWidget* made : view->findChildren<PointInfoWidget*>()) {
        if (made->isVisible()) {
            loupe = made;
        }
    }
    ASSERT_NE(loupe, nullptr);
    EXPECT_TRUE(screen.contains(loupe->geometry()));
    const QRect placed = bar->calcRealGlobalGeometry();
    const QRect covered = loupe->geometry().intersected(placed);
    EXPECT_TRUE(covered.isEmpty()) << "the loupe at " << loupe->x() << "," << loupe->y() << " "
                                   << loupe->width() << "x" << loupe->height() << " covers " << covered.width()
                                   << "x" << covered.height() << " of the bar at " << placed.x() << ","
                                   << placed.y() << " " << placed.width() << "x" << placed.height();
    EXPECT_EQ(loupe->areTipsFolded(), c.folds);
    // Its own layout agrees with its size: the tips' rows are gone, not cut.
    EXPECT_EQ(loupe->size(), loupe->sizeHint());
}

INSTANTIATE_TEST_SUITE_P(RatiosAndLanguages, LoupeOnASmallScreen,
                         ::testing::Values(LoupeCase{"Ratio10", 1.0, nullptr, false},
                                           LoupeCase{"Ratio10Chinese", 1.0, "zh-cn", false},
                                           LoupeCase{"Ratio15German", 1.5, "de-de", false},
                                           LoupeCase{"Ratio20", 2.0, nullptr, true},
                                           LoupeCase{"Ratio20German", 2.0, "de-de", true},
                                           LoupeCase{"Ratio20Chinese", 2.0, "zh-cn", true}),
                         [](const ::testing::TestParamInfo<LoupeCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Ratios, ShotEditOnASmallScreen, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Ratio" + std::to_string(int(info.param * 10));
                         });
