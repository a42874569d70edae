// Every window, page and menu of the real program the check reaches (CheckedWindows), at a point
// of the grid of languages and screens, in the light and the dark theme: each shows its texts
// whole, stands inside its parent and the screen's work area, does not scroll sideways, and
// follows the desktop's colour scheme while open. A failing window is written to a PNG under
// build/test-pictures/window-check with what failed framed in red. `make test` runs two points;
// `make check-windows` runs the whole grid (12 points, 3 groups of windows each).
#include "CheckedWindows.h"
#include "WindowCheckRun.h"

#include "support/FakeAppearancePortal.h"
#include "support/PrivateBus.h"
#include "support/ReturningUser.h"
#include "support/WindowManagerSession.h"
#include "support/XvfbServer.h"

#include <QTemporaryFile>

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
    const QSize s = point.screen;
    velmo::test::XvfbServer server({QStringLiteral("-screen"), QStringLiteral("0"),
                                    QStringLiteral("%1x%2x24").arg(s.width()).arg(s.height())});
    ASSERT_TRUE(server.isRunning()) << qPrintable(server.error());
    qputenv("DISPLAY", server.display());
    QTemporaryFile resources;
    ASSERT_TRUE(resources.open());
    resources.write(QStringLiteral("Xft.dpi: %1\n").arg(point.dpi).toUtf8());
    resources.close();
    ASSERT_TRUE(server.runClient(QStringLiteral("xrdb"), {QStringLiteral("-merge"), resources.fileName()}));
    velmo::test::WindowManagerSession windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << qPrintable(windowManager.error());
    velmo::test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning()) << qPrintable(bus.error());
    velmo::test::FakeAppearancePortal portal(bus.address(), 2);
    ASSERT_TRUE(portal.isReady());

    appx11::VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    velmo.setEnv(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    velmo.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    velmo.setLanguage(QLatin1String(point.locale));
    velmo::test::seedReturningUser(velmo.programDir());
    // Follow the desktop's scheme, as a user who set it so.
    ASSERT_TRUE(velmo.storeSetting(QStringLiteral("Appearance.ThemeMode"), 2));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning()) << qPrintable(velmo.runLog().right(3000));

    windowcheck::WindowCheckRun run(velmo, point, [&portal](uint scheme) { return portal.set(scheme); });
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

// Xft.dpi 192 on the 4K screen: ratio 2, as a high-density screen has it.
#define WINDOW_CHECK_POINT(lang, locale, w, h, dpi)                                                          \
    GridPoint                                                                                                \
    {                                                                                                        \
#lang "_" #w "x" #h, locale, QSize(w, h), dpi                                                        \
    }

// What `make test` runs: the smallest screen in German, the largest at ratio 2 in Chinese.
INSTANTIATE_TEST_SUITE_P(
    Grid, WindowCheck,
    ::testing::Combine(::testing::Values(WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 1024, 600, 96),
                                         WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 3840, 2160, 192)),
                       kGroups),
    caseName);

// The rest of the grid: `make check-windows`.
INSTANTIATE_TEST_SUITE_P(
    DISABLED_WholeGrid, WindowCheck,
    ::testing::Combine(::testing::Values(WINDOW_CHECK_POINT(en, "en_US.UTF-8", 1024, 600, 96),
                                         WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 1024, 600, 96),
                                         WINDOW_CHECK_POINT(en, "en_US.UTF-8", 1280, 800, 96),
                                         WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 1280, 800, 96),
                                         WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 1280, 800, 96),
                                         WINDOW_CHECK_POINT(en, "en_US.UTF-8", 1920, 1080, 96),
                                         WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 1920, 1080, 96),
                                         WINDOW_CHECK_POINT(zh, "zh_CN.UTF-8", 1920, 1080, 96),
                                         WINDOW_CHECK_POINT(en, "en_US.UTF-8", 3840, 2160, 192),
                                         WINDOW_CHECK_POINT(de, "de_DE.UTF-8", 3840, 2160, 192)),
                       kGroups),
    caseName);

} // namespace
