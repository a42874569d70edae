#include "utils/GeometryUtils.h"
#include "utils/JuxCursor.h"
#include "utils/JuxFocusUtils.h"
#include "utils/JuxGestureWarp.h"

#include "support/LogCapture.h"
#include "support/fakes/FakeForegroundInput.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QScreen>
#include <QTouchEvent>
#include <QWidget>
#include <gtest/gtest.h>

using velmo::platform::ForegroundFocus;
using velmo::test::FakeForegroundInput;
using velmo::test::ForegroundInputGuard;

TEST(Cursor, SizesAndHotspotsAtScaleOne)
{
    const struct
    {
        JuxCursor::CursorType type;
        QSize size;
        QPoint hotspot;
    } cases[] = {
        {JuxCursor::Cross, {23, 23}, {11, 11}},          {JuxCursor::RotateAngle0, {24, 24}, {12, 12}},
        {JuxCursor::RotateAngle45, {24, 24}, {12, 12}},  {JuxCursor::RotateAngle90, {24, 24}, {12, 12}},
        {JuxCursor::RotateAngle135, {24, 24}, {12, 12}}, {JuxCursor::RotateAngle180, {24, 24}, {12, 12}},
        {JuxCursor::RotateAngle225, {24, 24}, {12, 12}}, {JuxCursor::RotateAngle270, {24, 24}, {12, 12}},
        {JuxCursor::RotateAngle315, {24, 24}, {12, 12}}, {JuxCursor::RectRound, {24, 24}, {2, 2}},
        {JuxCursor::DragCopy, {32, 29}, {2, 6}},
    };
    for (const auto& c : cases) {
        const QCursor& cursor = JuxCursor::getJuxCursor(c.type, 1);
        EXPECT_EQ(cursor.pixmap().size(), c.size) << int(c.type);
        EXPECT_EQ(cursor.hotSpot(), c.hotspot) << int(c.type);
        // The artwork really loaded: something is drawn.
        const QImage image = cursor.pixmap().toImage();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) {
                drawn = qAlpha(image.pixel(x, y)) > 0;
            }
        }
        EXPECT_TRUE(drawn) << int(c.type);
    }
}

TEST(Cursor, CrossGrowsOddWithTheScale)
{
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::Cross, 1.5).pixmap().size(), QSize(35, 35));
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::Cross, 2).pixmap().size(), QSize(47, 47));
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::Cross, 2).hotSpot(), QPoint(23, 23));
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::RotateAngle90, 2).pixmap().size(), QSize(48, 48));

    const QImage cross = JuxCursor::getJuxCursor(JuxCursor::Cross, 1).pixmap().toImage();
    EXPECT_EQ(cross.pixelColor(11, 11), QColor(Qt::white)); // filled arms
    EXPECT_EQ(cross.pixelColor(11, 0), QColor(Qt::black));  // outlined tip
    EXPECT_EQ(cross.pixelColor(3, 3).alpha(), 0);           // clear between the arms
}

TEST(Cursor, CacheKeepsOneEntryPerType)
{
    QCursor& first = JuxCursor::getJuxCursor(JuxCursor::RectRound, 1);
    EXPECT_EQ(&JuxCursor::getJuxCursor(JuxCursor::RectRound, 1), &first);
    // Another type does not disturb the entry.
    JuxCursor::getJuxCursor(JuxCursor::DragCopy, 3);
    EXPECT_EQ(&JuxCursor::getJuxCursor(JuxCursor::RectRound, 1), &first);

    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::RectRound, 2).pixmap().size(), QSize(48, 48));
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::RectRound, 1).pixmap().size(), QSize(24, 24));

    // No scale: the scale of the screen under the mouse. Sizes, not addresses: an entry replaced
    // at another scale may come back at the address just freed.
    QScreen* screen = JuxScreenAt(QCursor::pos());
    const double screenScale = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::RectRound, 0).pixmap().size(),
              JuxCursor::getJuxCursor(JuxCursor::RectRound, screenScale).pixmap().size());
    QCursor& atScreenScale = JuxCursor::getJuxCursor(JuxCursor::RectRound, 0);
    EXPECT_EQ(&JuxCursor::getJuxCursor(JuxCursor::RectRound, 0), &atScreenScale);
    // An unknown type is the arrow.
    EXPECT_EQ(JuxCursor::getJuxCursor(JuxCursor::CursorType(42), 1).shape(), Qt::ArrowCursor);
}

TEST(FocusUtils, WhatCountsAsATextInput)
{
    const struct
    {
        bool hasForeground;
        bool caret;
        const char* focusClass;
        const char* foregroundClass;
        const char* program;
        bool expected;
    } cases[] = {
        {false, true, "Edit", "Edit", "", false}, // no foreground window
        {true, true, "", "Anything", "", true},   // a caret shows
        {true, false, "Edit", "Main", "", true},
        {true, false, "edit", "Main", "", true}, // case does not matter
        {true, false, "RichEdit20W", "Main", "", true},
        {true, false, "RICHEDIT50W", "Main", "", true},
        {true, false, "scintillaEdit", "Main", "", true},
        {true, false, "Chrome_RenderWidgetHostHWND", "Main", "", true},
        {true, false, "", "Chrome_WidgetWin_1", "", true}, // no focus window: the foreground's class
        {true, false, "Button", "Chrome_WidgetWin_1", "", false},
        {true, false, "Static", "Main", "", false},
        {true, false, "", "Qt5152QWindowIcon", "WeChat.exe", true},
        {true, false, "", "Qt5152QWindowIcon", "weixin.EXE", true},
        {true, false, "", "qt5152QWindowIcon", "WeChat.exe", false}, // class prefix is case-sensitive
        {true, false, "", "Qt5152QWindowIcon", "", false},           // program unknown
        {true, false, "", "Qt5152QWindowIcon", "velmo", false},
    };
    FakeForegroundInput fake;
    ForegroundInputGuard guard(&fake);
    for (const auto& c : cases) {
        fake.hasForeground = c.hasForeground;
        fake.state.caretShown = c.caret;
        fake.state.focusClassName = QString::fromUtf8(c.focusClass);
        fake.state.foregroundClassName = QString::fromUtf8(c.foregroundClass);
        fake.state.processFileName = QString::fromUtf8(c.program);
        EXPECT_EQ(JuxFocusUtils::hasSystemInputFocus(), c.expected)
            << c.focusClass << " / " << c.foregroundClass << " / " << c.program;
    }
}

TEST(FocusUtils, PasteSendsCtrlV)
{
    FakeForegroundInput fake;
    ForegroundInputGuard guard(&fake);
    JuxFocusUtils::pasteToFocusedInput();
    ASSERT_EQ(fake.sent.size(), 4);
    const int keys[] = {Qt::Key_Control, Qt::Key_V, Qt::Key_V, Qt::Key_Control};
    const bool downs[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fake.sent[i].key, keys[i]);
        EXPECT_EQ(fake.sent[i].down, downs[i]);
    }

    velmo::test::LogCapture log;
    fake.sendSucceeds = false;
    JuxFocusUtils::pasteToFocusedInput();
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxFocusUtils::pasteToFocusedInput]")));
}

namespace {

qint64 g_now = 0;

class GestureWidget : public QWidget, public JuxGestureWarp
{
public:
    using JuxGestureWarp::JuxGestureWarpObjectEvent;

    int pinches = 0;
    QList<QPointF> doubleTaps;

protected:
    bool JuxGestureWarpPinchTriggered(QPinchGesture*) override
    {
        ++pinches;
        return true;
    }
    bool JuxGestureWarpTwoPointDoubleTapTriggered(QPointF center) override
    {
        doubleTaps.append(center);
        return true;
    }
};

QTouchEvent::TouchPoint touchPoint(int id, QPointF pos, Qt::TouchPointState state)
{
    QTouchEvent::TouchPoint p(id);
    p.setPos(pos);
    p.setState(state);
    return p;
}

// Both fingers lifted: one release of a two-finger tap.
bool twoFingerRelease(GestureWidget& w, QPointF a, QPointF b)
{
    QTouchEvent event(QEvent::TouchEnd, nullptr, Qt::NoModifier, Qt::TouchPointReleased,
                      {touchPoint(0, a, Qt::TouchPointReleased), touchPoint(1, b, Qt::TouchPointReleased)});
    return w.JuxGestureWarpObjectEvent(&event);
}

bool pinch(GestureWidget& w)
{
    QPinchGesture gesture;
    QGestureEvent event({&gesture});
    return w.JuxGestureWarpObjectEvent(&event);
}

class GestureClock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_now = 1000000;
        JuxGestureWarp::setClockForTest([] { return g_now; });
    }
    void TearDown() override { JuxGestureWarp::setClockForTest(nullptr); }
};

} // namespace

TEST_F(GestureClock, TwoFingerDoubleTapWithinTheInterval)
{
    GestureWidget w;
    EXPECT_TRUE(twoFingerRelease(w, {10, 10}, {30, 50}));
    g_now += 150;
    EXPECT_TRUE(twoFingerRelease(w, {10, 10}, {30, 50}));
    ASSERT_EQ(w.doubleTaps.size(), 1);
    EXPECT_EQ(w.doubleTaps[0], QPointF(20, 30));

    GestureWidget slow;
    twoFingerRelease(slow, {0, 0}, {2, 2});
    g_now += 250;
    twoFingerRelease(slow, {0, 0}, {2, 2});
    EXPECT_TRUE(slow.doubleTaps.isEmpty());

    // One finger, or a touch still moving, is no tap.
    GestureWidget single;
    QTouchEvent one(QEvent::TouchEnd, nullptr, Qt::NoModifier, Qt::TouchPointReleased,
                    {touchPoint(0, {1, 1}, Qt::TouchPointReleased)});
    single.JuxGestureWarpObjectEvent(&one);
    g_now += 10;
    single.JuxGestureWarpObjectEvent(&one);
    EXPECT_TRUE(single.doubleTaps.isEmpty());
}

TEST_F(GestureClock, PinchRightAfterATapIsSwallowed)
{
    GestureWidget w;
    EXPECT_TRUE(pinch(w));
    EXPECT_EQ(w.pinches, 1);

    twoFingerRelease(w, {0, 0}, {4, 4});
    g_now += 50;
    EXPECT_TRUE(pinch(w));
    EXPECT_EQ(w.pinches, 1);
    g_now += 100;
    pinch(w);
    EXPECT_EQ(w.pinches, 2);

    QGestureEvent noPinch(QList<QGesture*>{});
    EXPECT_FALSE(w.JuxGestureWarpObjectEvent(&noPinch));
}

TEST_F(GestureClock, InitAndOtherEvents)
{
    GestureWidget w;
    w.JuxGestureWarpInit(&w);
    EXPECT_TRUE(w.testAttribute(Qt::WA_AcceptTouchEvents));
    QObject plain;
    w.JuxGestureWarpInit(&plain); // not a widget: nothing happens

    QTouchEvent begin(QEvent::TouchBegin, nullptr, Qt::NoModifier, Qt::TouchPointPressed,
                      {touchPoint(0, {1, 1}, Qt::TouchPointPressed)});
    EXPECT_TRUE(w.JuxGestureWarpObjectEvent(&begin));
    QEvent other(QEvent::MouseMove);
    EXPECT_FALSE(w.JuxGestureWarpObjectEvent(&other));
}
