// The tour on a 1024x600 screen at pixel ratios 1, 1.5 and 2: the window lies within the work
// area, and on every page its texts show whole, with no page wider than the window (a page that
// scrolls sideways). Where its pages do not fit the work area at the screen's ratio it takes a
// smaller one (also on a 1920x1080 screen at ratio 2); where they fit it keeps the screen's.
#include "TourFixture.h"
#include "support/ScreenDpi.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "support/WindowFit.h"
#include "tutorial/OnboardingWindow.h"
#include "widget2/PushButton.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace OnboardingSmallScreenTest {

using namespace JuxTutorial;

struct ScreenCase
{
    const char* name;
    QSize screen;
    double dpi;
    bool keepsScreenRatio; // else at most the screen's
    const char* language = nullptr; // the program's catalogue ("de-de"), English when null
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

class TourOnAScreen : public tourtest::TourFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

// What of a page a user cannot see without scrolling sideways, or cannot read whole.
QStringList faultsOf(OnboardingWindow& window)
{
    QStringList faults = velmo::test::cutTexts(&window) + velmo::test::widgetsBeyondTheirParent(&window);
    for (const velmo::test::FitFault& fault : velmo::test::windowFitFaults(&window)) {
        faults << fault.what;
    }
    for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
        if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0) {
            faults << area->objectName() + QStringLiteral(" scrolls sideways");
        }
    }
    return faults;
}

TEST_P(TourOnAScreen, EveryPageKeepsToTheWorkAreaWithItsTextsWhole)
{
    const ScreenCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    const velmo::test::ScopedScreenDpi dpi(c.dpi);
    const velmo::test::ScreenOverride screen(QRect(QPoint(0, 0), c.screen));
    QCursor::setPos(c.screen.width() / 2, c.screen.height() / 2);
    OnboardingWindow window;
    window.showAndActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (c.keepsScreenRatio) {
        EXPECT_DOUBLE_EQ(window.PixelRatio(), c.dpi / 96);
    } else {
        EXPECT_LE(window.PixelRatio(), c.dpi / 96);
        EXPECT_GE(window.PixelRatio(), 1.0);
    }
    for (int page = 0; page <= OnboardingWindow::lessons().size(); ++page) {
        SCOPED_TRACE(page);
        if (page > 0) {
            window.findChild<JuxWidget2::PushButton*>(QStringLiteral("lessonContinue"))->click();
        }
        QStringList faults;
        const bool whole = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                faults = faultsOf(window);
                return faults.isEmpty() && area.contains(window.frameGeometry());
            },
            3000);
        EXPECT_TRUE(whole) << "ratio " << window.PixelRatio() << ", window " << window.x() << ","
                           << window.y() << " " << window.width() << "x" << window.height() << " in "
                           << area.width() << "x" << area.height() << "\n  "
                           << qPrintable(faults.join(QStringLiteral("\n  ")));
    }
    EXPECT_TRUE(window.isClosingPageVisible());
}

INSTANTIATE_TEST_SUITE_P(Ratios, TourOnAScreen,
                         ::testing::Values(ScreenCase{"Small1x", {1024, 600}, 96, true},
                                           ScreenCase{"Small15x", {1024, 600}, 144, false},
                                           ScreenCase{"Small2x", {1024, 600}, 192, false},
                                           ScreenCase{"Large15x", {1920, 1080}, 144, true},
                                           ScreenCase{"Large2x", {1920, 1080}, 192, false},
                                           // The closing page wider than its window, lesson 8's
                                           // footer below it: German and Chinese.
                                           ScreenCase{"Small1xGerman", {1024, 600}, 96, true, "de-de"},
                                           ScreenCase{"Medium1xGerman", {1280, 800}, 96, true, "de-de"},
                                           ScreenCase{"Small1xChinese", {1024, 600}, 96, true, "zh-cn"},
                                           ScreenCase{"Small2xGerman", {1024, 600}, 192, false, "de-de"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace OnboardingSmallScreenTest
