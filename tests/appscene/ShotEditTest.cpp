// The annotation editor bound to the overlay: the Edit action binds it, its edit area follows the
// selection, edit mode is the overlay's editing status, annotations are part of the exported
// picture and travel with the screenshot history.
#include "OverlayTestSupport.h"

#include "config/GlobalSettings.h"
#include "editor/EditItem.h"
#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/TrigerGraphicEditManage.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "pins/ScreenshotHistory.h"
#include "pins/ShotRectHistory.h"
#include "actionsbar/ActionsBar.h"
#include "config/ScreenShotActBarConf.h"
#include "editor/BtnActionGroup.h"
#include "editor/BtnEditItemGroup.h"
#include "editor/TrigerGraphicsProxyWidget.h"
#include "screenshot/ScreenShotEdit.h"
#include "widget/JuxPopupButton.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QLayout>

#include <gtest/gtest.h>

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
    // A rectangle as the right-click quick mark makes it.
    void markRect(TrigerGraphicEditManage* manage, QRectF r)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Geometry"))->createInRect(r, manage);
        manage->setupNewItem(item);
        item->asGraphicsItem()->clearFocus();
    }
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

    delete view;
    view = newView();
    item = view->selectItem();
    view->setHistoryShot(-1);
    TrigerGraphicEditManage* restored = bound();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->editItems().size(), 1);
    EXPECT_EQ(exportedAt(QPoint(6, 16)), QColor(255, 15, 0));
    restored->unredo()->undo();
    EXPECT_TRUE(restored->editItems().isEmpty());
}
