// The recognition result window on a 1024x600 screen at pixel ratios 1, 1.5 and 2, in English,
// German and Chinese: its body keeps within the work area, every text shows whole at the window's
// ratio and the picture keeps a pane in which it can be read; where the window does not fit at the
// screen's ratio it takes a smaller one. On a 1920x1080 screen it keeps the screen's ratio.
#include "OcrTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/WholeTexts.h"
#include "style/JuxStyleTheme.h"
#include "widget/JuxImageView.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace OcrSmallScreenTest {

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

// The texts drawn larger than the window's largest size (16 pt) at its ratio: a text left at the
// screen's ratio in a window that took a smaller one of its own.
QStringList oversizedTexts(const QWidget* window, double ratio)
{
    const int largest = JuxStyleTheme::ptToPx(16, ratio);
    QStringList found;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const bool text = (label && !label->text().isEmpty()) || (button && !button->text().isEmpty());
        const int px = QFontInfo(w->font()).pixelSize();
        if (text && w->isVisible() && px > largest) {
            found << QStringLiteral("%1 at %2 px, above %3").arg(w->objectName()).arg(px).arg(largest);
        }
    }
    return found;
}

class OcrWindowOnScreen : public ::testing::TestWithParam<ScreenCase>
{
protected:
    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

TEST_P(OcrWindowOnScreen, KeepsToTheWorkAreaWithThePictureAndEveryTextWhole)
{
    const ScreenCase& c = GetParam();
    const velmo::test::ScopedScreenDpi dpi(c.dpi);
    const velmo::test::ScreenOverride screen(QRect(QPoint(0, 0), c.screen));
    const velmo::test::ScopedCatalogue catalogue(c.language);
    ASSERT_TRUE(catalogue.ok());
    QCursor::setPos(c.screen.width() / 2, c.screen.height() / 2);
    // A wide picture of three lines, as a shot of a line of text gives: it goes above the text.
    OcrConfirmedDialog dialog(
        OcrTestSupport::paramsWithResult(QSize(460, 130),
                                         QStringLiteral("Velmo reads this sentence from the screen 2026")),
        nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (c.keepsScreenRatio) {
        EXPECT_DOUBLE_EQ(dialog.pixelRatio(), c.dpi / 96);
    } else {
        EXPECT_LE(dialog.pixelRatio(), c.dpi / 96);
        EXPECT_GE(dialog.pixelRatio(), 1.0);
    }
    QStringList cut;
    QRect body;
    int shownPercent = 0;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            body = QRect(dialog.container()->mapToGlobal(QPoint()), dialog.container()->size());
            cut = velmo::test::cutTexts(&dialog) + velmo::test::widgetsBeyondTheirParent(&dialog);
            shownPercent = dialog.zoomLabel()->text().remove(QLatin1Char('%')).toInt();
            // The picture is a shot of the screen, drawn at the screen's density: a text in it is
            // readable shown at 60 % of its size at ratio 1 (at 30 % at ratio 2).
            return dialog.resultPage()->isVisible() && cut.isEmpty() && area.contains(body) &&
                   shownPercent * c.dpi / 96 >= 60;
        },
        5000);
    EXPECT_TRUE(whole) << "ratio " << dialog.pixelRatio() << ", body " << body.x() << "," << body.y() << " "
                       << body.width() << "x" << body.height() << " in " << area.width() << "x"
                       << area.height() << ", picture at " << shownPercent << "%\n  "
                       << qPrintable(cut.join(QStringLiteral("\n  ")));
    const QStringList oversized = oversizedTexts(&dialog, dialog.pixelRatio());
    EXPECT_TRUE(oversized.isEmpty()) << "ratio " << dialog.pixelRatio() << "\n  "
                                     << qPrintable(oversized.join(QStringLiteral("\n  ")));
}

INSTANTIATE_TEST_SUITE_P(Ratios, OcrWindowOnScreen,
                         ::testing::Values(ScreenCase{"Small1x", {1024, 600}, 96, nullptr, true},
                                           ScreenCase{"Small15x", {1024, 600}, 144, nullptr, false},
                                           ScreenCase{"Small2x", {1024, 600}, 192, nullptr, false},
                                           ScreenCase{"SmallGerman15x", {1024, 600}, 144, "de-de", false},
                                           ScreenCase{"SmallGerman2x", {1024, 600}, 192, "de-de", false},
                                           ScreenCase{"SmallChinese15x", {1024, 600}, 144, "zh-cn", false},
                                           ScreenCase{"SmallChinese2x", {1024, 600}, 192, "zh-cn", false},
                                           ScreenCase{"Large15x", {1920, 1080}, 144, nullptr, true},
                                           ScreenCase{"LargeChinese15x", {1920, 1080}, 144, "zh-cn", true},
                                           ScreenCase{"LargeGerman2x", {1920, 1080}, 192, "de-de", true},
                                           ScreenCase{"Large2x", {1920, 1080}, 192, nullptr, true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace OcrSmallScreenTest
