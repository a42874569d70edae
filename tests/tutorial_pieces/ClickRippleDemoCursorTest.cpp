// The click ripple's ring over time and its tones, and the demo cursor's two images, hot spots and
// sizes.
#include "PieceTestSupport.h"
#include "tutorial/pieces/ClickRipple.h"
#include "tutorial/pieces/DemoCursor.h"

#include <gtest/gtest.h>

#include <limits>

using namespace piecetest;

namespace {

// A ripple at its hinted size with one frame set.
QImage rippleImage(double diameter, double opacity, ClickRipple::Tone tone = ClickRipple::Accent,
                   bool enabled = true)
{
    ClickRipple ripple;
    ripple.resize(ripple.sizeHint());
    ripple.setTone(tone);
    ripple.setFrame(diameter, opacity);
    ripple.setEnabled(enabled);
    return render(ripple);
}

QImage cursorImage(DemoCursor::Type type, double opacity = 1.0)
{
    DemoCursor cursor;
    cursor.resize(cursor.sizeHint());
    cursor.setType(type);
    cursor.setOpacity(opacity);
    return render(cursor);
}

} // namespace

TEST(ClickRippleTime, ElapsedGivesTheRingOfTheMoment)
{
    struct Case
    {
        double elapsed;
        double diameter;
        double opacity;
    };
    const Case cases[] = {
        {-1, 12, 0},
        {0, 12, 0.9},
        {160, 12 + 44 * (1 - (1 - 160 / 600.0) * (1 - 160 / 600.0) * (1 - 160 / 600.0)), 0.9},
        {300, 50.5, 0.9 * (1 - 140 / 440.0)},
        {599, 12 + 44 * (1 - (1 / 600.0) * (1 / 600.0) * (1 / 600.0)), 0.9 * (1 - 439 / 440.0)},
        {600, 12, 0},
        {5000, 12, 0},
        {std::numeric_limits<double>::quiet_NaN(), 12, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        ClickRipple ripple;
        ripple.setElapsed(c.elapsed);
        EXPECT_NEAR(ripple.diameter(), c.diameter, 1e-9);
        EXPECT_NEAR(ripple.opacity(), c.opacity, 1e-9);
    }
}

TEST(ClickRippleFrame, ClampsAndRepaintsOnlyOnAChange)
{
    ClickRipple ripple;
    ripple.resize(64, 64);
    ripple.show();
    PaintCounter counter(&ripple);
    struct Case
    {
        double diameter;
        double opacity;
        double storedDiameter;
        double storedOpacity;
        bool repaints;
    };
    const Case cases[] = {
        {100, 2, 64, 1, true}, {64, 1, 64, 1, false},    {80, 3, 64, 1, false},
        {-5, -1, 0, 0, true},  {20, 0.5, 20, 0.5, true}, {20, 0.5, 20, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.diameter).arg(c.opacity).toStdString());
        counter.settle();
        ripple.setFrame(c.diameter, c.opacity);
        EXPECT_EQ(ripple.diameter(), c.storedDiameter);
        EXPECT_EQ(ripple.opacity(), c.storedOpacity);
        EXPECT_EQ(counter.after() > 0, c.repaints);
    }
}

TEST(ClickRipplePaint, RingOuterEdgeHasTheDiameterInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double r = look.ratio;
        const QImage image = rippleImage(40, 1);
        ASSERT_EQ(image.size(), QSize(qRound(64 * r), qRound(64 * r)));
        const double c = 32 * r;
        EXPECT_COLOUR(at(image, c + 18.5 * r, c), kBlue); // on the 3-unit ring
        EXPECT_COLOUR(at(image, c - 18.5 * r, c), kBlue); // the left side too
        EXPECT_EQ(at(image, c, c).alpha(), 0);            // hollow
        EXPECT_EQ(at(image, c + 21 * r, c).alpha(), 0);   // outside the 40-unit ring
    }
}

TEST(ClickRipplePaint, TonesOpacityAndSmallRings)
{
    struct Case
    {
        const char* name;
        double diameter;
        double opacity;
        ClickRipple::Tone tone;
        bool enabled;
        bool dark;
        QColor expected; // on the ring; the danger tone reads the theme
    };
    const Case cases[] = {
        {"accent", 40, 1, ClickRipple::Accent, true, false, kBlue},
        {"accent in the dark", 40, 1, ClickRipple::Accent, true, true, kBlue},
        {"danger light", 40, 1, ClickRipple::Danger, true, false, QColor(0xff, 0x38, 0x3c)},
        {"danger dark", 40, 1, ClickRipple::Danger, true, true, QColor(0xdb, 0x3b, 0x3e)},
        {"half opacity", 40, 0.5, ClickRipple::Accent, true, false, withAlpha(kBlue, 0.5)},
        {"disabled", 40, 1, ClickRipple::Accent, false, false, withAlpha(kBlue, 0.45)},
        {"invisible", 40, 0, ClickRipple::Accent, true, false, QColor(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookScope scope({c.dark, 1.0});
        const QImage image = rippleImage(c.diameter, c.opacity, c.tone, c.enabled);
        EXPECT_COLOUR(at(image, 32 + 18.5, 32), c.expected);
    }
    // A ring of 3 units or less is not drawn at all.
    EXPECT_TRUE(isBlank(rippleImage(3, 1)));
    EXPECT_FALSE(isBlank(rippleImage(4, 1)));
}

TEST(DemoCursorGeometry, HotSpotsAndSizes)
{
    EXPECT_EQ(DemoCursor::hotSpot(DemoCursor::Pointer), QPointF(4.0, 2.8));
    EXPECT_EQ(DemoCursor::hotSpot(DemoCursor::Capture), QPointF(11.5, 11.5));
    EXPECT_EQ(DemoCursor::hotSpot(DemoCursor::Type(7)), QPointF(11.5, 11.5));
    for (const double r : {1.0, 1.25, 2.0}) {
        SCOPED_TRACE(r);
        LookScope scope({false, r});
        DemoCursor cursor;
        ClickRipple ripple;
        EXPECT_EQ(cursor.sizeHint(), QSize(qRound(23 * r), qRound(23 * r)));
        EXPECT_EQ(ripple.sizeHint(), QSize(qRound(64 * r), qRound(64 * r)));
    }
}

TEST(DemoCursorPaint, PointerTipAndCrosshairCentreInEveryLook)
{
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double r = look.ratio;
        const QImage pointer = cursorImage(DemoCursor::Pointer);
        EXPECT_COLOUR(at(pointer, 6 * r, 10 * r), QColor(Qt::white)); // inside the arrow
        EXPECT_EQ(at(pointer, 18 * r, 4 * r).alpha(), 0);             // beside it
        EXPECT_EQ(at(pointer, 2 * r, 18 * r).alpha(), 0);             // left of the shaft
        const QImage cross = cursorImage(DemoCursor::Capture);
        // The crosshair's light centre (its 2-pixel arms are stretched over the square).
        EXPECT_EQ(at(cross, 11.5 * r, 11.5 * r).alpha(), 255);
        EXPECT_GT(at(cross, 11.5 * r, 11.5 * r).red(), 150);
        EXPECT_EQ(at(cross, 2 * r, 2 * r).alpha(), 0); // its corners are empty
        EXPECT_NE(pointer, cross);
    }
}

TEST(DemoCursorPaint, OpacityTypeChangesAndRepaints)
{
    EXPECT_TRUE(isBlank(cursorImage(DemoCursor::Pointer, 0.0)));
    EXPECT_NEAR(at(cursorImage(DemoCursor::Pointer, 0.5), 6, 10).alphaF(), 0.5, 0.02);

    DemoCursor cursor;
    cursor.resize(cursor.sizeHint());
    cursor.setOpacity(1.0);
    cursor.show();
    const QImage crossFirst = render(cursor);
    // A type change must drop the cached image.
    cursor.setType(DemoCursor::Pointer);
    EXPECT_EQ(render(cursor), cursorImage(DemoCursor::Pointer));
    cursor.setType(DemoCursor::Capture);
    EXPECT_EQ(render(cursor), crossFirst);
    cursor.setEnabled(false);
    EXPECT_NEAR(at(render(cursor), 11.5, 11.5).alphaF(), 0.45, 0.02);

    PaintCounter counter(&cursor);
    struct Case
    {
        double opacity;
        double stored;
        bool repaints;
    };
    const Case cases[] = {
        {1.0, 1.0, false}, {7.0, 1.0, false}, {0.3, 0.3, true}, {-2, 0.0, true}, {0.0, 0.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        counter.settle();
        cursor.setOpacity(c.opacity);
        EXPECT_EQ(cursor.opacity(), c.stored);
        EXPECT_EQ(counter.after() > 0, c.repaints);
    }
}
