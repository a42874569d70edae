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
#include "screenshot/ScreenShotEdit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class ShotEdit : public velmo::test::OverlayFixture
{
protected:
    void SetUp() override
    {
        initMarkEdit();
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

} // namespace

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
