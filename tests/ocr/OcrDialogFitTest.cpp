// The result dialog shows every text whole on small and large screens in the longer languages,
// its image beside the text and above it: the image panel's copy button and zoom value ran out of
// their boxes in German at 1024x600.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WindowFit.h"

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

class OcrDialogFit : public ::testing::TestWithParam<FitCase>
{
protected:
    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

TEST_P(OcrDialogFit, EveryTextShowsWhole)
{
    const FitCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    const velmo::test::ScopedScreenDpi dpi(96);
    const velmo::test::ScreenOverride screen(QRect(QPoint(0, 0), c.screen));
    QCursor::setPos(c.screen.width() / 2, c.screen.height() / 2);
    OcrConfirmedDialog dialog(OcrTestSupport::paramsWithResult(c.image, QStringLiteral("Escape closes the menu")),
                              nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50);
    const QList<velmo::test::FitFault> faults = velmo::test::windowFitFaults(&dialog);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(velmo::test::describeFaults(faults));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OcrDialogFit,
    ::testing::Values(FitCase{"SmallGermanBeside", {1024, 600}, "de-de", {300, 200}},
                      FitCase{"SmallGermanAbove", {1024, 600}, "de-de", {600, 80}},
                      FitCase{"SmallChineseBeside", {1024, 600}, "zh-cn", {300, 200}},
                      FitCase{"SmallEnglishBeside", {1024, 600}, nullptr, {300, 200}},
                      FitCase{"LargeGermanBeside", {1920, 1080}, "de-de", {300, 200}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace OcrDialogFitTest
