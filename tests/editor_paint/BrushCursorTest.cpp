#include "base/GlobalSettings.h"
#include "editor/BrushCursor.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

class BrushCursorTest : public ::testing::Test
{
protected:
    void SetUp() override { saved = GlobalSettings::instance().mark.pencilCursorType; }
    void TearDown() override { GlobalSettings::instance().mark.pencilCursorType = saved; }

    static QImage image(const BrushCursor& brush) { return brush.cursor().pixmap().toImage(); }

    int saved = 3;
};

TEST_F(BrushCursorTest, ThePixmapIsTheBrushWithRoomForTheTicks)
{
    struct Case
    {
        double size;
        int side;
    };
    for (const Case& c : {Case{10, 32}, Case{10.5, 33}, Case{0, 22}, Case{1e9, 534}}) {
        BrushCursor brush;
        brush.update(c.size, Qt::red);
        EXPECT_EQ(brush.cursor().pixmap().size(), QSize(c.side, c.side)) << c.size;
        EXPECT_EQ(brush.cursor().hotSpot(), QPoint(c.side / 2, c.side / 2)) << c.size;
    }
}

TEST_F(BrushCursorTest, TheSameSizeAndColourBuildOnce)
{
    BrushCursor brush;
    EXPECT_EQ(brush.cursor().shape(), Qt::ArrowCursor);
    brush.update(12, Qt::red);
    brush.update(12, Qt::red);
    EXPECT_EQ(brush.buildCount(), 1);
    brush.update(12, Qt::blue);
    brush.update(14, Qt::blue);
    EXPECT_EQ(brush.buildCount(), 3);

    // A standard cursor in between: the same brush is built again afterwards.
    brush.setPlainCursor(QCursor(Qt::CrossCursor));
    EXPECT_EQ(brush.size(), -1);
    brush.update(14, Qt::blue);
    EXPECT_EQ(brush.buildCount(), 4);
    EXPECT_EQ(brush.cursor().shape(), Qt::BitmapCursor);
}

TEST_F(BrushCursorTest, LightColoursGetADarkOutline)
{
    EXPECT_EQ(BrushCursor::outlineColor(Qt::yellow), QColor(255, 255, 255, 128)); // lightness 0.5
    EXPECT_EQ(BrushCursor::outlineColor(QColor(255, 255, 160)), QColor(30, 30, 30, 128));
    EXPECT_EQ(BrushCursor::outlineColor(Qt::darkBlue), QColor(255, 255, 255, 128));
}

TEST_F(BrushCursorTest, TheCursorTypeChoosesCircleAndTicks)
{
    struct Case
    {
        int type;
        bool circle;
        bool ticks;
    };
    for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{3, true, true}}) {
        GlobalSettings::instance().mark.pencilCursorType = c.type;
        BrushCursor brush;
        brush.update(20, Qt::blue);
        const QImage img = image(brush);
        const int mid = img.width() / 2;
        EXPECT_EQ(qAlpha(img.pixel(mid, mid)) > 200, c.circle) << c.type;
        EXPECT_EQ(qAlpha(img.pixel(mid, 2)) > 100, c.ticks) << c.type;
        EXPECT_EQ(qAlpha(img.pixel(2, mid)) > 100, c.ticks) << c.type;
    }
}

} // namespace
