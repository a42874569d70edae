// Every window, page and menu of the real program the check reaches (CheckedWindows), at a point
// of the grid of languages and screens, in the light and the dark theme: each shows its texts
// whole, stands inside its parent and the screen's work area, does not scroll sideways, and
// follows the desktop's colour scheme while open. A failing window is written to a PNG under
// build/test-pictures/window-check with what failed framed in red. `make test` runs two points;
// `make check-windows` runs the whole grid (12 points, 3 groups of windows each, and the tour).
#include "CheckedWindows.h"
#include "WindowCheckRun.h"

#include <gtest/gtest.h>

#include <iostream>
#include <tuple>

namespace {

using windowcheck::GridPoint;

// A point of the grid and the group of windows one entry opens there.
using CheckCase = std::tuple<GridPoint, const char*>;

class WindowCheck : public ::testing::TestWithParam<CheckCase>
{
};

std::string caseName(const ::testing::TestParamInfo<CheckCase>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
}

const auto kGroups = ::testing::Values("settings", "shots", "pins");

TEST_P(WindowCheck, EveryWindowShowsWholeInsideTheScreenAndFollowsTheTheme)
{
    const GridPoint& point = std::get<0>(GetParam());
    const QString group = QLatin1String(std::get<1>(GetParam()));
    windowcheck::CheckDesktop desktop(point);
    ASSERT_TRUE(desktop.error().isEmpty()) << qPrintable(desktop.error());
    appx11::VelmoCopy velmo;
    // The tour shows on a first start; the floating ball it also shows is looked at elsewhere.
    const bool tour = group == QLatin1String("tour");
    ASSERT_TRUE(desktop.prepare(velmo, !tour));
    ASSERT_TRUE(!tour || velmo.storeSetting(QStringLiteral("System.DesktopToolBar"), 2));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << qPrintable(velmo.runLog().right(3000));

    windowcheck::WindowCheckRun run(velmo, point,
                                    [&desktop](uint scheme) { return desktop.setScheme(scheme); });
    const QStringList only = qEnvironmentVariable("VELMO_CHECK_WINDOWS_ONLY").split(',', Qt::SkipEmptyParts);
    for (const windowcheck::CheckedWindow& window : windowcheck::checkedWindows()) {
        if (group == QLatin1String(window.group) &&
            (only.isEmpty() || only.contains(QLatin1String(window.name)))) {
            window.visit(run);
        }
    }
    velmo.quitAndReadLog();
    std::cout << point.name << ": " << run.looks(QStringLiteral("window")) << " windows, "
              << run.looks(QStringLiteral("page")) << " pages, " << run.looks(QStringLiteral("menu"))
              << " menus looked at, " << run.windowClasses().size() << " kinds of window shown" << std::endl;
    EXPECT_GT(run.looks(QStringLiteral("window")) + run.looks(QStringLiteral("page")), 0);
    EXPECT_TRUE(run.faults().isEmpty()) << run.faults().size() << " faults (pictures in "
                                        << qPrintable(windowcheck::picturesFolder()) << "):\n"
                                        << qPrintable(run.faults().join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Grid, WindowCheck,
                         ::testing::Combine(::testing::ValuesIn(windowcheck::testedPoints()), kGroups),
                         caseName);

// The rest of the grid: `make check-windows`.
INSTANTIATE_TEST_SUITE_P(DISABLED_WholeGrid, WindowCheck,
                         ::testing::Combine(::testing::ValuesIn(windowcheck::otherPoints()), kGroups),
                         caseName);

// The first start's tour, every page: in `make test` on the smallest screen in each language, the
// other screens in `make check-windows`.
std::vector<GridPoint> gridPoints(bool smallest)
{
    std::vector<GridPoint> points;
    for (const auto& list : {windowcheck::testedPoints(), windowcheck::otherPoints()}) {
        for (const GridPoint& point : list) {
            if ((point.screen == QSize(1024, 600)) == smallest) {
                points.push_back(point);
            }
        }
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(Tour, WindowCheck,
                         ::testing::Combine(::testing::ValuesIn(gridPoints(true)), ::testing::Values("tour")),
                         caseName);
INSTANTIATE_TEST_SUITE_P(DISABLED_WholeTourGrid, WindowCheck,
                         ::testing::Combine(::testing::ValuesIn(gridPoints(false)),
                                            ::testing::Values("tour")),
                         caseName);

} // namespace
