#include "LineTestFixture.h"

#include "editor/items/spotlight/EditItemHighLight.h"
#include "editor/items/spotlight/EditItemHighLightTypeParams.h"
#include "editor/items/spotlight/FloatPanelHighLightStroke.h"
#include "editor/items/spotlight/HighLightActions.h"
#include "editor/items/spotlight/HighLightMaskItem.h"
#include "editor/items/spotlight/MarkHighLightConfig.h"

#include "colorpalette/JuxColorPalette.h"
#include "widget/JuxSlider.h"

#include <QGraphicsSceneWheelEvent>
#include <QLabel>
#include <QSignalSpy>

using velmo::test::LineTestFixture;

namespace {

class SpotlightTest : public LineTestFixture
{
protected:
    void SetUp() override
    {
        LineTestFixture::SetUp();
        resetSpotlight();
    }
    void TearDown() override
    {
        resetSpotlight();
        LineTestFixture::TearDown();
    }
    static void resetSpotlight()
    {
        for (const char* key : {"PathMode", "RectRoundRadius", "Opacity", "Stroke", "StrokeWidth", "StrokeColor"}) {
            ConfStorage::instance()->setToDefault(MarkHighLightConfig::instance().key(key), false);
        }
    }
    EditItemHighLight* spot(QRectF rect)
    {
        EditItem* item = EditItemHighLight::createInRect(rect, canvas.manage);
        canvas.manage->setupNewItem(item);
        now += 5000;
        return static_cast<EditItemHighLight*>(item);
    }
    HighLightMaskItem* mask() const { return HighLightMaskItem::find(canvas.manage); }
    static int wheel(EditItem* item, int delta)
    {
        QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
        event.setDelta(delta);
        event.setAccepted(true);
        item->ctrlWheelEvent(&event);
        return event.isAccepted() ? 1 : 0;
    }
    static bool isGrey(QRgb pixel)
    {
        return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) >= 76 && qRed(pixel) <= 77;
    }
};

} // namespace

TEST_F(SpotlightTest, EverythingOutsideTheAreaIsDarkened)
{
    spot(QRectF(100, 100, 100, 80));
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->zValue(), 65436.0);
    const QImage image = render();
    EXPECT_TRUE(isGrey(image.pixel(20, 20))) << QColor(image.pixel(20, 20)).name().toStdString();
    EXPECT_TRUE(isGrey(image.pixel(380, 280)));
    EXPECT_EQ(QColor(image.pixel(150, 140)), QColor(Qt::white));
}

TEST_F(SpotlightTest, OverlappingAreasShareOneHoleAndOneMask)
{
    spot(QRectF(50, 50, 100, 100));
    spot(QRectF(120, 80, 100, 100));
    int masks = 0;
    for (QGraphicsItem* child : canvas.manage->childItems()) {
        masks += dynamic_cast<HighLightMaskItem*>(child) ? 1 : 0;
    }
    EXPECT_EQ(masks, 1);
    const QImage image = render();
    EXPECT_EQ(QColor(image.pixel(135, 115)), QColor(Qt::white)) << "the overlap";
    EXPECT_EQ(QColor(image.pixel(200, 160)), QColor(Qt::white));
    EXPECT_TRUE(isGrey(image.pixel(200, 60)));
}

TEST_F(SpotlightTest, DeletingTheLastAreaRemovesTheDarkeningAndItsValues)
{
    EditItemHighLight* item = spot(QRectF(100, 100, 100, 80));
    HighLightActions actions(canvas.manage);
    actions.configSetOpacity(30);
    EXPECT_EQ(mask()->typeParams()->opacity(), 30.0);
    ConfStorage::instance()->set(MarkHighLightConfig::instance().key("Opacity"), 70.0);

    item->deleteSelf();
    EXPECT_EQ(mask(), nullptr) << "at once, not after the deferred deletion";
    EXPECT_EQ(canvas.manage->getEditTypeParams(QStringLiteral("HighLight"), false), nullptr);
    EXPECT_EQ(QColor(render().pixel(20, 20)), QColor(Qt::white));

    spot(QRectF(10, 10, 50, 50));
    EXPECT_EQ(mask()->typeParams()->opacity(), 70.0) << "the next area starts from the tool default";
}

TEST_F(SpotlightTest, UndoingTheAddRemovesTheDarkening)
{
    spot(QRectF(100, 100, 100, 80));
    canvas.manage->unredo()->undo();
    EXPECT_EQ(mask(), nullptr);
    canvas.manage->unredo()->redo();
    ASSERT_NE(mask(), nullptr);
    EXPECT_TRUE(isGrey(render().pixel(20, 20)));
}

TEST_F(SpotlightTest, CtrlWheelChangesTheOutlineWithinItsRange)
{
    EditItemHighLight* item = spot(QRectF(100, 100, 100, 80));
    EXPECT_EQ(wheel(item, 120), 0) << "no outline: ignored";

    HighLightActions actions(canvas.manage);
    actions.configSetStroke(true);
    struct Case
    {
        double start;
        int delta;
        double expected;
    };
    const Case cases[] = {{50, 120, 50}, {1, -120, 1}, {12, 120, 13}, {12, -120, 11}};
    for (const Case& c : cases) {
        mask()->typeParams()->setParam(QStringLiteral("StrokeWidth"), c.start);
        EXPECT_EQ(wheel(item, c.delta), 1);
        EXPECT_EQ(mask()->typeParams()->strokeWidth(), c.expected) << c.start << " " << c.delta;
        EXPECT_EQ(MarkHighLightConfig::instance().strokeWidth, c.expected);
    }
}

TEST_F(SpotlightTest, SharedValuesTravelWithTheCanvas)
{
    spot(QRectF(100, 100, 100, 80));
    HighLightActions actions(canvas.manage);
    actions.configSetOpacity(40);
    actions.configSetStroke(true);
    const QByteArray saved = canvas.manage->saveToBytes();

    ConfStorage::instance()->set(MarkHighLightConfig::instance().key("Opacity"), 90.0);
    velmo::test::TestCanvas restored;
    ASSERT_TRUE(restored.manage->loadFromBytes(saved));
    HighLightMaskItem* loadedMask = HighLightMaskItem::find(restored.manage);
    ASSERT_NE(loadedMask, nullptr);
    EXPECT_EQ(loadedMask->typeParams()->opacity(), 40.0);
    EXPECT_TRUE(loadedMask->typeParams()->stroke());

    HighLightActions restoredActions(restored.manage);
    restoredActions.saveTypeParamsToConfig();
    EXPECT_EQ(MarkHighLightConfig::instance().opacity, 40.0) << "opening the options takes the canvas's values";
}

TEST_F(SpotlightTest, SharedValuesOfTheWrongTypeDoNotBreakTheDarkening)
{
    EditItemHighLightTypeParams params;
    struct Case
    {
        const char* key;
        QVariant value;
    };
    const Case cases[] = {
        {"Opacity", QStringLiteral("dark")},
        {"Opacity", 1e9},
        {"StrokeWidth", QStringLiteral("wide")},
        {"StrokeColor", 42},
        {"Stroke", QStringLiteral("yes")},
    };
    spot(QRectF(100, 100, 100, 80));
    for (const Case& c : cases) {
        mask()->typeParams()->setParam(QString::fromLatin1(c.key), c.value);
        render();
    }
    EXPECT_GE(mask()->typeParams()->opacity(), 0.0);
    EXPECT_LE(mask()->typeParams()->opacity(), 100.0);
    EXPECT_FALSE(mask()->typeParams()->strokeColor().isValid());
    EXPECT_EQ(params.opacity(), 70.0) << "absent keys read as the defaults";
    EXPECT_EQ(params.strokeWidth(), 12.0);
}

TEST_F(SpotlightTest, TheBarWheelStepsTheOpacity)
{
    HighLightActions actions(canvas.manage);
    struct Case
    {
        double start;
        int delta;
        double expected;
    };
    const Case cases[] = {{70, 120, 75}, {70, -120, 65}, {98, 120, 100}, {3, -120, 1}, {70, 0, 70}};
    for (const Case& c : cases) {
        ConfStorage::instance()->set(MarkHighLightConfig::instance().key("Opacity"), c.start);
        actions.onBarWheel(c.delta);
        EXPECT_EQ(MarkHighLightConfig::instance().opacity, c.expected) << c.start << " " << c.delta;
    }
}

TEST_F(SpotlightTest, AnUnknownShapeLeavesNoHole)
{
    ConfStorage::instance()->set(MarkHighLightConfig::instance().key("PathMode"), 9);
    EditItem* item = EditItemHighLight::create(QPointF(100, 100), canvas.manage);
    canvas.manage->setupNewItem(item);
    static_cast<EditItemHighLight*>(item)->simulateDragTo(QPointF(200, 200));
    EXPECT_TRUE(isGrey(render().pixel(150, 150)));
}

TEST_F(SpotlightTest, TheOutlinePanelShowsValuesQuietlyAndReportsTheUsersChanges)
{
    FloatPanelHighLightStroke panel(nullptr);
    QSignalSpy widths(&panel, &FloatPanelHighLightStroke::sigStrokeWidthChanged);
    QSignalSpy colours(&panel, &FloatPanelHighLightStroke::sigColorChanged);
    EXPECT_EQ(panel.strokeWidth(), 6) << "the tool default";

    panel.setStrokeWidth(17.8);
    panel.setColor(QColor(1, 2, 3));
    EXPECT_EQ(panel.strokeWidth(), 17);
    EXPECT_EQ(panel.sliderRow().valueLabel->text(), QStringLiteral("17"));
    EXPECT_EQ(panel.palette()->getMainColor(), QColor(1, 2, 3));
    EXPECT_EQ(widths.count(), 0);
    EXPECT_EQ(colours.count(), 0);

    panel.setStrokeWidth(500);
    EXPECT_EQ(panel.strokeWidth(), 50);
    panel.sliderRow().slider->setValue(9);
    ASSERT_EQ(widths.count(), 1);
    EXPECT_EQ(widths.first().first().toDouble(), 9.0);
}
