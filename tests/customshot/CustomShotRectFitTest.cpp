// Keeping a custom rectangle on a screen: centre kept, shrunk with its ratio, never slid.
#include "screenshot/custom/CustomShotRectUtils.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

struct FitCase
{
    const char* what;
    QRect rect;
    QRect expected;
};

const QRect kScreen(0, 0, 1920, 1080);
// A second screen left of and above the primary one.
const QRect kLeftScreen(-1280, -200, 1280, 1024);

class CustomShotRectFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(CustomShotRectFit, KeepsTheCentreAndShrinksWithTheRatio)
{
    const FitCase& c = GetParam();
    const QRect fitted = CustomShotRectUtils::FitCustomShotRectToScreens(c.rect, {kScreen, kLeftScreen}, kScreen);
    EXPECT_EQ(fitted, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomShotRectFit,
    ::testing::Values(FitCase{"inside", QRect(100, 100, 500, 500), QRect(100, 100, 500, 500)},
                      FitCase{"over the right edge", QRect(1500, 100, 500, 500), QRect(1579, 179, 341, 341)},
                      FitCase{"centre on no screen", QRect(3000, 100, 500, 500), QRect(710, 290, 500, 500)},
                      FitCase{"larger than the screen, centred", QRect(-960, -540, 3840, 2160), QRect(0, 0, 1920, 1080)},
                      FitCase{"centre on a corner", QRect(0, 0, 3840, 2160), QRect(1919, 1079, 1, 1)},
                      FitCase{"invalid stays", QRect(10, 10, 0, 50), QRect(10, 10, 0, 50)},
                      // On the screen left of and above the primary, over its top edge; the
                      // negative centre (-641, -200) is kept exactly.
                      FitCase{"left of and above the primary", QRect(-841, -300, 400, 200), QRect(-642, -200, 2, 1)},
                      FitCase{"huge", QRect(-1000000000, -1000000000, 2000000000, 2000000000), QRect(0, 0, 2, 2)}));

TEST(CustomShotRectFitScreens, NegativeCentreIsKeptExactly)
{
    // QRect::center truncates towards zero; the placement corrects for it on the left screen.
    const QRect r(-1100, 500, 600, 400);
    const QRect fitted = CustomShotRectUtils::FitCustomShotRectToScreens(r, {kScreen, kLeftScreen}, kScreen);
    EXPECT_EQ(fitted.center(), r.center());
    EXPECT_TRUE(kLeftScreen.contains(fitted));
    EXPECT_NEAR(double(fitted.width()) / fitted.height(), 1.5, 0.02);
}

TEST(CustomShotRectFitScreens, NoScreenReturnsTheRectangleAndWarns)
{
    LogCapture log;
    const QRect r(5000, 5000, 10, 10);
    EXPECT_EQ(CustomShotRectUtils::FitCustomShotRectToScreens(r, {QRect()}, QRect()), r);
    EXPECT_TRUE(log.contains("[CustomShotRectUtils::FitCustomShotRectToScreens] No valid screen geometry"));
}

TEST(CustomShotRectFitScreens, MissingPrimaryFallsBackToTheFirstScreen)
{
    LogCapture log;
    const QRect fitted =
        CustomShotRectUtils::FitCustomShotRectToScreens(QRect(9000, 9000, 100, 100), {kLeftScreen, kScreen}, QRect());
    EXPECT_EQ(fitted.center(), kLeftScreen.center());
    EXPECT_TRUE(
        log.contains("[CustomShotRectUtils::FitCustomShotRectToScreens] Primary screen is unavailable"));
}

} // namespace
