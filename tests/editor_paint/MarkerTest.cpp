#include "PaintTestFixture.h"

#include "editor/items/marker/EditItemMarker.h"
#include "editor/items/marker/EditItemRectMarker.h"
#include "editor/items/marker/MarkMarkerConfig.h"
#include "editor/items/marker/MarkerActions.h"

#include <QLineF>

using velmo::test::PaintTestFixture;

namespace {

class MarkerTest : public PaintTestFixture
{
protected:
    static void setMode(int mode) { set(QStringLiteral("MarkBar.Marker.PathMode"), mode); }

    EditItemRectMarker* rectangle(const QRectF& rect)
    {
        EditItem* item = EditItemMeta::get(QStringLiteral("Marker"))->createInRect(rect, canvas.manage);
        if (item) {
            canvas.manage->setupNewItem(item);
            item->asGraphicsItem()->clearFocus();
            now += 5000;
        }
        return dynamic_cast<EditItemRectMarker*>(item);
    }
    static QRgb multiply(QRgb below, QColor tint)
    {
        return qRgb(qRed(below) * tint.red() / 255, qGreen(below) * tint.green() / 255,
                    qBlue(below) * tint.blue() / 255);
    }
    static bool near(QRgb a, QRgb b, int tolerance = 2)
    {
        return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
               qAbs(qBlue(a) - qBlue(b)) <= tolerance;
    }
};

TEST_F(MarkerTest, AStrokeMultipliesWhatLiesBelow)
{
    EditItemLine* line = drag("Marker", QPointF(40, 150), QPointF(360, 150));
    auto* marker = dynamic_cast<EditItemMarker*>(line);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->penParam().color(), QColor(255, 255, 0));
    EXPECT_EQ(marker->penParam().widthF(), 12.0);
    EXPECT_EQ(marker->blendMode(), 0);
    EXPECT_EQ(marker->points().size(), 2);

    const QImage image = exportImage();
    EXPECT_TRUE(near(image.pixel(100, 150), multiply(kLeft, Qt::yellow)));
    EXPECT_TRUE(near(image.pixel(300, 150), multiply(kRight, Qt::yellow)));
    EXPECT_EQ(image.pixel(100, 100), kLeft);

    canvas.manage->unredo()->undo();
    EXPECT_EQ(exportImage().pixel(100, 150), kLeft);
    canvas.manage->unredo()->redo();
    EXPECT_TRUE(near(exportImage().pixel(100, 150), multiply(kLeft, Qt::yellow)));
}

TEST_F(MarkerTest, TranslucentStrokesBlendAtHalfTheirAlpha)
{
    set(QStringLiteral("MarkBar.Marker.MarkerBlendMode"), int(MarkMarkerConfig::Translucent));
    drag("Marker", QPointF(40, 150), QPointF(360, 150));
    const double a = MarkMarkerConfig::kTranslucencyFactor;
    const QRgb expected = qRgb(qRound(qRed(kLeft) * (1 - a) + 255 * a), qRound(qGreen(kLeft) * (1 - a) + 255 * a),
                               qRound(qBlue(kLeft) * (1 - a)));
    EXPECT_TRUE(near(exportImage().pixel(100, 150), expected));
}

TEST_F(MarkerTest, RectangleModeMakesFilledRectanglesOnly)
{
    EXPECT_EQ(rectangle(QRectF(50, 50, 100, 50)), nullptr) << "stroke mode has no rectangles";
    setMode(MarkMarkerConfig::Rectangle);
    EditItemRectMarker* rect = rectangle(QRectF(50, 50, 100, 50));
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(rect->getParam(QStringLiteral("IsFilling")).toBool());
    EXPECT_EQ(rect->getParam(QStringLiteral("PathMode")).toInt(), 2);
    EXPECT_EQ(rect->getParam(QStringLiteral("RoundRadius")).toDouble(), 0.0);
    const QImage image = exportImage();
    EXPECT_TRUE(near(image.pixel(100, 75), multiply(kLeft, Qt::yellow)));
    EXPECT_EQ(image.pixel(100, 120), kLeft);
}

TEST_F(MarkerTest, ShiftSnapsOrFreesTheAngleByTheDefaultMode)
{
    struct Case
    {
        int defaultMode;
        Qt::KeyboardModifiers modifiers;
        bool snapped;
    };
    const Case cases[] = {{0, Qt::ShiftModifier, true}, {0, {}, false}, {1, Qt::ShiftModifier, false}, {1, {}, true}};
    for (const Case& c : cases) {
        GlobalSettings::instance().mark.highlighterDefaultMode = c.defaultMode;
        EditItemLine* line = drag("Marker", QPointF(100, 100), QPointF(200, 130), c.modifiers);
        const QVector<QPointF> pts = line->points();
        ASSERT_EQ(pts.size(), 2);
        const double angle = QLineF(pts.at(0), pts.at(1)).angle();
        const double offGrid = std::fmod(angle + 0.001, 45.0);
        EXPECT_EQ(offGrid < 0.01, c.snapped) << c.defaultMode << " angle " << angle;
    }
}

TEST_F(MarkerTest, CtrlWheelStepsTheRectangleOpacityToo)
{
    setMode(MarkMarkerConfig::Rectangle);
    EditItemRectMarker* rect = rectangle(QRectF(50, 50, 100, 50));
    EXPECT_FALSE(wheel(rect, 120)) << "already opaque";
    EXPECT_TRUE(wheel(rect, -120));
    EXPECT_EQ(rect->getParam(QStringLiteral("Pen")).value<QPen>().color().alpha(), qRound(0.95 * 255));
    EXPECT_EQ(MarkMarkerConfig::instance().color.alpha(), qRound(0.95 * 255));
}

// Saved markers used to take their class from the current path mode, so after a switch a
// stroke came back as a rectangle and a rectangle as a stroke.
TEST_F(MarkerTest, SavedMarkersKeepTheirFormAfterAModeSwitch)
{
    drag("Marker", QPointF(40, 150), QPointF(360, 150));
    setMode(MarkMarkerConfig::Rectangle);
    rectangle(QRectF(50, 200, 100, 50));
    const QByteArray saved = canvas.manage->saveToBytes();
    const QImage before = exportImage();

    for (int mode : {int(MarkMarkerConfig::Stroke), int(MarkMarkerConfig::Rectangle)}) {
        setMode(mode);
        velmo::test::TestCanvas restored;
        addBackground(restored);
        ASSERT_TRUE(restored.manage->loadFromBytes(saved));
        int strokes = 0;
        int rects = 0;
        for (EditItem* item : restored.manage->editItems()) {
            strokes += dynamic_cast<EditItemMarker*>(item) ? 1 : 0;
            rects += dynamic_cast<EditItemRectMarker*>(item) ? 1 : 0;
        }
        EXPECT_EQ(strokes, 1) << mode;
        EXPECT_EQ(rects, 1) << mode;
        EXPECT_EQ(savedMaps(restored.manage), savedMaps(canvas.manage)) << mode;
        EXPECT_EQ(differingPixels(exportImage(restored), before), 0) << mode;
    }
}

TEST_F(MarkerTest, ThePanelFollowsThePathMode)
{
    MarkerActions actions(canvas.manage);
    actions.onPathModeSelected(MarkMarkerConfig::Rectangle);
    EXPECT_EQ(MarkMarkerConfig::instance().pathMode, 2);
    EXPECT_EQ(actions.brushCursor().size(), -1) << "the standard cursor";
    actions.onPathModeSelected(MarkMarkerConfig::Stroke);
    EXPECT_EQ(actions.brushCursor().size(), 12.0);
    EXPECT_EQ(actions.brushCursor().color().alpha(), qRound(0.65 * 255));
}

} // namespace
