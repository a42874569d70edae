// Marks drawn one after another, the tool switched between them, each make a mark of their own:
// on a canvas whose window is active, and on one whose window has not activated yet (a window
// manager activates a new window some time after it maps, and the user may draw first). Every
// ordered pair of the kinds a drag draws, the same kind twice among them.
#include "EditorTestKinds.h"

#include "editor/EditItemMeta.h"
#include "editor/InitMarkEdit.h"
#include "editor/SceneFocus.h"
#include "support/StoreFolder.h"
#include "utils/JuxLocalStorage.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <ostream>

using velmo::test::TestCanvas;

namespace {

struct CanvasCase
{
    const char* name;
    bool active;
};

void PrintTo(const CanvasCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarksInARow : public ::testing::TestWithParam<CanvasCase>
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        LocalStorage.init(mStore.filePath(QStringLiteral("LocalStorage.data")));
    }

    // The kinds a plain drag draws, as the mark bar offers them.
    static QStringList dragKinds()
    {
        QStringList kinds;
        for (const QString& name : EditItemMeta::registeredNames()) {
            const EditItemMeta* meta = EditItemMeta::get(name);
            if (meta && meta->canCreate() && meta->createMode != EditItemMeta::CreateNever &&
                name != QLatin1String("TestBox")) {
                kinds << name;
            }
        }
        return kinds;
    }

    static void mouse(TestCanvas& canvas, QEvent::Type type, QPointF at, QPointF down)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setLastScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownScenePos(Qt::LeftButton, down);
        QCoreApplication::sendEvent(canvas.scene, &event);
    }

    // A drag across the box with the kind's tool, and two letters for a text.
    static void draw(TestCanvas& canvas, const QString& kind, const QRectF& box)
    {
        if (canvas.manage->currentEditTypeName() != kind) {
            canvas.manage->switchEditTypeTo(kind);
        }
        const QPointF from = box.topLeft() + QPointF(10, 10);
        const QPointF to = box.bottomRight() - QPointF(10, 10);
        mouse(canvas, QEvent::GraphicsSceneMousePress, from, from);
        for (int step = 1; step <= 4; ++step) {
            mouse(canvas, QEvent::GraphicsSceneMouseMove, from + (to - from) * step / 4, from);
        }
        mouse(canvas, QEvent::GraphicsSceneMouseRelease, to, from);
        if (kind == QLatin1String("Text")) {
            for (const QString& letter : {QStringLiteral("A"), QStringLiteral("b")}) {
                QKeyEvent key(QEvent::KeyPress, letter == QLatin1String("A") ? Qt::Key_A : Qt::Key_B,
                              letter == QLatin1String("A") ? Qt::ShiftModifier : Qt::NoModifier, letter);
                QCoreApplication::sendEvent(canvas.scene, &key);
            }
        }
    }

    static QStringList markKinds(const TestCanvas& canvas)
    {
        QStringList kinds;
        for (EditItem* item : canvas.manage->editItems()) {
            kinds << item->editTypeName();
        }
        kinds.sort();
        return kinds;
    }

    void prepare(TestCanvas& canvas) const
    {
        canvas.manage->setEditEnable(true);
        if (GetParam().active) {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(canvas.scene, &activate);
        }
        ASSERT_EQ(canvas.scene->isActive(), GetParam().active);
    }

    velmo::test::StoreFolder mStore;
};

TEST_P(MarksInARow, EachDragOfEveryPairOfToolsMakesAMarkOfItsOwn)
{
    const QStringList kinds = dragKinds();
    ASSERT_GE(kinds.size(), 8) << qPrintable(kinds.join(QLatin1Char(',')));
    int pairs = 0;
    for (const QString& first : kinds) {
        for (const QString& second : kinds) {
            // Far apart: a text box is wider than the drag that made it.
            TestCanvas canvas(QRectF(0, 0, 800, 600));
            prepare(canvas);
            draw(canvas, first, QRectF(0, 0, 200, 150));
            draw(canvas, second, QRectF(400, 300, 400, 300));
            canvas.manage->exitEditMode();
            QStringList expected{first, second};
            expected.sort();
            EXPECT_EQ(markKinds(canvas), expected) << qPrintable(first) << " then " << qPrintable(second);
            ++pairs;
        }
    }
    std::printf("%d kinds, %d ordered pairs\n", int(kinds.size()), pairs);
}

// What the canvas's own code calls to take the focus from a mark, with nothing but the scene's
// focus item to tell: whichever way, no item keeps it.
TEST_P(MarksInARow, TakingTheFocusLeavesNoFocusItem)
{
    const struct
    {
        const char* way;
        void (*drop)(QGraphicsScene*, QGraphicsItem*);
    } ways[] = {
        {"the scene's", [](QGraphicsScene* scene, QGraphicsItem*) { SceneFocus::drop(scene); }},
        {"the item's", [](QGraphicsScene*, QGraphicsItem* item) { SceneFocus::dropItem(item); }},
    };
    for (const auto& way : ways) {
        TestCanvas canvas;
        prepare(canvas);
        auto* holder = new QGraphicsRectItem(0, 0, 50, 50, canvas.manage);
        auto* item = new QGraphicsRectItem(10, 10, 20, 20, holder);
        item->setFlag(QGraphicsItem::ItemIsFocusable);
        item->setFocus();
        ASSERT_EQ(canvas.scene->focusItem(), item) << way.way;
        const int before = canvas.scene->items().size();
        way.drop(canvas.scene, item);
        EXPECT_EQ(canvas.scene->focusItem(), nullptr) << way.way;
        EXPECT_EQ(canvas.scene->items().size(), before) << way.way << ": nothing of the scene's own is left";
        item->setFocus();
        EXPECT_EQ(canvas.scene->focusItem(), item) << way.way << ": the item takes it again";
    }
}

// A mark that is not the focus item keeps the other's focus where it is.
TEST_P(MarksInARow, TakingTheFocusFromAnotherItemLeavesTheFocusedOne)
{
    TestCanvas canvas;
    prepare(canvas);
    auto* focused = new QGraphicsRectItem(0, 0, 20, 20, canvas.manage);
    auto* other = new QGraphicsRectItem(40, 0, 20, 20, canvas.manage);
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(focused), static_cast<QGraphicsItem*>(other)}) {
        item->setFlag(QGraphicsItem::ItemIsFocusable);
    }
    focused->setFocus();
    SceneFocus::dropItem(other);
    EXPECT_EQ(canvas.scene->focusItem(), focused);
}

INSTANTIATE_TEST_SUITE_P(Canvases, MarksInARow,
                         ::testing::Values(CanvasCase{"ActiveWindow", true}, CanvasCase{"WindowNotYetActive", false}),
                         [](const ::testing::TestParamInfo<CanvasCase>& info) { return std::string(info.param.name); });

} // namespace
