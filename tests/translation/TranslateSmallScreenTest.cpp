// The translation window on a 1024x600 screen at pixel ratios 1, 1.5 and 2, in English and German:
// its body keeps within the work area and every text shows whole; where the window does not fit
// at the screen's ratio it takes a smaller one, and so does the tip it shows. On a 1920x1080
// screen it keeps the screen's ratio.
#include "TranslationTestSupport.h"

#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "notification/JuxMsgBox.h"
#include "translation/JuxTranslateDialog.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace TranslateSmallScreenTest {

using TranslationTestSupport::LoopbackService;

struct ScreenCase
{
    const char* name;
    QSize screen;
    double dpi;
    const char* language;  // null: English
    bool keepsScreenRatio; // else at most the screen's
};

void PrintTo(const ScreenCase& c, std::ostream* out)
{
    *out << c.name;
}

// The case's screen, density and language, with the pointer at the screen's centre.
struct CaseScreen
{
    explicit CaseScreen(const ScreenCase& c)
        : dpi(c.dpi), screen(QRect(QPoint(0, 0), c.screen)), catalogue(c.language)
    {
        QCursor::setPos(c.screen.width() / 2, c.screen.height() / 2);
    }
    velmo::test::ScopedScreenDpi dpi;
    velmo::test::ScreenOverride screen;
    velmo::test::ScopedCatalogue catalogue;
};

class TranslateWindowOnScreen : public ::testing::TestWithParam<ScreenCase>
{
};

TEST_P(TranslateWindowOnScreen, KeepsToTheWorkAreaWithEveryTextWhole)
{
    const ScreenCase& c = GetParam();
    const CaseScreen on(c);
    ASSERT_TRUE(on.catalogue.ok());
    LoopbackService service;
    service.answerText([](const QString&) { return QStringLiteral("Guten Morgen, wie geht es dir heute?"); },
                       "en", "de");
    TranslateTextParams params;
    params.text = QStringLiteral("Good morning, how are you today?");
    params.targetLanguage = QStringLiteral("de");
    JuxTranslateDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(dialog));
    ASSERT_FALSE(TranslationTestSupport::showsError(dialog));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const double screenRatio = c.dpi / 96;
    if (c.keepsScreenRatio) {
        EXPECT_DOUBLE_EQ(dialog.pixelRatio(), screenRatio);
    } else {
        EXPECT_LE(dialog.pixelRatio(), screenRatio);
        EXPECT_GE(dialog.pixelRatio(), 1.0);
    }
    QStringList cut;
    QRect body;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The body, without the see-through shadow around it.
            body = QRect(dialog.container()->mapToGlobal(QPoint()), dialog.container()->size());
            cut = velmo::test::cutTexts(&dialog) + velmo::test::widgetsBeyondTheirParent(&dialog);
            return cut.isEmpty() && area.contains(body);
        },
        5000);
    EXPECT_TRUE(whole) << "ratio " << dialog.pixelRatio() << ", body " << body.x() << "," << body.y() << " "
                       << body.width() << "x" << body.height() << " in " << area.width() << "x"
                       << area.height() << "\n  " << qPrintable(cut.join(QStringLiteral("\n  ")));
}

// The tip told when the text was already in the target language: it speaks for the window and
// takes the window's ratio, also where that is below the screen's.
TEST_P(TranslateWindowOnScreen, TheFallbackTipTakesTheWindowsRatio)
{
    const ScreenCase& c = GetParam();
    const CaseScreen on(c);
    ASSERT_TRUE(on.catalogue.ok());
    LocalStorage.set(QStringLiteral("Translate.FallbackLanguageNoAsk"), false);
    LoopbackService service;
    service.answerText([](const QString&) { return QStringLiteral("Guten Morgen"); }, "en", "de");
    // The box runs its own loop: it is read and closed from a timer once it shows.
    double tipRatio = 0;
    QRect tipFrame;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        tipRatio = box->pixelRatio();
        tipFrame = box->frameGeometry();
        box->done(1);
    });
    answer.start(10);
    TranslateTextParams params;
    params.text = QStringLiteral("Good morning");
    params.targetLanguage = QStringLiteral("en-us");
    params.fallbackLanguage = QStringLiteral("de");
    JuxTranslateDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tipRatio > 0; }, 10000));
    EXPECT_DOUBLE_EQ(tipRatio, dialog.pixelRatio());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(tipFrame)) << tipFrame.x() << "," << tipFrame.y() << " " << tipFrame.width() << "x"
                                         << tipFrame.height() << " in " << area.width() << "x" << area.height();
}

INSTANTIATE_TEST_SUITE_P(Ratios, TranslateWindowOnScreen,
                         ::testing::Values(ScreenCase{"Small1x", {1024, 600}, 96, nullptr, true},
                                           ScreenCase{"Small15x", {1024, 600}, 144, nullptr, false},
                                           ScreenCase{"Small2x", {1024, 600}, 192, nullptr, false},
                                           ScreenCase{"SmallGerman15x", {1024, 600}, 144, "de-de", false},
                                           ScreenCase{"SmallGerman2x", {1024, 600}, 192, "de-de", false},
                                           ScreenCase{"Large2x", {1920, 1080}, 192, nullptr, true},
                                           ScreenCase{"LargeGerman2x", {1920, 1080}, 192, "de-de", true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace TranslateSmallScreenTest
