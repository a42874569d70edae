#include "PaintTestFixture.h"

#include "editor/items/pencil/EditItemPencil.h"
#include "editor/items/pencil/MarkPencilConfig.h"
#include "editor/items/pencil/PencilActions.h"

using velmo::test::PaintTestFixture;

namespace {

class PencilTest : public PaintTestFixture
{
protected:
    EditItemPencil* pencilStroke(double y = 150)
    {
        QVector<QPointF> points;
        for (double x = 40; x <= 360; x += 20) {
            points.append(QPointF(x, y));
        }
        return dynamic_cast<EditItemPencil*>(gesture("Pencil", points));
    }
    static QPen penOf(EditItem* item) { return item->getParam(QStringLiteral("Pen")).value<QPen>(); }
};

TEST_F(PencilTest, AStrokeTakesThePencilDefaultsOrTheCommonColour)
{
    EditItemPencil* first = pencilStroke(100);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(penOf(first).color(), QColor(255, 15, 0));
    EXPECT_EQ(penOf(first).widthF(), 16.0);
    EXPECT_EQ(penOf(first).capStyle(), Qt::RoundCap);

    GlobalSettings::instance().mark.useTheSameColorForAllTools = true;
    set(MarkConfigBase::kCommonColorKey, QColor(Qt::green));
    set(QStringLiteral("MarkBar.Pencil.PenWidth"), 6.0);
    EditItemPencil* second = pencilStroke(200);
    EXPECT_EQ(penOf(second).color(), QColor(Qt::green));
    EXPECT_EQ(penOf(second).widthF(), 6.0);
    EXPECT_EQ(penOf(first).widthF(), 16.0) << "a made stroke keeps its pen";

    // The panel's colour then goes to the common colour, not the pencil's.
    PencilActions actions(canvas.manage);
    actions.onColorChanged(QColor(Qt::blue));
    EXPECT_EQ(MarkConfigBase::commonColor(), QColor(Qt::blue));
    EXPECT_EQ(MarkPencilConfig::instance().color, QColor(255, 15, 0));
}

TEST_F(PencilTest, TheStrokeShowsInTheExportAndUndoRedoRestoreIt)
{
    pencilStroke(150);
    EXPECT_EQ(QColor(exportImage().pixel(100, 150)), QColor(255, 15, 0));
    canvas.manage->unredo()->undo();
    EXPECT_EQ(exportImage().pixel(100, 150), kLeft);
    canvas.manage->unredo()->redo();
    EXPECT_EQ(QColor(exportImage().pixel(100, 150)), QColor(255, 15, 0));
}

TEST_F(PencilTest, CtrlWheelStepsTheOpacityWithinTenToAHundred)
{
    struct Case
    {
        double alpha;
        int delta;
        bool accepted;
        int percent;
    };
    const Case cases[] = {{1.0, 120, false, 100}, {1.0, -120, true, 95}, {0.12, -120, true, 10},
                          {0.10, -120, false, 10}, {0.333, 120, true, 38}, {0.5, 0, false, 50}};
    for (const Case& c : cases) {
        EditItemPencil* item = pencilStroke();
        QPen p = penOf(item);
        QColor colour = p.color();
        colour.setAlphaF(c.alpha);
        p.setColor(colour);
        item->setParam(QStringLiteral("Pen"), p, true);
        const int before = recordCount();
        EXPECT_EQ(wheel(item, c.delta), c.accepted) << c.alpha << " " << c.delta;
        EXPECT_EQ(qRound(penOf(item).color().alphaF() * 100), c.percent) << c.alpha << " " << c.delta;
        EXPECT_EQ(recordCount(), before + (c.accepted ? 1 : 0));
        if (c.accepted) {
            EXPECT_EQ(MarkPencilConfig::instance().color.alpha(), penOf(item).color().alpha())
                << "the new opacity becomes the default";
        }
    }
}

TEST_F(PencilTest, ThePanelWritesOnlyChangesButAlwaysAnnounces)
{
    PencilActions actions(canvas.manage);
    int announced = 0;
    QObject::connect(&actions, &EditActions::sigConfigUpdated, [&announced]() { ++announced; });
    actions.onPenStyleChanged(MarkPencilConfig::instance().penStyle);
    actions.onPenWidthChanged(MarkPencilConfig::instance().penWidth);
    EXPECT_EQ(announced, 2);
    actions.onPenStyleChanged(2);
    EXPECT_EQ(MarkPencilConfig::instance().penStyle, 2);
    EXPECT_EQ(announced, 3);

    // The panel's brush preview follows the width.
    actions.onPenWidthChanged(30);
    EXPECT_EQ(actions.brushCursor().cursor().pixmap().width(), 52);
    actions.refreshWidgets();
    EXPECT_EQ(announced, 4) << "refreshing announces nothing";
}

TEST_F(PencilTest, SavedAndLoadedStrokesGiveEqualMapsAndExport)
{
    pencilStroke(120);
    set(QStringLiteral("MarkBar.Pencil.Color"), QColor(0, 0, 255, 128));
    pencilStroke(200);
    const QByteArray saved = canvas.manage->saveToBytes();
    velmo::test::TestCanvas restored;
    addBackground(restored);
    ASSERT_TRUE(restored.manage->loadFromBytes(saved));
    EXPECT_EQ(savedMaps(restored.manage), savedMaps(canvas.manage));
    EXPECT_EQ(differingPixels(exportImage(restored), exportImage()), 0);
}

} // namespace
