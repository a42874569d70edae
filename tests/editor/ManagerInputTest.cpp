#include "EditorTestKinds.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "editor/InitMarkEdit.h"
#include "editor/TrigerEditItemUnredo.h"
#include "editor/items/geometry/EditItemGeometry.h"
#include "editor/items/geometry/MarkGeometryConfig.h"
#include "support/LogCapture.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::TestBoxItem;
using velmo::test::TestCanvas;

namespace {

class ManagerInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        TestBoxItem::ensureRegistered();
        ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key("PathMode"), false);
        GlobalSettings::instance().mark.markSecondaryEditing = 1;
        manage = canvas.manage;
        manage->setEditEnable(true);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(canvas.scene, &activate);
    }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(MarkGeometryConfig::instance().key("PathMode"), false);
        GlobalSettings::instance().mark.rememberLastToolInPin = false;
        LocalStorage.remove(QStringLiteral("EditTypeName"));
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setLastScenePos(mLast);
        event.setScreenPos(at.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
        event.setButtonDownScenePos(button, mDown);
        event.setModifiers(modifiers);
        if (type == QEvent::GraphicsSceneMousePress) {
            mDown = at;
        }
        QCoreApplication::sendEvent(canvas.scene, &event);
        mLast = at;
    }
    void drag(QPointF from, QPointF to)
    {
        mLast = from;
        mouse(QEvent::GraphicsSceneMousePress, from);
        mouse(QEvent::GraphicsSceneMouseMove, (from + to) / 2);
        mouse(QEvent::GraphicsSceneMouseMove, to);
        mouse(QEvent::GraphicsSceneMouseRelease, to);
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(canvas.scene, &press);
    }
    QList<EditItemGeometry*> shapes() const
    {
        QList<EditItemGeometry*> list;
        for (EditItem* item : manage->editItems()) {
            if (auto* shape = dynamic_cast<EditItemGeometry*>(item)) {
                list.append(shape);
            }
        }
        return list;
    }

    velmo::test::StoreFolder storeDir;
    TestCanvas canvas;
    TrigerGraphicEditManage* manage = nullptr;
    QPointF mLast;
    QPointF mDown;
};

} // namespace

TEST_F(ManagerInputTest, EnteringSwitchingAndLeavingEditMode)
{
    QStringList order;
    QObject::connect(manage, &TrigerGraphicEditManage::sigBeforeEnterEditMode, [&] { order << "enter"; });
    QObject::connect(manage, &TrigerGraphicEditManage::sigActionBarChange, [&] { order << "bar"; });
    QObject::connect(manage, &TrigerGraphicEditManage::sigEditModeEnable,
                     [&](bool on) { order << (on ? "on" : "off"); });
    QObject::connect(manage, &TrigerGraphicEditManage::sigBeforeExitEditMode,
                     [&](const QString& last) { order << "exit " + last; });
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_EQ(order, (QStringList{"enter", "bar", "on"}));
    order.clear();
    manage->switchEditTypeTo(QStringLiteral("TestBox"));
    EXPECT_EQ(order, (QStringList{"exit Geometry", "bar"}));
    order.clear();
    manage->switchEditTypeTo(QStringLiteral("TestBox"));
    EXPECT_EQ(order, (QStringList{"exit TestBox", "off", "bar"}));
    EXPECT_FALSE(manage->isEditMode());
}

TEST_F(ManagerInputTest, UnknownToolIsRefused)
{
    LogCapture log;
    manage->onEditBtnSelected(QStringLiteral("NoSuchKind"));
    EXPECT_FALSE(manage->isEditMode());
    EXPECT_TRUE(log.contains(
        QStringLiteral("[TrigerGraphicEditManage::onEditBtnSelected] mCurrentEditMeta is Null")));
}

TEST_F(ManagerInputTest, RememberedTool)
{
    GlobalSettings::instance().mark.rememberLastToolInPin = true;
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_EQ(LocalStorage.get(QStringLiteral("EditTypeName"), QString()).toString(), QStringLiteral("Geometry"));
    manage->exitEditMode();
    EXPECT_TRUE(LocalStorage.contains(QStringLiteral("EditTypeName"))) << "leaving by command keeps it";
    manage->restoreLastEditType();
    EXPECT_EQ(manage->currentEditTypeName(), QStringLiteral("Geometry"));
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("EditTypeName"))) << "unselecting the tool forgets it";

    TestCanvas screenshot(QRectF(0, 0, 400, 300), TrigerGraphicEditManage::Record);
    screenshot.manage->switchEditTypeTo(QStringLiteral("Geometry"));
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("EditTypeName"))) << "a recording never remembers";
}

TEST_F(ManagerInputTest, DrawingARectangleByDrag)
{
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    mouse(QEvent::GraphicsSceneMousePress, QPointF(50, 50));
    EXPECT_TRUE(shapes().isEmpty()) << "a geometry item starts at the first move";
    mLast = QPointF(50, 50);
    mouse(QEvent::GraphicsSceneMouseMove, QPointF(90, 70));
    mouse(QEvent::GraphicsSceneMouseMove, QPointF(150, 120));
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(150, 120));
    ASSERT_EQ(shapes().size(), 1);
    EditItemGeometry* shape = shapes().first();
    EXPECT_EQ(shape->selectionRect(), QRectF(50, 50, 100, 70));
    EXPECT_TRUE(shape->hasFocus());
    EXPECT_GT(shape->zValue(), TrigerGraphicScene::kInitialTopZValue);
    EXPECT_EQ(manage->unredo()->records().size(), 1);
}

TEST_F(ManagerInputTest, ClickWithoutMoveDrawsNothing)
{
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    mouse(QEvent::GraphicsSceneMousePress, QPointF(50, 50));
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(50, 50));
    EXPECT_TRUE(manage->editItems().isEmpty());
}

TEST_F(ManagerInputTest, DrawingIsKeptInsideTheLimit)
{
    manage->setEditLimitRect(QRectF(0, 0, 200, 150));
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    drag(QPointF(100, 100), QPointF(350, 260));
    ASSERT_EQ(shapes().size(), 1);
    EXPECT_EQ(shapes().first()->selectionRect(), QRectF(100, 100, 100, 50));
}

TEST_F(ManagerInputTest, NoToolNoDrawing)
{
    drag(QPointF(10, 10), QPointF(60, 60));
    EXPECT_TRUE(manage->editItems().isEmpty());
}

TEST_F(ManagerInputTest, KeysOnTheFocusedItem)
{
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    drag(QPointF(50, 50), QPointF(100, 100));
    ASSERT_EQ(shapes().size(), 1);
    EditItemGeometry* shape = shapes().first();
    key(Qt::Key_Right);
    EXPECT_EQ(shape->selectionRect().topLeft(), QPointF(51, 50));
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(shape->selectionRect(), QRectF(51, 50, 50, 51));

    key(Qt::Key_Tab, Qt::NoModifier, true);
    EXPECT_EQ(MarkGeometryConfig::instance().pathMode, 2) << "an auto-repeated Tab does nothing";
    key(Qt::Key_Tab);
    EXPECT_EQ(MarkGeometryConfig::instance().pathMode, 3);
    EXPECT_EQ(shape->pathMode(), 3) << "the focused rectangle became an ellipse";

    const int before = manage->unredo()->records().size();
    key(Qt::Key_Delete);
    EXPECT_TRUE(shape->isDeletePending());
    EXPECT_EQ(manage->unredo()->records().last().type, int(TrigerEditItemUnredo::Delete));
    EXPECT_EQ(manage->unredo()->records().size(), before + 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(manage->editItems().isEmpty());
    manage->unredo()->undo();
    EXPECT_EQ(shapes().size(), 1);
}

TEST_F(ManagerInputTest, EscapeDropsTheFocus)
{
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    drag(QPointF(50, 50), QPointF(100, 100));
    key(Qt::Key_Escape);
    EXPECT_EQ(canvas.scene->focusItem(), nullptr);
    EXPECT_EQ(shapes().size(), 1);
}

TEST_F(ManagerInputTest, AltDragCopiesInWholeUnits)
{
    manage->switchEditTypeTo(QStringLiteral("Geometry"));
    drag(QPointF(50, 50), QPointF(100, 100));
    EditItemGeometry* source = shapes().first();
    const QRectF sourceRect = source->selectionRect();
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(canvas.scene, &alt);
    ASSERT_TRUE(canvas.scene->isAltPressed());
    mLast = QPointF(75, 75);
    mouse(QEvent::GraphicsSceneMousePress, QPointF(75, 75), Qt::LeftButton, Qt::AltModifier);
    // The first move makes the copy where the pointer is; the next ones move it.
    mouse(QEvent::GraphicsSceneMouseMove, QPointF(76, 75), Qt::LeftButton, Qt::AltModifier);
    mouse(QEvent::GraphicsSceneMouseMove, QPointF(86.6, 75.4), Qt::LeftButton, Qt::AltModifier);
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(86.6, 75.4), Qt::LeftButton, Qt::AltModifier);
    ASSERT_EQ(shapes().size(), 2);
    EXPECT_EQ(source->selectionRect(), sourceRect) << "the source stays";
    EditItemGeometry* copy = shapes().at(0) == source ? shapes().at(1) : shapes().at(0);
    EXPECT_EQ(copy->selectionRect(), sourceRect.translated(11, 0));
    EXPECT_NE(copy->itemId(), source->itemId());
}

TEST_F(ManagerInputTest, DoubleClickLeavesNoItemBehind)
{
    manage->switchEditTypeTo(QStringLiteral("TestBox"));
    mouse(QEvent::GraphicsSceneMousePress, QPointF(30, 30));
    mouse(QEvent::GraphicsSceneMouseRelease, QPointF(30, 30));
    ASSERT_EQ(manage->editItems().size(), 1) << "a box is made at the press";
    QGraphicsSceneMouseEvent twice(QEvent::GraphicsSceneMouseDoubleClick);
    twice.setScenePos(QPointF(200, 200));
    twice.setButton(Qt::LeftButton);
    twice.setButtons(Qt::LeftButton);
    canvas.scene->setFocusItem(nullptr);
    QCoreApplication::sendEvent(canvas.scene, &twice);
    QCoreApplication::processEvents();
    EXPECT_TRUE(manage->editItems().isEmpty());
}

TEST_F(ManagerInputTest, EditabilityFollowsTheSecondaryEditingSetting)
{
    struct Case
    {
        int secondary;
        bool reoperate; // set after editing is switched on
        const char* tool;
        bool editable;
    };
    const Case cases[] = {
        {1, true, "Geometry", true},   {1, true, "TestBox", false}, {0, false, "Geometry", false},
        {0, true, "Geometry", true},   {4, true, "Geometry", false},
    };
    for (const Case& c : cases) {
        GlobalSettings::instance().mark.markSecondaryEditing = c.secondary;
        TestCanvas other;
        other.manage->setEditEnable(true);
        EditItem* shape = EditItemMeta::get(QStringLiteral("Geometry"))
                              ->createInRect(QRectF(10, 10, 50, 40), other.manage);
        other.manage->setItemReoperateEnable(c.reoperate);
        other.manage->switchEditTypeTo(QString::fromLatin1(c.tool));
        EXPECT_EQ(shape->editEnabledState() == 1, c.editable)
            << c.secondary << " " << c.reoperate << " " << c.tool;
        other.manage->exitEditMode();
        EXPECT_NE(shape->editEnabledState(), 1) << "outside edit mode nothing is editable";
    }
    GlobalSettings::instance().mark.markSecondaryEditing = 1;
}

TEST_F(ManagerInputTest, SharedParametersOfAKind)
{
    LogCapture log;
    bool created = false;
    EXPECT_EQ(manage->getEditTypeParams(QStringLiteral("TestBox"), false), nullptr);
    EditItemTypeParams* params = manage->getEditTypeParams(QStringLiteral("TestBox"), true, &created);
    ASSERT_NE(params, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(manage->getEditTypeParams(QStringLiteral("TestBox"), true, &created), params);
    EXPECT_FALSE(created);
    QString kind;
    EXPECT_TRUE(EditItemTypeParams::isTypeParamsMap(params->params(), &kind));
    EXPECT_EQ(kind, QStringLiteral("TestBox"));
    EXPECT_EQ(manage->getEditTypeParams(QStringLiteral("Geometry"), true), nullptr);
    EXPECT_TRUE(log.contains(
        QStringLiteral("[TrigerGraphicEditManage::getEditTypeParams] createTypeParams is Null")));
    manage->removeEditTypeParams(QStringLiteral("TestBox"));
    EXPECT_TRUE(manage->typeParams().isEmpty());
}
