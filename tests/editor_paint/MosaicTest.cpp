#include "PaintTestFixture.h"

#include "actionsbar/ActionsBar.h"
#include "base/seams/SmartEditSeam.h"
#include "editor/items/arrow/EditItemArrow.h"
#include "editor/items/mosaic/EditItemMosaicCustom.h"
#include "editor/items/mosaic/EditItemRectMosaic.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"
#include "editor/items/mosaic/MosaicActions.h"
#include "editor/items/mosaic/MosaicBrush.h"
#include "widget/JuxSlider.h"

#include <QWheelEvent>

#include <limits>

using velmo::test::PaintTestFixture;

namespace {

// Fills the whole mask area with green, as a stand-in for the inpainting library.
class FakeInpainter : public SmartEditSeam
{
public:
    QImage inpaintImage(const QImage& image, const QImage& mask, int mode) override
    {
        ++calls;
        lastMode = mode;
        lastMaskSize = mask.size();
        QImage out(image.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                if (qGray(mask.pixel(x, y)) > 0) {
                    out.setPixel(x, y, qRgb(0, 200, 0));
                }
            }
        }
        return out;
    }
    int calls = 0;
    int lastMode = -1;
    QSize lastMaskSize;
};

// An inpainting that gives no result, as the engines do when they fail.
class NoInpainter : public SmartEditSeam
{
public:
    QImage inpaintImage(const QImage&, const QImage&, int) override { return QImage(); }
};

class MosaicTest : public PaintTestFixture
{
protected:
    void TearDown() override
    {
        SmartEditSeam::install(nullptr);
        PaintTestFixture::TearDown();
    }
    static void setMode(int pathMode) { set(QStringLiteral("MarkBar.Mosaic.PathMode"), pathMode); }
    static void setMosaicMode(int mode) { set(QStringLiteral("MarkBar.Mosaic.MosaicMode"), mode); }

    EditItemRectMosaic* rectangle(const QRectF& rect)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Mosaic"))->createInRect(rect, canvas.manage);
        if (item) {
            canvas.manage->setupNewItem(item);
            item->asGraphicsItem()->clearFocus();
            now += 5000;
        }
        return dynamic_cast<EditItemRectMosaic*>(item);
    }
    EditItem* redLine()
    {
        return drag("Arrow", QPointF(20, 100), QPointF(380, 100));
    }
    static bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
};

TEST_F(MosaicTest, TheSourceIsReducedToOnePixelPerCell)
{
    redLine();
    struct Case
    {
        double strength;
        QSize cells;
    };
    for (const Case& c : {Case{5, QSize(20, 10)}, Case{30, QSize(3, 2)}, Case{1, QSize(100, 50)}}) {
        MosaicBrushRequest request;
        request.mode = MarkMosaicConfig::Mosaic;
        request.mosaicStrength = c.strength;
        request.rect = QRectF(50, 50, 100, 50);
        request.zValue = 1e6;
        const QBrush brush = buildMosaicBrush(request, canvas.scene);
        EXPECT_EQ(brush.textureImage().size(), c.cells) << c.strength;
        EXPECT_EQ(brush.transform().map(QPointF(1, 1)), QPointF(50 + c.strength, 50 + c.strength)) << c.strength;
    }
}

TEST_F(MosaicTest, NoEffectBelowTheLowestStrengthsOrOutsideACanvas)
{
    MosaicBrushRequest request;
    request.rect = QRectF(50, 50, 100, 50);
    request.zValue = 1e6;
    request.mode = MarkMosaicConfig::Mosaic;
    request.mosaicStrength = 0.5;
    EXPECT_EQ(buildMosaicBrush(request, canvas.scene).style(), Qt::NoBrush);
    request.mode = MarkMosaicConfig::Blur;
    request.blurStrength = 0;
    EXPECT_EQ(buildMosaicBrush(request, canvas.scene).style(), Qt::NoBrush);
    request.blurStrength = 10;
    QGraphicsScene plain;
    EXPECT_EQ(buildMosaicBrush(request, &plain).style(), Qt::NoBrush);
    request.mode = MarkMosaicConfig::SmartErase;
    EXPECT_EQ(buildMosaicBrush(request, canvas.scene).color(), QColor(255, 0, 0, 128));
}

TEST_F(MosaicTest, SavedStrengthsAreHeldToThePanelsBounds)
{
    struct Case
    {
        QVariant value;
        double mosaic;
        double blur;
    };
    const Case cases[] = {{1e9, 28, 50},
                          {std::numeric_limits<double>::quiet_NaN(), 0, 0},
                          {QStringLiteral("lots"), 0, 0},
                          {7.5, 7.5, 7.5},
                          {-3.0, -3, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(MosaicBrush::mosaicStrength(c.value), c.mosaic) << c.value.toString().toStdString();
        EXPECT_EQ(MosaicBrush::blurStrength(c.value), c.blur) << c.value.toString().toStdString();
    }
}

TEST_F(MosaicTest, ARectanglePixelatesWhatLiesBelowButNotWhatComesLater)
{
    redLine();
    setMode(MarkMosaicConfig::Rectangle);
    set(QStringLiteral("MarkBar.Mosaic.MosaicStrength"), 20.0);
    EditItemRectMosaic* mosaic = rectangle(QRectF(60, 60, 100, 80));
    ASSERT_NE(mosaic, nullptr);
    EXPECT_EQ(mosaic->getParam(QStringLiteral("PathMode")).toInt(), 2);
    drag("Arrow", QPointF(20, 120), QPointF(380, 120));

    const QImage image = exportImage();
    EXPECT_FALSE(isRed(image.pixel(110, 100))) << "the line below is pixelated";
    EXPECT_NE(image.pixel(110, 100), kLeft);
    EXPECT_TRUE(isRed(image.pixel(110, 120))) << "the later line stays sharp";
    EXPECT_TRUE(isRed(image.pixel(300, 100)));

    canvas.manage->unredo()->undo();
    canvas.manage->unredo()->undo();
    EXPECT_TRUE(isRed(exportImage().pixel(110, 100)));
    canvas.manage->unredo()->redo();
    EXPECT_FALSE(isRed(exportImage().pixel(110, 100)));
}

TEST_F(MosaicTest, AFreeStrokeBlursWhatLiesBelow)
{
    redLine();
    setMosaicMode(MarkMosaicConfig::Blur);
    set(QStringLiteral("MarkBar.Mosaic.BlurStrength"), 40.0);
    set(QStringLiteral("MarkBar.Mosaic.PenWidth"), 30.0);
    QVector<QPointF> points;
    for (double y = 40; y <= 200; y += 10) {
        points.append(QPointF(100, y));
    }
    EditItem* stroke = gesture("Mosaic", points);
    auto* mosaic = dynamic_cast<EditItemMosaicCustom*>(stroke);
    ASSERT_NE(mosaic, nullptr);
    EXPECT_EQ(mosaic->mosaicBrush().style(), Qt::TexturePattern);
    EXPECT_GT(mosaic->zValue(), 0);
    EXPECT_FALSE(mosaic->mosaicBrush().textureImage().isNull());
    const QImage image = exportImage();
    EXPECT_FALSE(isRed(image.pixel(100, 100))) << QColor(image.pixel(100, 100)).name().toStdString();
    EXPECT_TRUE(isRed(image.pixel(200, 100)));
}

TEST_F(MosaicTest, SavedMosaicsKeepTheirFormAndLook)
{
    redLine();
    QVector<QPointF> points;
    for (double y = 40; y <= 200; y += 10) {
        points.append(QPointF(300, y));
    }
    gesture("Mosaic", points);
    setMode(MarkMosaicConfig::Rectangle);
    rectangle(QRectF(60, 60, 100, 80));
    const QByteArray saved = canvas.manage->saveToBytes();
    const QImage before = exportImage();

    for (int mode : {int(MarkMosaicConfig::Stroke), int(MarkMosaicConfig::Rectangle)}) {
        setMode(mode);
        velmo::test::TestCanvas restored;
        addBackground(restored);
        ASSERT_TRUE(restored.manage->loadFromBytes(saved));
        int strokes = 0;
        int rects = 0;
        for (EditItem* item : restored.manage->editItems()) {
            strokes += dynamic_cast<EditItemMosaicCustom*>(item) ? 1 : 0;
            rects += dynamic_cast<EditItemRectMosaic*>(item) ? 1 : 0;
        }
        EXPECT_EQ(strokes, 1) << mode;
        EXPECT_EQ(rects, 1) << mode;
        EXPECT_EQ(savedMaps(restored.manage), savedMaps(canvas.manage)) << mode;
        EXPECT_EQ(differingPixels(exportImage(restored), before), 0) << mode;
    }
}

TEST_F(MosaicTest, SmartEraseInpaintsOnReleaseOrKeepsThePlaceholder)
{
    setMode(MarkMosaicConfig::Rectangle);
    setMosaicMode(MarkMosaicConfig::SmartErase);
    NoInpainter none;
    SmartEditSeam::install(&none);
    EditItemRectMosaic* unavailable = rectangle(QRectF(40, 40, 60, 60));
    ASSERT_NE(unavailable, nullptr);
    EXPECT_FALSE(unavailable->isErased());
    const QRgb placeholder = exportImage().pixel(70, 70);
    EXPECT_GT(qRed(placeholder), qRed(kLeft)) << "the red placeholder stays";

    FakeInpainter fake;
    SmartEditSeam::install(&fake);
    EditItemRectMosaic* erased = rectangle(QRectF(240, 40, 60, 60));
    EXPECT_TRUE(erased->isErased());
    EXPECT_GE(fake.calls, 1);
    EXPECT_EQ(fake.lastMode, 0);
    EXPECT_EQ(exportImage().pixel(270, 70), qRgb(0, 200, 0));
}

// The program's own inpainting: a rectangle over a plain area comes back in that area's colour.
TEST_F(MosaicTest, SmartEraseOfAPlainAreaGivesItsColour)
{
    setMode(MarkMosaicConfig::Rectangle);
    setMosaicMode(MarkMosaicConfig::SmartErase);
    EditItemRectMosaic* erased = rectangle(QRectF(40, 40, 60, 60));
    ASSERT_NE(erased, nullptr);
    EXPECT_TRUE(erased->isErased());
    const QImage image = exportImage();
    EXPECT_EQ(image.pixel(70, 70), kLeft);
    EXPECT_EQ(image.pixel(42, 98), kLeft);
}

TEST_F(MosaicTest, SwitchingARectangleToSmartEraseInpaintsAtOnce)
{
    FakeInpainter fake;
    SmartEditSeam::install(&fake);
    setMode(MarkMosaicConfig::Rectangle);
    EditItemRectMosaic* mosaic = rectangle(QRectF(40, 40, 60, 60));
    EXPECT_EQ(fake.calls, 0);
    setMosaicMode(MarkMosaicConfig::SmartErase);
    mosaic->initParams();
    EXPECT_EQ(fake.calls, 1);
    EXPECT_TRUE(mosaic->isErased());
}

TEST_F(MosaicTest, TheStrengthSliderFollowsTheMode)
{
    ActionsBar bar;
    MosaicActions actions(canvas.manage);
    actions.setActionsBar(&bar, 0);
    actions.refreshWidgets();
    JuxSlider* slider = actions.strengthSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 2);
    EXPECT_EQ(slider->maximum(), 28);
    EXPECT_EQ(slider->value(), 5.0);

    actions.modeBox()->setCurrentIndex(actions.modeBox()->findData(int(MarkMosaicConfig::Blur)));
    EXPECT_EQ(MarkMosaicConfig::instance().mosaicMode, int(MarkMosaicConfig::Blur));
    EXPECT_EQ(slider->minimum(), 3);
    EXPECT_EQ(slider->maximum(), 50);
    EXPECT_EQ(slider->value(), 10.0);

    actions.modeBox()->setCurrentIndex(actions.modeBox()->findData(int(MarkMosaicConfig::SmartErase)));
    EXPECT_TRUE(slider->isHidden());
}

TEST_F(MosaicTest, TheBarWheelStepsTheStrengthOfRectanglesOnly)
{
    ActionsBar bar;
    MosaicActions actions(canvas.manage);
    actions.setActionsBar(&bar, 0);
    actions.refreshWidgets();
    auto wheelUp = [&actions]() {
        QWheelEvent event(QPointF(), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        actions.onBarWheel(&event);
    };
    wheelUp();
    EXPECT_EQ(MarkMosaicConfig::instance().mosaicStrength, 5.0) << "the free stroke leaves it alone";

    actions.onPathModeSelected(MarkMosaicConfig::Rectangle);
    wheelUp();
    EXPECT_EQ(MarkMosaicConfig::instance().mosaicStrength, 6.0);
    set(QStringLiteral("MarkBar.Mosaic.MosaicStrength"), 28.0);
    actions.refreshWidgets();
    wheelUp();
    EXPECT_EQ(MarkMosaicConfig::instance().mosaicStrength, 28.0);
}

} // namespace
