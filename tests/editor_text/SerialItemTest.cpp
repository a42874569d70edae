#include "TextKindsFixture.h"

#include "editor/EditItemMeta.h"
#include "editor/items/serial/AntiAliasGraphicsPathItem.h"
#include "editor/items/serial/EditItemSerial.h"
#include "editor/items/serial/EmbeddedText.h"
#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/serial/SerialActions.h"
#include "editor/items/serial/SerialIndexDialog.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace velmo::test {
namespace {

class SerialItemTest : public TextKindsFixture
{
protected:
    void SetUp() override
    {
        TextKindsFixture::SetUp();
        restoreSerialDefaults();
    }

    static void send(EditItem* item, QEvent::Type type, QPointF scenePos)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(scenePos);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        if (type == QEvent::GraphicsSceneMousePress) {
            item->mousePressEvent(&event);
        } else if (type == QEvent::GraphicsSceneMouseMove) {
            item->mouseMoveEvent(&event);
        } else {
            item->mouseReleaseEvent(&event);
        }
    }

    // A click (and a drag to `to` when given) with the tool, as the editor makes the marker.
    EditItemSerial* place(QPointF at, QPointF to = QPointF(-1, -1))
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Serial"))->create(at, canvas.manage);
        canvas.manage->setupNewItem(item);
        send(item, QEvent::GraphicsSceneMousePress, at);
        if (to != QPointF(-1, -1)) {
            send(item, QEvent::GraphicsSceneMouseMove, to);
        }
        send(item, QEvent::GraphicsSceneMouseRelease, to != QPointF(-1, -1) ? to : at);
        now += 5000;
        return dynamic_cast<EditItemSerial*>(item);
    }

    QList<int> numbers() const
    {
        QList<int> list;
        for (EditItem* item : canvas.manage->editItems()) {
            if (auto* marker = dynamic_cast<EditItemSerial*>(item)) {
                list.append(marker->serialIndex());
            }
        }
        std::sort(list.begin(), list.end());
        return list;
    }
};

TEST_F(SerialItemTest, WithoutAPanelTheFirstNumberFollowsTheStartSetting)
{
    EXPECT_EQ(place(QPointF(50, 50))->serialIndex(), 1);
    GlobalSettings::instance().mark.serialStartFromZero = true;
    EXPECT_EQ(place(QPointF(80, 50))->serialIndex(), 0);
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Serial.SerialType"), 1);
    EditItemSerial* roman = place(QPointF(110, 50));
    EXPECT_EQ(roman->serialIndex(), 1);
    EXPECT_EQ(roman->text(), QStringLiteral("I"));
}

TEST_F(SerialItemTest, AMarkerTakesTheBarsNumberAndTheBarCountsOn)
{
    auto* actions = new SerialActions(canvas.manage);
    actions->setNextIndex(7);
    EditItemSerial* marker = place(QPointF(100, 100));
    EXPECT_EQ(marker->serialIndex(), 7);
    EXPECT_EQ(actions->nextIndex(), 8);
    delete actions;
}

TEST_F(SerialItemTest, NextNumberFollowsTheCanvasAndZXStepIt)
{
    auto* actions = new SerialActions(canvas.manage);
    for (int n : {1, 2, 5}) {
        actions->setNextIndex(n);
        place(QPointF(20 * n, 50));
    }
    actions->recomputeNextIndex();
    EXPECT_EQ(actions->nextIndex(), 6);
    canvas.scene->setFocusItem(nullptr);
    for (int expected : {5, 4, 3}) {
        QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.scene, &x);
        EXPECT_EQ(actions->nextIndex(), expected);
    }
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas.scene, &z);
    EXPECT_EQ(actions->nextIndex(), 4);
    for (int i = 0; i < 10; ++i) {
        actions->adjustNextIndex(-1);
    }
    EXPECT_EQ(actions->nextIndex(), 1); // never below the minimum
    QKeyEvent ctrlZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(canvas.scene, &ctrlZ);
    EXPECT_EQ(actions->nextIndex(), 1);
    delete actions;
}

TEST_F(SerialItemTest, GlobalNumbersAreNotHandedOutTwiceByTwoCanvases)
{
    GlobalSettings::instance().mark.serialGlobalCounting = true;
    EditItemSerial::storeGlobalSerialIndex(10);
    TestCanvas second;
    auto* first = new SerialActions(canvas.manage);
    auto* other = new SerialActions(second.manage);
    first->recomputeNextIndex();
    other->recomputeNextIndex();
    EXPECT_EQ(first->nextIndex(), 10);
    EXPECT_EQ(other->nextIndex(), 10);

    EditItemSerial* a = place(QPointF(50, 50));
    EXPECT_EQ(a->serialIndex(), 10);
    EXPECT_EQ(EditItemSerial::loadGlobalSerialIndex(0), 11);

    EditItem* b = EditItemMeta::get(QStringLiteral("Serial"))->create(QPointF(60, 60), second.manage);
    EXPECT_EQ(dynamic_cast<EditItemSerial*>(b)->serialIndex(), 11);
    EXPECT_EQ(EditItemSerial::loadGlobalSerialIndex(0), 12);
    // The first canvas recomputes and never moves the stored number backwards.
    first->recomputeNextIndex();
    EXPECT_EQ(first->nextIndex(), 12);
    EXPECT_EQ(EditItemSerial::loadGlobalSerialIndex(0), 12);
    delete first;
    delete other;
}

TEST_F(SerialItemTest, DeletingRenumbersTheChainAndOneUndoGivesEverythingBack)
{
    auto* actions = new SerialActions(canvas.manage);
    QList<EditItemSerial*> markers;
    for (int n = 1; n <= 5; ++n) {
        actions->setNextIndex(n);
        markers.append(place(QPointF(30 * n, 50)));
    }
    ConfStorage::instance()->set(QStringLiteral("MarkBar.Serial.SerialType"), 2);
    actions->setNextIndex(4);
    EditItemSerial* otherFormat = place(QPointF(50, 150)); // "d", a 4 of another format
    ASSERT_EQ(otherFormat->serialIndex(), 4);

    markers[2]->deleteSelf();
    QCoreApplication::processEvents();
    EXPECT_EQ(markers[3]->serialIndex(), 3);
    EXPECT_EQ(markers[4]->serialIndex(), 4);
    EXPECT_EQ(otherFormat->serialIndex(), 4);

    canvas.manage->unredo()->undo();
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 4, 4, 5}));
    EXPECT_EQ(markers[3]->serialIndex(), 4);
    canvas.manage->unredo()->redo();
    EXPECT_EQ(markers[3]->serialIndex(), 3);
    EXPECT_EQ(markers[4]->serialIndex(), 4);
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 4, 4}));
    canvas.manage->unredo()->undo();
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3, 4, 4, 5}));
    delete actions;
}

TEST_F(SerialItemTest, AGapStopsTheChain)
{
    auto* actions = new SerialActions(canvas.manage);
    QList<EditItemSerial*> markers;
    for (int n : {1, 2, 4}) {
        actions->setNextIndex(n);
        markers.append(place(QPointF(30 * n, 50)));
    }
    markers[0]->deleteSelf();
    QCoreApplication::processEvents();
    EXPECT_EQ(numbers(), (QList<int>{1, 4}));
    delete actions;
}

TEST_F(SerialItemTest, PointerIsPulledOutByADragAndToggledByItsHandle)
{
    EditItemSerial* plain = place(QPointF(100, 100));
    EXPECT_FALSE(plain->hasPointer());
    EditItemSerial* inside = place(QPointF(200, 100), QPointF(205, 100));
    EXPECT_FALSE(inside->hasPointer()); // ended inside the badge
    EditItemSerial* pointed = place(QPointF(100, 200), QPointF(180, 260));
    ASSERT_TRUE(pointed->hasPointer());
    EXPECT_EQ(pointed->arrowPos(), QPointF(80, 60));
    pointed->toggleArrow();
    EXPECT_FALSE(pointed->hasPointer());
    pointed->toggleArrow();
    EXPECT_EQ(pointed->arrowPos(), QPointF(80, 60));
    plain->toggleArrow();
    EXPECT_NEAR(plain->arrowPos().x(), 3 * plain->size() * std::sqrt(2.0), 1e-9);
}

TEST_F(SerialItemTest, OlderMapsAreReadOnce)
{
    QMap<QString, QVariant> map{{QStringLiteral("EditTypeName"), QStringLiteral("Serial")},
                                {QStringLiteral("ItemID"), QStringLiteral("Serial.old")},
                                {QStringLiteral("SerialIndex"), 3},
                                {QStringLiteral("Size"), 16.0},
                                {QStringLiteral("SourcePos"), QPointF(10, 10)},
                                {QStringLiteral("TargetPos"), QPointF(40, 50)},
                                {QStringLiteral("TextDirectionAngle"), 90.0}};
    auto* marker = dynamic_cast<EditItemSerial*>(canvas.manage->addItemByData(map));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParam(QStringLiteral("Pos")).toPointF(), QPointF(10, 10));
    EXPECT_EQ(marker->arrowPos(), QPointF(30, 40));
    EXPECT_FALSE(marker->hasParam(QStringLiteral("SourcePos")));
    EXPECT_FALSE(marker->hasParam(QStringLiteral("TargetPos")));
    EXPECT_FALSE(marker->hasParam(QStringLiteral("TextDirectionAngle")));
    EXPECT_TRUE(marker->getParam(QStringLiteral("ViewDirectionAligned")).toBool());
    EXPECT_NEAR(marker->transform().m12(), 1.0, 1e-9);
    EXPECT_EQ(marker->getParam(QStringLiteral("OutlineColorMode")).toString(), QStringLiteral("auto"));
}

TEST_F(SerialItemTest, StreamRoundTripKeepsEveryMap)
{
    place(QPointF(50, 50));
    place(QPointF(100, 100), QPointF(200, 150));
    QMap<QString, QMap<QString, QVariant>> maps;
    for (EditItem* item : canvas.manage->editItems()) {
        maps.insert(item->itemId(), item->dumpSaveParams());
    }
    TestCanvas other;
    ASSERT_TRUE(other.manage->loadFromBytes(canvas.manage->saveToBytes()));
    ASSERT_EQ(other.manage->editItems().size(), 2);
    for (EditItem* item : other.manage->editItems()) {
        EXPECT_EQ(item->dumpSaveParams(), maps.value(item->itemId()));
    }
}

TEST_F(SerialItemTest, CtrlWheelStopsAtTenPercent)
{
    EditItemSerial* marker = place(QPointF(50, 50));
    QColor faint = marker->color();
    faint.setAlphaF(0.1);
    marker->setColor(faint);
    QGraphicsSceneWheelEvent down(QEvent::GraphicsSceneWheel);
    down.setDelta(-120);
    marker->ctrlWheelEvent(&down);
    EXPECT_FALSE(down.isAccepted());
    QGraphicsSceneWheelEvent up(QEvent::GraphicsSceneWheel);
    up.setDelta(120);
    marker->ctrlWheelEvent(&up);
    EXPECT_NEAR(marker->color().alphaF(), 0.15, 0.01);
}

TEST_F(SerialItemTest, AHostileMapStaysQuickAndShort)
{
    QMap<QString, QVariant> map{{QStringLiteral("EditTypeName"), QStringLiteral("Serial")},
                                {QStringLiteral("ItemID"), QStringLiteral("Serial.big")},
                                {QStringLiteral("SerialIndex"), 2000000000},
                                {QStringLiteral("SerialType"), 1},
                                {QStringLiteral("Size"), std::nan("")}};
    auto* marker = dynamic_cast<EditItemSerial*>(canvas.manage->addItemByData(map));
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->text(), QStringLiteral("2000000000"));
    EXPECT_EQ(marker->size(), 0.0);
    render();
}

struct DialogCase
{
    const char* typed;
    bool confirmable;
    int value;
};

class SerialIndexDialogInput : public ::testing::TestWithParam<DialogCase>
{
};

TEST_P(SerialIndexDialogInput, ConfirmOnlyForNumbersAboveZero)
{
    SerialIndexDialog dialog(nullptr);
    dialog.setMinimum(0);
    dialog.input()->clear();
    QTest::keyClicks(dialog.input(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(dialog.confirmButton()->isEnabled(), GetParam().confirmable) << GetParam().typed;
    EXPECT_EQ(dialog.value(), GetParam().value) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Typed, SerialIndexDialogInput,
                         ::testing::Values(DialogCase{"0", false, 0}, DialogCase{"12", true, 12},
                                           DialogCase{"abc", false, 0}, DialogCase{"", false, 0},
                                           DialogCase{"999999", true, 999999}, DialogCase{"1000000", true, 100000}));

TEST(SerialIndexDialogModes, ResetModeTurnsCancelIntoReset)
{
    SerialIndexDialog dialog(nullptr);
    dialog.setMinimum(3);
    dialog.setValue(1);
    EXPECT_EQ(dialog.value(), 3);
    dialog.setResetMode(true);
    EXPECT_EQ(dialog.cancelButton()->text(), QStringLiteral("Reset"));
    dialog.cancelButton()->click();
    EXPECT_TRUE(dialog.resetRequested());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace velmo::test

namespace velmo::test {
namespace {

TEST_F(SerialItemTest, KeyAAddsALabelBesideTheBadgeWithItsLeaderLine)
{
    EditItemSerial* marker = place(QPointF(100, 100));
    marker->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(canvas.scene, &press);
    QCoreApplication::sendEvent(canvas.scene, &release);
    ASSERT_NE(marker->embeddedText(), nullptr);
    EmbeddedText* label = marker->embeddedText();
    EXPECT_TRUE(label->hasFocus());
    for (const QChar c : QStringLiteral("Note")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(canvas.scene, &key);
    }
    EXPECT_EQ(marker->getParam(QStringLiteral("EmbeddedText")).toString(), QStringLiteral("Note"));
    // Its left edge sits 1.2 radii right of the centre, vertically centred.
    const double r = marker->size() * std::sqrt(2.0);
    const QRectF box = label->mapRectToParent(label->boundingRect());
    EXPECT_NEAR(box.left(), 1.2 * r, 1e-6);
    EXPECT_NEAR(box.center().y(), 0, 1e-6);
    ASSERT_NE(marker->leaderLine(), nullptr);
    EXPECT_FALSE(marker->leaderLine()->path().isEmpty());

    // Saved and loaded with its text.
    const QMap<QString, QVariant> map = marker->dumpSaveParams();
    TestCanvas other;
    ASSERT_TRUE(other.manage->loadFromBytes(canvas.manage->saveToBytes()));
    auto* loaded = dynamic_cast<EditItemSerial*>(other.manage->findItemById(marker->itemId()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->embeddedText(), nullptr);
    EXPECT_EQ(loaded->embeddedText()->text(), QStringLiteral("Note"));
    EXPECT_EQ(loaded->dumpSaveParams(), map);
}

TEST_F(SerialItemTest, AnEmptiedLabelGoesAwayWithItsKeys)
{
    EditItemSerial* marker = place(QPointF(100, 100));
    marker->ensureEmbeddedText(true);
    marker->embeddedText()->setText(QStringLiteral("x"));
    now += 5000;
    marker->embeddedText()->setText(QString());
    marker->embeddedText()->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(marker->embeddedText(), nullptr);
    EXPECT_EQ(marker->leaderLine(), nullptr);
    EXPECT_FALSE(marker->hasParam(QStringLiteral("EmbeddedText")));
    EXPECT_FALSE(marker->hasParam(QStringLiteral("EmbeddedTextOffset")));
}

TEST(EmbeddedTextPlacement, MarginAndLeftMiddleAnchor)
{
    QGraphicsRectItem owner(0, 0, 10, 10);
    auto* label = new EmbeddedText(&owner);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    label->setTextFont(font);
    label->setText(QStringLiteral("Label"));
    EXPECT_DOUBLE_EQ(label->margin(), 2.0);
    const QRectF inner = label->QGraphicsTextItem::boundingRect();
    EXPECT_EQ(label->boundingRect(), inner.adjusted(-2, -2, 2, 2));
    label->setAnchorMode(EmbeddedText::AnchorLeftMiddle);
    label->setAnchorPos(QPointF(100, 100));
    const QRectF r = label->boundingRect();
    EXPECT_EQ(label->pos(), QPointF(100 - r.x(), 100 - r.y() - r.height() / 2));
    label->setOffset(QPointF(5, -5));
    EXPECT_EQ(label->pos(), QPointF(105 - r.x(), 95 - r.y() - r.height() / 2));
}

} // namespace
} // namespace velmo::test
