// The capture frame: the band's places and cursors, resizing and moving by the mouse.
#include "longshot/DynamicShotWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <ostream>

namespace {

// Capture rectangle (200, 150, 300 x 200) at pixel ratio 1: the band is 4 pixels, the window is
// (196, 146, 308 x 208), the rectangle lies at (4, 4) in it and its last column and row are 303
// and 203.
const QRect kShot(200, 150, 300, 200);

class CaptureFrame : public ::testing::Test
{
protected:
    void send(QEvent::Type type, QPoint global, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(global - frame.pos()), QPointF(global), button, buttons, modifiers);
        QApplication::sendEvent(&frame, &event);
    }
    // Hover at a point of the window, press, move by the steps (each from the press point), release.
    void drag(QPoint local, std::initializer_list<QPoint> offsets, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint start = frame.pos() + local;
        send(QEvent::MouseMove, start, Qt::NoButton, modifiers);
        send(QEvent::MouseButtonPress, start, Qt::LeftButton, modifiers);
        for (const QPoint& offset : offsets) {
            send(QEvent::MouseMove, start + offset, Qt::LeftButton, modifiers);
        }
        send(QEvent::MouseButtonRelease, start + *(std::end(offsets) - 1), Qt::NoButton, modifiers);
    }

    DynamicShotWidget frame{kShot};
};

struct HoverCase
{
    const char* name;
    QPoint local;
    bool ctrl;
    int hit;
    Qt::CursorShape cursor;
};

void PrintTo(const HoverCase& c, std::ostream* out)
{
    *out << c.name;
}

class CaptureFrameHover : public CaptureFrame, public ::testing::WithParamInterface<HoverCase>
{
};

TEST_P(CaptureFrameHover, ShowsTheCursorOfThePlace)
{
    const HoverCase c = GetParam();
    send(QEvent::MouseMove, frame.pos() + c.local, Qt::NoButton, c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_EQ(frame.hitArea(), c.hit);
    EXPECT_EQ(frame.cursor().shape(), c.cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CaptureFrameHover,
    ::testing::Values(HoverCase{"TopLeft", {1, 1}, false, 0x11, Qt::SizeFDiagCursor},
                      HoverCase{"Left", {1, 100}, false, 0x12, Qt::SizeHorCursor},
                      HoverCase{"BottomLeft", {1, 204}, false, 0x13, Qt::SizeBDiagCursor},
                      HoverCase{"Top", {100, 1}, false, 0x21, Qt::SizeVerCursor},
                      HoverCase{"Bottom", {100, 204}, false, 0x23, Qt::SizeVerCursor},
                      HoverCase{"TopRight", {304, 1}, false, 0x31, Qt::SizeBDiagCursor},
                      HoverCase{"Right", {304, 100}, false, 0x32, Qt::SizeHorCursor},
                      // Above the rectangle's last column is the top-right corner's place.
                      HoverCase{"AboveTheLastColumn", {303, 1}, false, 0x31, Qt::SizeBDiagCursor},
                      HoverCase{"BottomRight", {304, 204}, false, 0x33, Qt::SizeFDiagCursor},
                      HoverCase{"Inside", {100, 100}, false, 0, Qt::ArrowCursor},
                      HoverCase{"CtrlMoves", {1, 100}, true, DynamicShotWidget::kHitMove, Qt::ArrowCursor}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return std::string(info.param.name); });

TEST_F(CaptureFrame, DraggingAnEdgeResizesTheRectangle)
{
    drag({304, 100}, {{50, 0}});
    EXPECT_EQ(frame.shotRect(), QRect(200, 150, 350, 200));
    drag({100, 1}, {{0, -30}});
    EXPECT_EQ(frame.shotRect(), QRect(200, 120, 350, 230));
}

// The left edge dragged across the right one goes on as the right edge.
TEST_F(CaptureFrame, EdgeDraggedAcrossTheOppositeOneSwapsRoles)
{
    drag({1, 100}, {{400, 0}, {410, 0}});
    EXPECT_EQ(frame.shotRect(), QRect(508, 150, 94, 200));
}

// A step under the minimum is dropped without moving the reference point, so the frame does not
// creep and follows the pointer exactly once it is back past the limit.
TEST_F(CaptureFrame, MinimumSizeDoesNotCreep)
{
    drag({304, 100}, {{-290, 0}});
    EXPECT_EQ(frame.shotRect(), kShot);
    drag({304, 100}, {{-290, 0}, {-280, 0}});
    EXPECT_EQ(frame.shotRect(), QRect(200, 150, 20, 200));
}

TEST_F(CaptureFrame, CtrlDragMovesTheRectangle)
{
    const QPoint start = frame.pos() + QPoint(1, 1);
    send(QEvent::MouseMove, start, Qt::NoButton, Qt::ControlModifier);
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::ControlModifier);
    send(QEvent::MouseMove, start + QPoint(30, 20), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(frame.isMoving());
    EXPECT_EQ(frame.shotRect(), kShot.translated(30, 20));
    send(QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::NoButton, Qt::ControlModifier);
    EXPECT_FALSE(frame.isMoving());
}

TEST_F(CaptureFrame, LockedFrameStaysPut)
{
    frame.setFrameLocked(true);
    drag({304, 100}, {{50, 0}});
    drag({1, 1}, {{30, 30}}, Qt::ControlModifier);
    EXPECT_EQ(frame.shotRect(), kShot);
}

// Grabs read the screen: the shape leaves the rectangle uncovered unless the inner area is to
// take the mouse.
TEST_F(CaptureFrame, InnerAreaIsCoveredOnlyWhenItTakesTheMouse)
{
    const QPoint inside(150, 100);
    EXPECT_FALSE(frame.mask().contains(inside));
    EXPECT_TRUE(frame.mask().contains(QPoint(1, 1)));
    frame.setInteractionMode(1);
    EXPECT_TRUE(frame.mask().contains(inside));
    frame.setInteractionMode(2);
    EXPECT_FALSE(frame.mask().contains(inside));
}

TEST(CaptureFrameBand, IsFourPixelsTimesThePixelRatioCutToWholePixels)
{
    const struct
    {
        double ratio;
        int band;
    } cases[] = {{1.0, 4}, {1.25, 5}, {1.5, 6}, {1.75, 7}, {2.0, 8}, {2.4, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(DynamicShotWidget::bandWidthFor(c.ratio), c.band) << c.ratio;
    }
    DynamicShotWidget frame(kShot);
    EXPECT_EQ(frame.band(), 4);
    EXPECT_EQ(frame.geometry(), kShot.adjusted(-4, -4, 4, 4));
}

// A content widget lies over the capture rectangle wherever the rectangle goes, and shows.
TEST_F(CaptureFrame, ContentWidgetFollowsTheRectangle)
{
    QWidget content(&frame);
    frame.setContentWidget(&content);
    EXPECT_EQ(content.geometry(), QRect(4, 4, 300, 200));
    EXPECT_TRUE(frame.mask().contains(QPoint(150, 100)));
    drag({304, 100}, {{50, 0}});
    EXPECT_EQ(content.geometry(), QRect(4, 4, 350, 200));
    EXPECT_EQ(content.mapToGlobal(QPoint(0, 0)), frame.shotRect().topLeft());
}

} // namespace
