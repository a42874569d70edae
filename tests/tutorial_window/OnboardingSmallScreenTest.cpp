// The tour on a 1024x600 screen at pixel ratios 1, 1.5 and 2: the window lies within the work
// area, and on every page its texts and controls show whole without scrolling, with no page wider
// than the window (a page that scrolls sideways). Where its pages do not fit the work area at the
// screen's ratio it takes a smaller one, down to 0.85 (1024x600 at ratio 1, also a 1920x1080
// screen at ratio 2); where they fit it keeps the screen's.
#include "TourFixture.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "support/WindowFit.h"
#include "tutorial/OnboardingWindow.h"
#include "widget2/PushButton.h"
#include "widget2/ScrollBar.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace OnboardingSmallScreenTest {

using namespace JuxTutorial;

struct ScreenCase
{
    const char* name;
    QSize screen;
    double dpi;
    bool keepsScreenRatio;          // else at most the screen's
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
    // The page's texts and controls show without scrolling: a page the viewport gave more height
    // than it shows cut its footer with no scroll bar.
    const auto* pages = window.findChild<QScrollArea*>();
    QWidget* page = pages ? pages->widget() : nullptr;
    if (!page) {
        return faults << QStringLiteral("no page");
    }
    const QRect shown = pages->viewport()->rect();
    // A page larger than the viewport shows the bar that scrolls it.
    for (const auto* bar : window.findChildren<JuxWidget2::ScrollBar*>()) {
        const bool across = bar->orientation() == Qt::Horizontal;
        const int beyond = across ? page->width() - shown.width() : page->height() - shown.height();
        if (beyond > 0 && !bar->isVisibleTo(&window)) {
            faults << QStringLiteral("the page runs %1 px past the viewport with no %2 scroll bar")
                          .arg(beyond)
                          .arg(across ? QStringLiteral("horizontal") : QStringLiteral("vertical"));
        }
    }
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool readable = (label && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(widget) ||
                              qobject_cast<JuxWidget2::PushButton*>(widget);
        const QRect rect(widget->mapTo(pages->viewport(), QPoint(0, 0)), widget->size());
        if (readable && widget->isVisibleTo(&window) && !shown.contains(rect)) {
            faults << QStringLiteral("%1 %2 '%3' at %4,%5 %6x%7 outside the shown %8x%9")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                               label ? label->text()
                                     : widget->accessibleName() + widget->property("text").toString())
                          .arg(rect.x())
                          .arg(rect.y())
                          .arg(rect.width())
                          .arg(rect.height())
                          .arg(shown.width())
                          .arg(shown.height());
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
    // As the program has them: every lesson with a shortcut shows its hint and key cap.
    for (const Feature feature : OnboardingWindow::lessons()) {
        shortcuts.insert(int(feature), QKeySequence(QStringLiteral("Ctrl+Shift+Q")));
    }
    OnboardingWindow window;
    window.showAndActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (c.keepsScreenRatio) {
        EXPECT_DOUBLE_EQ(window.PixelRatio(), c.dpi / 96);
    } else {
        EXPECT_LE(window.PixelRatio(), c.dpi / 96);
        EXPECT_GE(window.PixelRatio(), 0.85);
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
                         ::testing::Values(ScreenCase{"Small1x", {1024, 600}, 96, false},
                                           ScreenCase{"Small15x", {1024, 600}, 144, false},
                                           ScreenCase{"Small2x", {1024, 600}, 192, false},
                                           ScreenCase{"Large15x", {1920, 1080}, 144, true},
                                           ScreenCase{"Large2x", {1920, 1080}, 192, false},
                                           // The closing page wider than its window, lesson 8's
                                           // footer below it: German and Chinese.
                                           ScreenCase{"Small1xGerman", {1024, 600}, 96, false, "de-de"},
                                           ScreenCase{"Medium1xGerman", {1280, 800}, 96, true, "de-de"},
                                           ScreenCase{"Small1xChinese", {1024, 600}, 96, false, "zh-cn"},
                                           ScreenCase{"Large1xGerman", {1920, 1080}, 96, true, "de-de"},
                                           ScreenCase{"Large1xChinese", {1920, 1080}, 96, true, "zh-cn"},
                                           // The back button's width left out of the measured
                                           // footer: every lesson but the first scrolled.
                                           ScreenCase{"Huge2xGerman", {3840, 2160}, 192, true, "de-de"},
                                           ScreenCase{"Small2xGerman", {1024, 600}, 192, false, "de-de"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace OnboardingSmallScreenTest
