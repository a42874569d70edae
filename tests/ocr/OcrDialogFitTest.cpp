// The result dialog shows every text whole on small and large screens in the longer languages,
// its image beside the text and above it: the image panel's copy button and zoom value ran out of
// their boxes in German at 1024x600.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "style/JuxStyleTheme.h"
#include "support/OcrTextImage.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WindowFit.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace OcrDialogFitTest {

struct FitCase
{
    const char* name;
    QSize screen;
    const char* language;
    QSize image; // a flat one goes above the text, others beside it
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The screen, density and language of a case, kept while the dialog shows.
struct FitScene
{
    explicit FitScene(const FitCase& c)
        : catalogue(c.language), dpi(96), screen(QRect(QPoint(0, 0), c.screen))
    {
        QCursor::setPos(c.screen.width() / 2, c.screen.height() / 2);
    }
    const velmo::test::ScopedCatalogue catalogue;
    const velmo::test::ScopedScreenDpi dpi;
    const velmo::test::ScreenOverride screen;
};

class OcrDialogFit : public ::testing::TestWithParam<FitCase>
{
protected:
    // The program's application-wide sheet: its button font and padding are what the dialog's
    // buttons are measured under.
    void SetUp() override
    {
        JuxStyleTheme::instance()->loadMainQss();
        JuxStyleTheme::instance()->loadPendingMainQss();
        ASSERT_FALSE(qApp->styleSheet().isEmpty());
    }
    void TearDown() override { qApp->setStyleSheet(QString()); }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

TEST_P(OcrDialogFit, EveryTextShowsWhole)
{
    const FitScene scene(GetParam());
    ASSERT_TRUE(scene.catalogue.ok());
    OcrConfirmedDialog dialog(
        OcrTestSupport::paramsWithResult(GetParam().image, QStringLiteral("Escape closes the menu")),
        nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    const QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(&dialog);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
}

// As the program shows it: the loading page first, the result page once the words of the image
// are read; a window sized for two short lines left the image's tools too little room.
class OcrDialogFitRead : public OcrDialogFit
{
};

TEST_P(OcrDialogFitRead, EveryTextShowsWholeOnceTheTextIsRead)
{
    const FitScene scene(GetParam());
    ASSERT_TRUE(scene.catalogue.ok());
    OcrDialogParams params = OcrTestSupport::paramsToRecognise(QString());
    params.image =
        velmo::test::renderTextImage({QStringLiteral("Escape closes"), QStringLiteral("the menu")}, 24);
    OcrConfirmedDialog dialog(params, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isRecognizing(); }, 60000));
    QList<velmo::test::FitFault> faults;
    // The result page is laid out and the window sized for it a turn after it shows.
    (void)QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            faults = velmo::test::windowFitFaults(&dialog);
            return dialog.resultPage()->isVisible() && faults.isEmpty();
        },
        5000);
    EXPECT_TRUE(dialog.resultPage()->isVisible());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(Screens, OcrDialogFit,
                         ::testing::Values(FitCase{"SmallGermanBeside", {1024, 600}, "de-de", {300, 200}},
                                           FitCase{"SmallGermanAbove", {1024, 600}, "de-de", {600, 80}},
                                           FitCase{"SmallChineseBeside", {1024, 600}, "zh-cn", {300, 200}},
                                           FitCase{"SmallEnglishBeside", {1024, 600}, nullptr, {300, 200}},
                                           FitCase{"LargeGermanBeside", {1920, 1080}, "de-de", {300, 200}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, OcrDialogFitRead,
                         ::testing::Values(FitCase{"SmallGerman", {1024, 600}, "de-de", {}},
                                           FitCase{"SmallChinese", {1024, 600}, "zh-cn", {}},
                                           FitCase{"SmallEnglish", {1024, 600}, nullptr, {}},
                                           FitCase{"LargeGerman", {1920, 1080}, "de-de", {}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace OcrDialogFitTest
