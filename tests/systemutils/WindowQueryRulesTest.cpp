#include "systemutils/WindowQueryRules.h"
#include "systemutils/WheelMessage.h"

#include <gtest/gtest.h>

TEST(FullScreenProbes, InsetFromBothCorners)
{
    struct Case
    {
        QRect screen;
        QPoint first;
        QPoint second;
    };
    const Case cases[] = {
        {QRect(0, 0, 1920, 1080), QPoint(8, 8), QPoint(1911, 1071)},
        {QRect(1920, 0, 2560, 1440), QPoint(1928, 8), QPoint(4471, 1431)},
        {QRect(-1280, -200, 1280, 1024), QPoint(-1272, -192), QPoint(-9, 815)},
        {QRect(0, 0, 20, 12), QPoint(3, 3), QPoint(16, 8)},    // inset min(5, 3, 8)
        {QRect(10, 10, 3, 3), QPoint(10, 10), QPoint(12, 12)}, // inset 0
        {QRect(0, 0, 1, 1), QPoint(0, 0), QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        const auto probes = fullScreenProbePoints(c.screen);
        ASSERT_TRUE(probes.has_value()) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(probes->first, c.first);
        EXPECT_EQ(probes->second, c.second);
    }
}

TEST(FullScreenProbes, NullOrEmptyRectangleHasNone)
{
    EXPECT_FALSE(fullScreenProbePoints(QRect()).has_value());
    EXPECT_FALSE(fullScreenProbePoints(QRect(5, 5, 0, 10)).has_value());
    EXPECT_FALSE(fullScreenProbePoints(QRect(5, 5, 10, -3)).has_value());
}

TEST(ScrollWheelData, SignFollowsDirection)
{
    struct Case
    {
        bool vertical;
        bool downOrRight;
        int amount;
        int data;
    };
    const Case cases[] = {
        {true, false, 120, 120},   // up
        {true, true, 120, -120},   // down
        {false, true, 120, 120},   // right
        {false, false, 120, -120}, // left
        {true, true, -240, 240},   // a negative amount turns the direction round
        {true, false, 30, 30},     // raw units, nothing multiplies them
        {false, false, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scrollWheelData(c.vertical, c.downOrRight, c.amount), c.data)
            << c.vertical << c.downOrRight << c.amount;
    }
}

TEST(WheelMessagePacking, DeltaAndPointInSixteenBitWords)
{
    struct Case
    {
        QPoint pos;
        int steps;
        quint64 wParam;
        qint64 lParam;
        qint16 delta;
    };
    const Case cases[] = {
        {QPoint(100, 200), 1, 0x00780000, 0x00C80064, 120},
        {QPoint(0, 0), -1, 0xFF880000, 0, -120},
        {QPoint(-5, 10), 3, 0x01680000, 0x000AFFFB, 360},
        {QPoint(1, 1), 274, 0x80700000, 0x00010001, -32656}, // 32880 no longer fits: it wraps
        {QPoint(70000, 2), 0, 0, 0x00021170, 0},             // x keeps its low 16 bits
    };
    for (const Case& c : cases) {
        const WheelMessage m = WheelMessage::pack(c.pos, c.steps);
        EXPECT_EQ(m.wParam(), c.wParam) << c.steps;
        EXPECT_EQ(m.lParam(), c.lParam) << c.steps;
        EXPECT_EQ(m.delta(), c.delta) << c.steps;
    }
    EXPECT_EQ(WheelMessage::pack(QPoint(-5, 10), 1).point(), QPoint(-5, 10));
    EXPECT_EQ(WheelMessage::pack(QPoint(1920, -1080), 1).point(), QPoint(1920, -1080));
}
