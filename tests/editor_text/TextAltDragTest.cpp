#include "TextKindsFixture.h"

#include "editor/EditItemMeta.h"
#include "editor/items/text/EditItemText.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <cmath>

namespace velmo::test {
namespace {

// Alt-drags on a text box, sent through the scene as the view would.
class TextAltDragTest : public TextKindsFixture
{
protected:
    void SetUp() override
    {
        TextKindsFixture::SetUp();
        set("MarkBar.Text.Family", QStringLiteral("DejaVu Sans"));
        canvas.manage->setEditEnable(true);
        canvas.manage->switchEditTypeTo(QStringLiteral("Text"));
    }

    EditItemText* typedBox(QPointF at, const QString& text)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Text"))->create(at, canvas.manage);
        canvas.manage->setupNewItem(item);
        auto* box = dynamic_cast<EditItemText*>(item);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(canvas.scene, &press);
        }
        box->clearFocus();
        now += 5000;
        return box;
    }

    void holdAlt(bool down)
    {
        QKeyEvent alt(down ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Alt,
                      down ? Qt::AltModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(canvas.scene, &alt);
    }

    void mouse(QEvent::Type type, QPointF at, Qt::KeyboardModifiers modifiers)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setLastScenePos(mLast);
        event.setScreenPos(at.toPoint());
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownScenePos(Qt::LeftButton, mDown);
        event.setModifiers(modifiers);
        if (type == QEvent::GraphicsSceneMousePress) {
            mDown = at;
        }
        QCoreApplication::sendEvent(canvas.scene, &event);
        mLast = at;
    }

    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers modifiers)
    {
        mLast = from;
        mouse(QEvent::GraphicsSceneMousePress, from, modifiers);
        mouse(QEvent::GraphicsSceneMouseMove, from + QPointF(1, 0), modifiers);
        mouse(QEvent::GraphicsSceneMouseMove, to, modifiers);
        mouse(QEvent::GraphicsSceneMouseRelease, to, modifiers);
    }

    QList<EditItemText*> boxes() const
    {
        QList<EditItemText*> list;
        for (EditItem* item : canvas.manage->editItems()) {
            if (auto* box = dynamic_cast<EditItemText*>(item)) {
                if (!box->isDeletePending()) {
                    list.append(box);
                }
            }
        }
        return list;
    }

    QPointF mLast;
    QPointF mDown;
};

TEST_F(TextAltDragTest, AltDragCopiesTheBoxAndOneUndoTakesTheCopyAway)
{
    EditItemText* source = typedBox(QPointF(150, 120), QStringLiteral("copy me"));
    const QPointF sourcePos = source->pos();
    const QPointF centre = source->mapToScene(source->textRect().center());
    const int recordsBefore = recordCount();
    holdAlt(true);
    ASSERT_TRUE(canvas.scene->isAltPressed());
    drag(centre, centre + QPointF(40, 30), Qt::AltModifier);
    holdAlt(false);

    ASSERT_EQ(boxes().size(), 2);
    EditItemText* copy = boxes().at(0) == source ? boxes().at(1) : boxes().at(0);
    EXPECT_EQ(source->pos(), sourcePos) << "the source stays where it was";
    EXPECT_EQ(copy->toPlainText(), QStringLiteral("copy me"));
    EXPECT_NEAR(copy->pos().x() - sourcePos.x(), 40, 1.0);
    EXPECT_NEAR(copy->pos().y() - sourcePos.y(), 30, 1.0);
    EXPECT_NE(copy->itemId(), source->itemId());
    EXPECT_FALSE(canvas.manage->unredo()->isGroupOpen()) << "the release closes the undo group";
    EXPECT_GT(recordCount(), recordsBefore);

    canvas.manage->unredo()->undo();
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes().size(), 1) << "copy and its move undo as one step";
    EXPECT_EQ(boxes().first(), source);
}

TEST_F(TextAltDragTest, WithoutAltAPressStaysWithTheBox)
{
    EditItemText* source = typedBox(QPointF(150, 120), QStringLiteral("edit me"));
    const QPointF centre = source->mapToScene(source->textRect().center());
    drag(centre, centre + QPointF(40, 30), Qt::NoModifier);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_FALSE(canvas.manage->unredo()->isGroupOpen());
}

TEST_F(TextAltDragTest, AltLetGoBeforeTheFirstMoveMakesNoCopyAndLeavesNoGroupOpen)
{
    EditItemText* source = typedBox(QPointF(150, 120), QStringLiteral("stay"));
    const QPointF centre = source->mapToScene(source->textRect().center());
    const int recordsBefore = recordCount();
    holdAlt(true);
    mLast = centre;
    mouse(QEvent::GraphicsSceneMousePress, centre, Qt::AltModifier);
    holdAlt(false);
    mouse(QEvent::GraphicsSceneMouseMove, centre + QPointF(30, 0), Qt::NoModifier);
    mouse(QEvent::GraphicsSceneMouseRelease, centre + QPointF(30, 0), Qt::NoModifier);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(recordCount(), recordsBefore);
    EXPECT_FALSE(canvas.manage->unredo()->isGroupOpen());
}

// The arrow tip's handle: inverted by default, black and white when the editor asks for it.
TEST_F(TextAltDragTest, ArrowTipHandleFollowsTheEditorsHandleStyle)
{
    struct Case
    {
        bool blackWhite;
        QColor background;
        QColor edge; // the handle's outer ring
    };
    const Case cases[] = {
        {false, Qt::white, Qt::black}, // white inverted on white
        {false, Qt::black, Qt::white},
        {true, Qt::white, Qt::black},
        {true, Qt::black, Qt::black},
    };
    for (const Case& c : cases) {
        canvas.manage->setBlackWhiteHandles(c.blackWhite);
        EditItem* made = EditItemMeta::get(QStringLiteral("Text"))->create(QPointF(100, 100), canvas.manage);
        canvas.manage->setupNewItem(made);
        auto* box = dynamic_cast<EditItemText*>(made);
        ASSERT_EQ(box->blackWhiteHandles(), c.blackWhite);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("tip"));
        QCoreApplication::sendEvent(canvas.scene, &press);
        box->toggleArrow(); // the tip goes to the right of the text, level with its middle
        ASSERT_TRUE(box->hasFocus());
        const QPointF tip = box->mapToScene(box->getParam(QStringLiteral("ArrowPos")).toPointF());
        const double half = box->sceneTransform().m11() * 8 * box->viewScale() / 2;
        const QImage image = render(c.background);
        // A pixel on the handle's right edge (the arrow comes in from the left), above its middle.
        const QPoint probe(int(std::floor(tip.x() + half)), int(std::floor(tip.y() - half / 2)));
        const QColor seen = image.pixelColor(probe);
        EXPECT_LT(std::abs(seen.lightness() - c.edge.lightness()), 96)
            << "black-white " << c.blackWhite << " on " << c.background.name().toStdString() << " saw "
            << seen.name().toStdString();
        box->deleteSelf();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace velmo::test
