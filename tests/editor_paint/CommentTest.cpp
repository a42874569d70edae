#include "PaintTestFixture.h"

#include "editor/items/comment/EmbedTextCodec.h"
#include "editor/items/comment/EmbedTextInputDialog.h"
#include "editor/items/comment/EmbedTextPaths.h"
#include "editor/items/comment/FloatPanelEmbedTextStyle.h"
#include "editor/items/comment/ColorBtn.h"
#include "utils/VariantBytes.h"

#include <QComboBox>
#include <QLineEdit>

using velmo::test::PaintTestFixture;

namespace {

class CommentTest : public PaintTestFixture
{
protected:
    void TearDown() override
    {
        EmbedTextPaths::setDialogRunner(nullptr);
        PaintTestFixture::TearDown();
    }

    // The dialog answered as a user would: the text typed, then OK (or Cancel).
    static void answer(const QString& text, bool accept)
    {
        EmbedTextPaths::setDialogRunner([text, accept](EmbedTextInputDialog& dialog) {
            dialog.textField()->setText(text);
            emit dialog.textField()->textEdited(text);
            return accept;
        });
    }
    static void doubleClick(EditItemLine* line, QPointF scenePos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        event.setScenePos(scenePos);
        event.setButton(Qt::LeftButton);
        line->mouseDoubleClickEvent(&event);
    }
    static EmbedTextPath text(int id, const QString& t, QPointF centre, double angle)
    {
        EmbedTextPath p;
        p.id = id;
        p.text = t;
        p.centre = centre;
        p.angle = angle;
        p.rebuild(QFont());
        return p;
    }
};

TEST_F(CommentTest, AutoSizedFontsFollowTheLineWidth)
{
    EmbedTextPaths paths(1, nullptr);
    EmbedTextParam style;
    style.isAutoSize = true;
    paths.setStyle(style);
    paths.setPenWidth(10);
    EXPECT_NEAR(paths.style().font.pointSizeF(), 9.82, 0.01);

    style.isAutoSize = false;
    style.font.setPointSizeF(20);
    paths.setStyle(style);
    paths.setPenWidth(30);
    EXPECT_EQ(paths.style().font.pointSizeF(), 20.0);
}

TEST_F(CommentTest, TextsStayUprightOnTurnedSegments)
{
    struct Case
    {
        double angle;
        double drawn;
    };
    for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{95, 95}, Case{96, -84}, Case{180, 0}, Case{264, 84},
                          Case{265, 265}}) {
        EXPECT_EQ(text(0, QStringLiteral("Hi"), QPointF(50, 50), c.angle).drawnRotation(), c.drawn) << c.angle;
    }
    // Moving across the 95 degree line turns the text over: it still reads left to right.
    EmbedTextPath moving = text(0, QStringLiteral("Hello"), QPointF(50, 50), 90);
    moving.moveTo(QPointF(60, 60), 100);
    EmbedTextPath fresh = text(0, QStringLiteral("Hello"), QPointF(60, 60), 100);
    EXPECT_NEAR(moving.glyphPath.boundingRect().center().x(), fresh.glyphPath.boundingRect().center().x(), 0.5);
    EXPECT_NEAR(moving.glyphPath.elementAt(0).x, fresh.glyphPath.elementAt(0).x, 0.5);
    EXPECT_NEAR(moving.glyphPath.elementAt(0).y, fresh.glyphPath.elementAt(0).y, 0.5);
}

TEST_F(CommentTest, TheStoredFormRoundTripsAndOlderFormsLoad)
{
    EmbedTextParam style;
    style.textColor = QColor(1, 2, 3);
    style.isAutoSize = true;
    const QList<EmbedTextPath> texts{text(0, QStringLiteral("a"), QPointF(1, 2), 30),
                                     text(3, QStringLiteral("b"), QPointF(5, 6), 200)};
    const QByteArray bytes = EmbedTextCodec::encode(style, texts);
    EmbedTextParam readStyle;
    QList<EmbedTextPath> readTexts;
    ASSERT_TRUE(EmbedTextCodec::decode(bytes, &readStyle, &readTexts));
    EXPECT_EQ(EmbedTextCodec::encode(readStyle, readTexts), bytes);
    ASSERT_EQ(readTexts.size(), 2);
    EXPECT_EQ(readTexts.at(1).angle, 200.0);

    // An older text kept its segment as a line; a style without the newer keys.
    const QVariantMap older{{QStringLiteral("id"), 1}, {QStringLiteral("text"), QStringLiteral("old")},
                            {QStringLiteral("line"), QLineF(0, 0, 10, 20)}};
    const QVariantMap oldStyle{{QStringLiteral("isTextColorEnabled"), false},
                               {QStringLiteral("backgroundColor"), QColor(0, 0, 255, 0)}};
    const QByteArray legacy = toQByteArray(
        QVariantMap{{QStringLiteral("textPaths"), toQByteArray(QVariantList{toQByteArray(older)})},
                    {QStringLiteral("txtParam"), toQByteArray(oldStyle)}});
    ASSERT_TRUE(EmbedTextCodec::decode(legacy, &readStyle, &readTexts));
    EXPECT_EQ(readTexts.at(0).centre, QPointF(5, 10));
    EXPECT_TRUE(readStyle.isOutline);
    EXPECT_EQ(readStyle.outlineColor, QColor(Qt::white));
    EXPECT_TRUE(readStyle.isTextColorEnabled);
    EXPECT_EQ(readStyle.backgroundColor, QColor(0, 0, 255));
    EXPECT_TRUE(readStyle.isBackgroundColorEnabled);
}

TEST_F(CommentTest, DamagedBytesLeaveTheCommentsAlone)
{
    const QByteArray good =
        EmbedTextCodec::encode(EmbedTextParam(), {text(0, QStringLiteral("keep"), QPointF(1, 2), 0)});
    QVariantList tooMany;
    for (int i = 0; i <= EmbedTextCodec::kMaxTexts; ++i) {
        tooMany.append(text(i, QString(), QPointF(), 0).toBytes());
    }
    const QByteArray many = toQByteArray(QVariantMap{{QStringLiteral("textPaths"), toQByteArray(tooMany)},
                                                     {QStringLiteral("txtParam"), EmbedTextParam().toBytes()}});
    const QByteArray noId = toQByteArray(QVariantMap{
        {QStringLiteral("textPaths"), toQByteArray(QVariantList{toQByteArray(QVariantMap{{"text", "x"}})})},
        {QStringLiteral("txtParam"), EmbedTextParam().toBytes()}});
    for (const QByteArray& bad : {good.left(good.size() / 2), good.left(good.size() - 3), QByteArray("\xff\xff\xff\xff", 4),
                                  many, noId, QByteArray()}) {
        EmbedTextPaths paths(1, nullptr);
        paths.setText(7, QStringLiteral("before"), QPointF(0, 0), 0);
        EXPECT_FALSE(paths.fromByteArray(bad)) << bad.size();
        ASSERT_EQ(paths.texts().size(), 1);
        EXPECT_EQ(paths.texts().at(0).text, QStringLiteral("before"));
    }
}

TEST_F(CommentTest, WithoutStylingTheTextTakesTheLineColourOnly)
{
    EmbedTextPaths paths(1, nullptr);
    EmbedTextParam style;
    style.isOutline = false;
    style.textColor = Qt::green;
    style.backgroundColor = Qt::blue;
    style.isBackgroundColorEnabled = true;
    style.font.setPointSize(30);
    paths.setStyle(style);
    paths.setText(0, QStringLiteral("MMM"), QPointF(100, 50), 0);
    QImage image(200, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paths.paint(&painter, Qt::red);
    painter.end();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_FALSE(c.blue() > 200 && c.red() < 50) << "no background box";
            EXPECT_FALSE(c.green() > 200 && c.red() < 50) << "no text colour";
            red += c == QColor(Qt::red) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
}

TEST_F(CommentTest, ACommentTypedOnAnArrowSurvivesSaveLoadAndUndo)
{
    EditItemLine* arrow = drag("Arrow", QPointF(40, 150), QPointF(360, 150));
    const int before = recordCount();
    answer(QStringLiteral("Note"), true);
    doubleClick(arrow, QPointF(200, 150));
    ASSERT_NE(arrow->embedTexts(), nullptr);
    ASSERT_EQ(arrow->embedTexts()->texts().size(), 1);
    EXPECT_EQ(arrow->embedTexts()->texts().at(0).text, QStringLiteral("Note"));
    EXPECT_EQ(recordCount(), before + 1);
    EXPECT_TRUE(arrow->getParam(EditItemLine::kEmbedTextKey).toByteArray().size() > 0);
    EXPECT_TRUE(arrow->shape().contains(arrow->mapFromScene(QPointF(200, 150))));

    const QByteArray saved = canvas.manage->saveToBytes();
    velmo::test::TestCanvas restored;
    addBackground(restored);
    ASSERT_TRUE(restored.manage->loadFromBytes(saved));
    EXPECT_EQ(savedMaps(restored.manage), savedMaps(canvas.manage));
    arrow->clearFocus(); // both idle, so both paint through the same item cache
    EXPECT_EQ(differingPixels(exportImage(restored), exportImage()), 0);

    canvas.manage->unredo()->undo();
    EXPECT_TRUE(arrow->embedTexts() == nullptr || arrow->embedTexts()->texts().isEmpty());
    canvas.manage->unredo()->redo();
    ASSERT_NE(arrow->embedTexts(), nullptr);
    EXPECT_EQ(arrow->embedTexts()->texts().size(), 1);
}

TEST_F(CommentTest, ACancelledDialogChangesNothing)
{
    EditItemLine* arrow = drag("Arrow", QPointF(40, 150), QPointF(360, 150));
    const int before = recordCount();
    const QMap<QString, QVariant> params = arrow->dumpSaveParams();
    answer(QStringLiteral("Never"), false);
    doubleClick(arrow, QPointF(200, 150));
    EXPECT_EQ(recordCount(), before);
    EXPECT_EQ(arrow->dumpSaveParams(), params);
}

// The dialog runs modally: an arrow removed meanwhile took its comments with it, and the code
// after the dialog wrote into freed memory.
TEST_F(CommentTest, AnArrowDeletedWhileItsDialogRunsIsLeftAlone)
{
    EditItemLine* arrow = drag("Arrow", QPointF(40, 150), QPointF(360, 150));
    const int before = recordCount();
    EmbedTextPaths::setDialogRunner([this, arrow](EmbedTextInputDialog& dialog) {
        dialog.textField()->setText(QStringLiteral("late"));
        emit dialog.textField()->textEdited(QStringLiteral("late"));
        canvas.manage->deleteItem(arrow);
        return true;
    });
    doubleClick(arrow, QPointF(200, 150));
    EXPECT_EQ(recordCount(), before);
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
}

TEST_F(CommentTest, TheCommentTurnsWithItsSegmentAndStaysUpright)
{
    EditItemLine* arrow = drag("Arrow", QPointF(100, 150), QPointF(300, 150));
    answer(QStringLiteral("Up"), true);
    doubleClick(arrow, QPointF(200, 150));
    ASSERT_EQ(arrow->embedTexts()->texts().size(), 1);
    // The end point dragged round to the left: the segment turns past 95 degrees.
    arrow->setFocus();
    const QPointF end = arrow->mapToScene(arrow->points().at(1));
    send(arrow, QEvent::GraphicsSceneMousePress, end);
    send(arrow, QEvent::GraphicsSceneMouseMove, QPointF(20, 120));
    send(arrow, QEvent::GraphicsSceneMouseRelease, QPointF(20, 120));
    const EmbedTextPath& t = arrow->embedTexts()->texts().at(0);
    EXPECT_GT(t.angle, 95);
    EXPECT_LT(t.angle, 265);
    EmbedTextPath fresh = text(0, QStringLiteral("Up"), t.centre, t.angle);
    fresh.rebuild(arrow->embedTexts()->style().font);
    EXPECT_NEAR(t.glyphPath.elementAt(0).x, fresh.glyphPath.elementAt(0).x, 1.0);
    EXPECT_NEAR(t.glyphPath.elementAt(0).y, fresh.glyphPath.elementAt(0).y, 1.0);
}

TEST_F(CommentTest, TheSizeBoxSwitchesAutomaticSize)
{
    EmbedTextParam style;
    style.isAutoSize = true;
    EmbedTextInputDialog dialog(QPoint(100, 100), QStringLiteral("x"), style, nullptr);
    EXPECT_EQ(dialog.sizeBox()->currentIndex(), 0);
    dialog.sizeBox()->setCurrentIndex(dialog.sizeBox()->findData(12));
    EXPECT_FALSE(dialog.style().isAutoSize);
    EXPECT_EQ(dialog.style().font.pointSizeF(), 12.0);
    EXPECT_TRUE(dialog.isStyleChanged());
    dialog.sizeBox()->setCurrentIndex(0);
    EXPECT_TRUE(dialog.style().isAutoSize);
    EXPECT_FALSE(dialog.isTextChanged());
}

TEST_F(CommentTest, TheTextColourCannotBeSwitchedOff)
{
    FloatPanelEmbedTextStyle panel(nullptr);
    int enables = 0;
    QObject::connect(&panel, &FloatPanelEmbedTextStyle::sigTextColorEnableChanged, [&enables](bool) { ++enables; });
    panel.textButton()->setChecked(false);
    EXPECT_TRUE(panel.textButton()->isChecked());
    EXPECT_EQ(enables, 0);
    panel.onTextColorPicked(QColor(10, 20, 30, 0));
    EXPECT_EQ(panel.textColor(), QColor(10, 20, 30, 255));
}

} // namespace
