// The progress bar on a shown progress page eases to a new value (cubic ease-out over 140 ms)
// instead of jumping; time is driven by the test.
#include "SharedState.h"
#include "draw/DrawContext.h"
#include "draw/PagePainter.h"
#include "draw/Surface.h"

#include <gtest/gtest.h>

using namespace juxui;

namespace {

double g_now = 0.0;
double testClock()
{
    return g_now;
}

class InstallerProgressEasing : public ::testing::Test
{
protected:
    void SetUp() override { AnimatedValue::setClock(testClock); }
    void TearDown() override { AnimatedValue::setClock(nullptr); }
};

// The right end of the accent bar on its middle row at scale 1, or 0 when none is drawn.
int barEnd(const SharedState& s)
{
    Surface surface;
    EXPECT_TRUE(surface.ensure(720, 480));
    {
        DrawContext context(surface.handle(), 1.0f);
        PagePainter(context, s, false).paintFrame();
    }
    cairo_surface_flush(surface.handle());
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.handle())
                                                        + 347 * cairo_image_surface_get_stride(surface.handle()));
    int end = 0;
    for (int x = 40; x < 680; ++x) {
        if ((row[x] & 0xFFFFFFu) == 0x3388FFu) {
            end = x + 1;
        }
    }
    return end;
}

} // namespace

TEST_F(InstallerProgressEasing, ValueEasesOutCubicallyAndARetargetStartsWhereItStands)
{
    SharedState s;
    ASSERT_TRUE(s.setProgress(50, 100, u"", true, 1000.0));
    struct Case
    {
        double at;
        float value;
    };
    // e = 1 - (1 - p)^3 of the way from 0 to 0.5.
    for (const Case& c : {Case {1000, 0.0f}, Case {1035, 0.5f * (1 - 0.421875f)}, Case {1070, 0.5f * 0.875f},
                          Case {1140, 0.5f}, Case {5000, 0.5f}}) {
        EXPECT_NEAR(s.progress.at(c.at), c.value, 1e-5) << c.at;
    }
    // The same values again leave the easing alone; a new status with the same fraction too.
    EXPECT_FALSE(s.setProgress(50, 100, u"", true, 1070.0));
    EXPECT_TRUE(s.setProgress(50, 100, u"copying", true, 1070.0));
    EXPECT_DOUBLE_EQ(s.progress.startTime, 1000.0);
    // Half-way a new value starts from what is shown then.
    ASSERT_TRUE(s.setProgress(100, 100, u"copying", true, 1070.0));
    EXPECT_NEAR(s.progress.at(1070), 0.4375f, 1e-5);
    EXPECT_NEAR(s.progress.at(1140), 0.4375f + 0.5625f * 0.875f, 1e-5);
    EXPECT_FLOAT_EQ(s.progress.at(1210), 1.0f);
    // Without easing (no progress page showing) the bar stands at the new value at once.
    ASSERT_TRUE(s.setProgress(10, 100, u"copying", false, 1100.0));
    EXPECT_FLOAT_EQ(s.progress.at(1100), 0.1f);
    EXPECT_FALSE(s.progress.pending());
}

TEST_F(InstallerProgressEasing, BarIsDrawnAtTheEasedValueOfTheFramesTime)
{
    SharedState& s = state();
    s.page = 2;
    s.dialog = 0;
    s.setProgress(0, 100, u"", false, 0.0);
    g_now = 1000.0;
    ASSERT_TRUE(s.setProgress(50, 100, u"", true, g_now));
    struct Case
    {
        double at;
        int end; // 40 + 640 x eased value
    };
    for (const Case& c : {Case {1000, 0}, Case {1070, 320}, Case {1140, 360}, Case {2000, 360}}) {
        g_now = c.at;
        const int end = barEnd(s);
        if (c.end == 0) {
            EXPECT_EQ(end, 0) << c.at;
        } else {
            EXPECT_NEAR(end, c.end, 1) << c.at;
        }
    }
    s.setProgress(0, 100, u"");
}
