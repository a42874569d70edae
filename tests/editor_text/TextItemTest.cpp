#include "TextKindsFixture.h"

#include "editor/EditItemMeta.h"
#include "editor/items/text/EditItemText.h"
#include "editor/items/text/MarkTextConfig.h"
#include "editor/items/text/TextEditActions.h"
#include "editor/items/text/TextOutlineCache.h"
#include "saving/PaintFlags.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsSceneWheelEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace velmo::test {
namespace {

class TextItemTest : public TextKindsFixture
{
protected:
    void SetUp() override
    {
        TextKindsFixture::SetUp();
        set("MarkBar.Text.Family", QStringLiteral("DejaVu Sans"));
    }

    EditItemText* place(QPointF at)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Text"))->create(at, canvas.manage);
        canvas.manage->setupNewItem(item);
        return dynamic_cast<EditItemText*>(item);
    }

    static void key(EditItemText* item, int code, const QString& text = QString(),
                    Qt::KeyboardModifiers mods = {})
    {
        QKeyEvent press(QEvent::KeyPress, code, mods, text);
        QCoreApplication::sendEvent(item->scene(), &press);
    }

    static void typeText(EditItemText* item, const QString& text)
    {
        for (const QChar c : text) {
            key(item, 0, QString(c));
        }
    }
};

TEST_F(TextItemTest, AClickPlacesAnEmptyBoxCentredWithTheToolDefaults)
{
    set("MarkBar.Text.Size", 40.0);
    EditItemText* item = place(QPointF(200, 150));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->hasFocus());
    const QPointF centre = item->mapToScene(item->textRect().center());
    EXPECT_NEAR(centre.x(), 200, 1.0);
    EXPECT_NEAR(centre.y(), 150, 1.0);
    EXPECT_NEAR(item->visualSize(), 40, 1e-9);
    EXPECT_NEAR(item->transform().m11(), 2.0, 1e-9); // laid out at 20, shown at 40
    EXPECT_EQ(item->font().pointSizeF(), 20.0);
    EXPECT_TRUE(item->hasOutline());
    EXPECT_EQ(item->textColor(), QColor(255, 15, 0));
}

TEST_F(TextItemTest, TypingStoresTheTextAndUndoesAsOneStep)
{
    EditItemText* item = place(QPointF(100, 100));
    typeText(item, QStringLiteral("Hello"));
    EXPECT_EQ(item->getParam(QStringLiteral("Text")).toString(), QStringLiteral("Hello"));
    EXPECT_EQ(recordCount(), 1); // quick changes merge into the added record
    item->clearFocus();
    const QMap<QString, QVariant> saved = item->dumpSaveParams();
    canvas.manage->unredo()->undo();
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.manage->editItems().size(), 0);
    canvas.manage->unredo()->redo();
    ASSERT_EQ(canvas.manage->editItems().size(), 1);
    auto* back = dynamic_cast<EditItemText*>(canvas.manage->editItems().first());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(back->dumpSaveParams(), saved);
}

TEST_F(TextItemTest, AClickWithoutTypingLeavesNothing)
{
    EditItemText* item = place(QPointF(100, 100));
    item->clearFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(canvas.manage->editItems().size(), 0);
    EXPECT_EQ(recordCount(), 0);
}

TEST_F(TextItemTest, StreamRoundTripKeepsTheMap)
{
    set("MarkBar.Text.Background", true);
    EditItemText* item = place(QPointF(100, 100));
    typeText(item, QStringLiteral("Saved"));
    key(item, Qt::Key_Return, QStringLiteral("\r"));
    typeText(item, QStringLiteral("twice"));
    item->toggleArrow();
    item->clearFocus();
    const QMap<QString, QVariant> map = item->dumpSaveParams();
    TestCanvas other;
    ASSERT_TRUE(other.manage->loadFromBytes(canvas.manage->saveToBytes()));
    ASSERT_EQ(other.manage->editItems().size(), 1);
    auto* loaded = dynamic_cast<EditItemText*>(other.manage->editItems().first());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->dumpSaveParams(), map);
    EXPECT_EQ(loaded->toPlainText(), QStringLiteral("Saved\ntwice"));
    EXPECT_TRUE(loaded->isArrowShown());
    EXPECT_EQ(loaded->transform(), item->transform());
}

TEST_F(TextItemTest, ArrowSwitchesOnBesideTheTextAndBackAtItsLastTip)
{
    EditItemText* item = place(QPointF(100, 100));
    typeText(item, QStringLiteral("Look"));
    item->toggleArrow();
    ASSERT_TRUE(item->isArrowShown());
    const double h = QFontMetricsF(item->font()).height();
    const QPointF tip = item->getParam(QStringLiteral("ArrowPos")).toPointF();
    EXPECT_NEAR(tip.x(), item->document()->idealWidth() + 2 * h, 1e-6);
    EXPECT_NEAR(tip.y(), item->QGraphicsTextItem::boundingRect().height() / 2, 1e-6);
    EXPECT_FALSE(item->arrowPath().isEmpty());
    EXPECT_TRUE(item->boundingRect().contains(tip));

    item->setArrowPos(QPointF(300, 40));
    item->updateArrowPath();
    item->toggleArrow();
    EXPECT_FALSE(item->isArrowShown());
    item->toggleArrow();
    EXPECT_EQ(item->getParam(QStringLiteral("ArrowPos")).toPointF(), QPointF(300, 40));
}

TEST_F(TextItemTest, ExportDrawsOutlineBackgroundAndArrowButNoHandles)
{
    set("MarkBar.Text.Background", true);
    set("MarkBar.Text.BackgroundColor", QColor(Qt::yellow));
    set("MarkBar.Text.Color", QColor(Qt::blue));
    EditItemText* item = place(QPointF(150, 100));
    typeText(item, QStringLiteral("Box"));
    item->toggleArrow();
    item->setArrowPos(QPointF(-60, 60));
    item->updateArrowPath();
    QPainterFlag::SetPaintFlags(canvas.scene, QPainterFlag::NoItemBoard);
    const QImage image = render();
    QPainterFlag::SetPaintFlags(canvas.scene, 0);
    // The background fills the padding around the text.
    const QPointF corner =
        item->mapToScene(item->textRect().topLeft() + QPointF(6, item->textRect().height() / 2));
    EXPECT_EQ(image.pixelColor(corner.toPoint()), QColor(Qt::yellow));
    int blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blue += (c.blue() > 200 && c.red() < 60 && c.green() < 60) ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 50); // the letters and the arrow
}

TEST_F(TextItemTest, HtmlOnTheClipboardIsPastedAsPlainText)
{
    EditItemText* item = place(QPointF(100, 100));
    auto* data = new QMimeData;
    data->setHtml(QStringLiteral("<b>bold</b> <i>words</i>"));
    data->setText(QStringLiteral("bold words"));
    QApplication::clipboard()->setMimeData(data);
    key(item, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(item->toPlainText(), QStringLiteral("bold words"));
    // No character of the box carries a weight or style of its own.
    for (int position : {1, 3, 7}) {
        QTextCursor cursor(item->document());
        cursor.setPosition(position);
        EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::FontWeight)) << position;
        EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::FontItalic)) << position;
    }
}

TEST_F(TextItemTest, AltArrowsMoveTheBoxFasterWhenRepeated)
{
    EditItemText* item = place(QPointF(100, 100));
    typeText(item, QStringLiteral("Move"));
    const QPointF start = item->pos();
    key(item, Qt::Key_Right, QString(), Qt::AltModifier);
    EXPECT_NEAR(item->pos().x() - start.x(), 1.0, 1e-9);
    key(item, Qt::Key_Right, QString(), Qt::AltModifier);
    EXPECT_NEAR(item->pos().x() - start.x(), 2.1, 1e-9);
    EXPECT_EQ(item->getParam(QStringLiteral("Pos")).toPointF(), item->pos());
}

TEST_F(TextItemTest, AGrowingBoxMovesUpInsideTheCanvas)
{
    EditItemText* item = place(QPointF(100, 280));
    typeText(item, QStringLiteral("a"));
    for (int i = 0; i < 3; ++i) {
        key(item, Qt::Key_Return, QStringLiteral("\r"));
        typeText(item, QStringLiteral("b"));
    }
    const QRectF r = item->mapRectToScene(item->QGraphicsTextItem::boundingRect());
    EXPECT_LE(r.bottom(), 300.5);
    EXPECT_GE(r.top(), -0.5);
}

TEST_F(TextItemTest, CtrlWheelChangesTheBackgroundOpacityOnlyWithABackground)
{
    EditItemText* item = place(QPointF(100, 100));
    typeText(item, QStringLiteral("Wheel"));
    QGraphicsSceneWheelEvent up(QEvent::GraphicsSceneWheel);
    up.setDelta(120);
    item->ctrlWheelEvent(&up);
    EXPECT_FALSE(up.isAccepted());

    set("MarkBar.Text.Background", true);
    set("MarkBar.Text.BackgroundOpacity", 50.0);
    item->initParams();
    QGraphicsSceneWheelEvent again(QEvent::GraphicsSceneWheel);
    again.setDelta(120);
    item->ctrlWheelEvent(&again);
    EXPECT_TRUE(again.isAccepted());
    EXPECT_EQ(item->backgroundOpacity(), 55.0);
    EXPECT_EQ(MarkTextConfig::instance().backgroundOpacity, 55.0);
}

TEST_F(TextItemTest, InputMethodCommitReachesTheText)
{
    EditItemText* item = place(QPointF(100, 100));
    QInputMethodEvent preedit(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(canvas.scene, &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xE4\xBD\xA0"));
    QCoreApplication::sendEvent(canvas.scene, &commit);
    EXPECT_EQ(item->getParam(QStringLiteral("Text")).toString(), QString::fromUtf8("\xE4\xBD\xA0"));
}

struct HostileTextMap
{
    const char* name;
    double size;
    double outline;
};

class TextHostileMaps : public TextItemTest, public ::testing::WithParamInterface<HostileTextMap>
{
};

TEST_P(TextHostileMaps, SizesAreBroughtInsideTheirBounds)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(GetParam().size);
    QMap<QString, QVariant> map{{QStringLiteral("EditTypeName"), QStringLiteral("Text")},
                                {QStringLiteral("ItemID"), QStringLiteral("Text.1")},
                                {QStringLiteral("Text"), QStringLiteral("hostile")},
                                {QStringLiteral("Font"), font},
                                {QStringLiteral("OutLine"), true},
                                {QStringLiteral("OutLineSize"), GetParam().outline},
                                {QStringLiteral("Background"), true},
                                {QStringLiteral("BackgroundPadding"), GetParam().outline}};
    auto* item = dynamic_cast<EditItemText*>(canvas.manage->addItemByData(map));
    ASSERT_NE(item, nullptr) << GetParam().name;
    EXPECT_LE(item->outlineSize(), EditItemText::kMaxOutlineSize);
    EXPECT_LE(item->backgroundPadding(), EditItemText::kMaxBackgroundLength);
    EXPECT_LE(item->transform().m11() * 20, EditItemText::kMaxVisualSize + 1e-6);
    render();
}

INSTANTIATE_TEST_SUITE_P(Maps, TextHostileMaps,
                         ::testing::Values(HostileTextMap{"zero", 0, 0}, HostileTextMap{"negative", -5, -5},
                                           HostileTextMap{"huge", 1e7, 1e9},
                                           HostileTextMap{"nan", 12, std::nan("")}));

TEST(FormatFontSize, WholeNumbersWithoutDecimals)
{
    EXPECT_EQ(formatFontSize(30), QStringLiteral("30"));
    EXPECT_EQ(formatFontSize(30.5), QStringLiteral("30.50"));
    EXPECT_EQ(formatFontSize(12.125), QStringLiteral("12.13"));
}

TEST_F(TextItemTest, OptionSetWritesOnlyChangesAndTheSizeRepair)
{
    set("MarkBar.Text.Size", 500.0);
    TextEditActions actions(canvas.manage);
    EXPECT_EQ(MarkTextConfig::instance().size, 72.0);
    int updates = 0;
    QObject::connect(&actions, &EditActions::sigConfigUpdated, [&updates]() { ++updates; });
    actions.onBoldToggled(false);
    EXPECT_FALSE(MarkTextConfig::instance().bold);
    actions.onSizeTextChanged(QStringLiteral("abc"));
    EXPECT_EQ(MarkTextConfig::instance().size, 0.0);
    EXPECT_EQ(updates, 2);
    actions.refreshWidgets();
    EXPECT_EQ(updates, 2);
}

} // namespace
} // namespace velmo::test

namespace velmo::test {
namespace {

TEST_F(TextItemTest, ResizeUndoesToTheSameTransformAndSize)
{
    EditItemText* item = place(QPointF(150, 150));
    typeText(item, QStringLiteral("Grow"));
    now += 5000;
    const QTransform before = item->transform();
    QFont font = item->getParam(QStringLiteral("Font")).value<QFont>();
    font.setPointSizeF(50);
    item->setParam(QStringLiteral("Font"), font);
    item->setItemFont(font);
    canvas.manage->unredo()->commit(item);
    EXPECT_NEAR(item->visualSize(), 50, 1e-9);
    canvas.manage->unredo()->undo();
    EXPECT_EQ(item->transform(), before);
    EXPECT_NEAR(item->visualSize(), 30, 1e-9);
    EXPECT_FALSE(item->hasPendingChanges());
    canvas.manage->unredo()->redo();
    EXPECT_NEAR(item->visualSize(), 50, 1e-9);
}

// A box too narrow for a word breaks it anywhere: the outline band follows the glyphs onto
// both lines, and stays inside what the box tells the view it paints (a view caches the box's
// picture at that size and would cut off the rest).
TEST_F(TextItemTest, TheOutlineOfAWordBrokenAcrossLinesFollowsItsGlyphs)
{
    set("MarkBar.Text.OutLine", true);
    EditItemText* item = place(QPointF(150, 100));
    typeText(item, QStringLiteral("xa"));
    item->clearFocus();
    render();
    const QRectF oneLine = item->outlineCache()->outlinePath().boundingRect();
    item->setTextWidth(5);
    render();
    const QRectF twoLines = item->outlineCache()->outlinePath().boundingRect();
    EXPECT_GT(twoLines.height(), 1.5 * oneLine.height());
    EXPECT_LT(twoLines.width(), oneLine.width());
    EXPECT_TRUE(item->boundingRect().contains(twoLines)) << "the band reaches beyond the box's bounds";
}

} // namespace
} // namespace velmo::test
