// The onboarding window on a real X server with a window manager, with and without a compositor,
// in both themes at pixel ratios 1 and 2: what reaches the screen on several lessons and the
// closing page. With VELMO_TOUR_RENDER_DIR set each grab is also written there as PNG.
#include "style/PixelRatio.h"
#include "support/ScreenShows.h"
#include "support/StoreFolder.h"
#include "support/WindowManagerSession.h"
#include "support/X11Stacking.h"
#include "tutorial/FeatureUsageTracker.h"
#include "tutorial/OnboardingWindow.h"
#include "tutorial/TutorialHost.h"
#include "utils/JuxLocalStorage.h"
#include "widget2/PushButton.h"
#include "widget2/TaskCompletion.h"
#include "widget2/ThemeControl.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace JuxTutorial;

class TourOnScreen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        ASSERT_TRUE(dir.isValid());
        LocalStorage.init(dir.filePath(QStringLiteral("LocalStorage.data")));
        registerShortcutCheckfunc([](Feature feature) {
            return feature == Screenshot ? QKeySequence(QStringLiteral("Ctrl+Alt+A")) : QKeySequence();
        });
    }
    void TearDown() override
    {
        registerShortcutCheckfunc({});
        auto* control = JuxWidget2::ThemeControl::instance();
        control->setThemeMode(JuxWidget2::ThemeControl::Light);
        control->setUiScaleFactor(1.0);
    }

    // What the screen shows of the window once it shows the page as the window paints it now (a
    // page's reveal and pending paints come first).
    static QImage grab(QWidget* window)
    {
        EXPECT_TRUE(velmo::test::waitScreenShows(window)) << "the window never showed as it paints itself";
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static void keep(const QImage& image, const QString& name)
    {
        const QString target = qEnvironmentVariable("VELMO_TOUR_RENDER_DIR");
        if (!target.isEmpty()) {
            image.save(QDir(target).filePath(name + QStringLiteral(".png")));
        }
    }

    velmo::test::StoreFolder dir;
};

TEST_F(TourOnScreen, PagesShowOnTheThemesSurfaceInsideTheScreen)
{
    struct Page
    {
        const char* name;
        int continues; // from the previous page
    };
    const Page pages[] = {{"lesson01", 0}, {"lesson07", 6}, {"lesson11", 4}, {"closing", 1}};
    auto* control = JuxWidget2::ThemeControl::instance();
    const double screenRatio = getPixelRatio(QGuiApplication::primaryScreen());
    for (const bool composited : {false, true}) {
        velmo::test::CompositorSession compositor;
        if (composited) {
            QString error;
            ASSERT_TRUE(compositor.start(&error)) << error.toStdString();
        }
        for (const bool dark : {false, true}) {
            control->setThemeMode(dark ? JuxWidget2::ThemeControl::Dark : JuxWidget2::ThemeControl::Light);
            const QColor surface = dark ? QColor(0x18, 0x18, 0x1b) : QColor(0xff, 0xff, 0xff);
            for (const int ratio : {1, 2}) {
                control->setUiScaleFactor(ratio / screenRatio);
                const QString variant = QStringLiteral("%1-%2-%3")
                                            .arg(composited ? QStringLiteral("cm") : QStringLiteral("plain"),
                                                 dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                            .arg(ratio);
                SCOPED_TRACE(variant.toStdString());
                auto window = std::make_unique<OnboardingWindow>();
                window->showAndActivate();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
                const QRect area = window->screen()->availableGeometry();
                for (const Page& page : pages) {
                    for (int i = 0; i < page.continues; ++i) {
                        window->findChild<JuxWidget2::PushButton*>(QStringLiteral("lessonContinue"))->click();
                    }
                    const QImage shot = grab(window.get());
                    keep(shot, QString::fromLatin1(page.name) + QLatin1Char('-') + variant);
                    ASSERT_FALSE(shot.isNull());
                    EXPECT_TRUE(area.contains(window->frameGeometry())) << page.name;
                    // The page's left margin lies on the surface colour.
                    const QColor margin = shot.pixelColor(int(20 * ratio), shot.height() / 2);
                    EXPECT_EQ(margin.name(), surface.name()) << page.name;
                }
                EXPECT_TRUE(window->isClosingPageVisible());
            }
        }
    }
}

TEST_F(TourOnScreen, ShownWindowIsActivatedAndAGrabShowsTheHeading)
{
    OnboardingWindow window;
    window.showAndActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 3000));
    auto* heading = window.findChild<QLabel*>(QStringLiteral("lessonTitle"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), QStringLiteral("Take your first screenshot"));
    const QImage shot = grab(&window);
    const QRect area = heading->geometry().translated(heading->parentWidget()->mapTo(&window, QPoint()));
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            dark += qGray(shot.pixel(x, y)) < 96 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50) << "the heading's letters reach the screen";
}

TEST_F(TourOnScreen, AUseReportedWhileInactiveTicksOnceTheWindowIsActiveAgain)
{
    LocalStorage.remove(QStringLiteral("Tutorial/UsedFeatures"));
    FeatureUsageTracker::instance()->reload();
    OnboardingWindow window;
    window.showAndActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 3000));
    QWidget other;
    other.resize(200, 200);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 3000));

    FeatureUsageTracker::instance()->onFeatureUsed(Screenshot);
    auto* task = window.findChild<JuxWidget2::TaskCompletion*>(QStringLiteral("lessonTask"));
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->state(), JuxWidget2::TaskCompletion::State::Completed);
    // Longer than the whole transition (1,040 ms from none to done): a running one would have ended.
    QTest::qWait(1300);
    EXPECT_LT(task->visualPositionForTest(), 0.01) << "paused while another window is active";

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return task->visualPositionForTest() == 2.0; }, 10000))
        << "the mark completes once active: " << task->visualPositionForTest();
}

} // namespace
