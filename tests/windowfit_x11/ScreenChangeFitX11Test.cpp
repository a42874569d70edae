// A window that fitted itself to its screen when it opened fits again when that screen's mode and
// density change under it (xrandr on the test's own Xvfb, the density told as the platform does): it takes the ratio at which it fits
// the new work area, keeps its body inside it and shows every text whole; back on a large screen
// it takes the screen's ratio again.
#include "OcrTestSupport.h"
#include "TranslationTestSupport.h"

#include "ocr/OcrConfirmedDialog.h"
#include "support/WholeTexts.h"
#include "translation/JuxTranslateDialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace ScreenChangeFitX11Test {

struct Mode
{
    QSize size;
    double dpi;
};

struct ScreenChange
{
    const char* name;
    Mode from;
    Mode to;
};

void PrintTo(const ScreenChange& c, std::ostream* out)
{
    *out << c.name;
}

bool xrandr(const QStringList& args, QString* error)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("xrandr"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("xrandr %1: %2").arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(p.readAll()));
        return false;
    }
    return true;
}

// The server's one output at this size, and then its density as the platform tells a change of
// it (Qt reads the server's millimetres only once); true once the application's screen reports both.
bool setMode(const Mode& mode, QString* error)
{
    const QString name = QStringLiteral("%1x%2").arg(mode.size.width()).arg(mode.size.height());
    const int w = mode.size.width();
    const int h = mode.size.height();
    // A mode line of the size; Xvfb shows whatever timing it is given.
    const QStringList line = {QStringLiteral("--newmode"), name, QStringLiteral("60"), QString::number(w),
                              QString::number(w + 8), QString::number(w + 16), QString::number(w + 24),
                              QString::number(h), QString::number(h + 3), QString::number(h + 6),
                              QString::number(h + 9)};
    QString ignored;
    xrandr(line, &ignored); // there already from the server's start or an earlier change
    xrandr({QStringLiteral("--addmode"), QStringLiteral("screen"), name}, &ignored);
    if (!xrandr({QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"), name}, error)) {
        return false;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!QTest::qWaitFor([&] { return screen->geometry().size() == mode.size; }, 10000)) {
        *error = QStringLiteral("the screen stays %1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
        return false;
    }
    QWindowSystemInterface::handleScreenLogicalDotsPerInchChange(screen, mode.dpi, mode.dpi);
    QWindowSystemInterface::flushWindowSystemEvents();
    return std::abs(screen->logicalDotsPerInch() - mode.dpi) < 0.5;
}

// The window's ratio where it fits the screen at the screen's own, else below it and never below 1.
bool fitsRatio(double ratio, bool fitsAtScreenRatio)
{
    const double screenRatio = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96;
    if (fitsAtScreenRatio) {
        return std::abs(ratio - screenRatio) < 0.01;
    }
    return ratio >= 1.0 && ratio < screenRatio - 0.01;
}

class WindowOnChangingScreen : public ::testing::TestWithParam<ScreenChange>
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(setMode(GetParam().from, &error)) << error.toStdString();
        const QSize s = GetParam().from.size;
        QCursor::setPos(s.width() / 2, s.height() / 2);
    }

    // Waits until the window's body is inside the work area with every text whole at a ratio
    // that fits the screen; what it saw otherwise.
    static QString waitUntilFitted(QWidget& window, QWidget* body, const std::function<double()>& ratio,
                                   bool fitsAtScreenRatio)
    {
        QString seen;
        const bool fitted = QTest::qWaitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
                const QRect shown(body->mapToGlobal(QPoint()), body->size());
                const QStringList cut = velmo::test::cutTexts(&window) + velmo::test::widgetsBeyondTheirParent(&window);
                seen = QStringLiteral("ratio %1, body %2,%3 %4x%5 in %6x%7\n  %8")
                           .arg(ratio())
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(area.width())
                           .arg(area.height())
                           .arg(cut.join(QStringLiteral("\n  ")));
                return area.contains(shown) && cut.isEmpty() && fitsRatio(ratio(), fitsAtScreenRatio);
            },
            10000);
        return fitted ? QString() : seen;
    }

    OcrTestSupport::OcrLanguages languages;
    OcrTestSupport::OcrLocalStorage storage;
};

// Whether a window fits the mode at the screen's ratio: the small screen at ratio 2 is too small
// for either window.
bool fitsAtScreenRatio(const Mode& mode)
{
    return mode.dpi < 100 || mode.size.width() >= 1920;
}

TEST_P(WindowOnChangingScreen, TheRecognitionResultFitsTheNewScreen)
{
    const ScreenChange& c = GetParam();
    // A wide picture of a line of text, as a shot of a sentence gives.
    OcrConfirmedDialog dialog(
        OcrTestSupport::paramsWithResult(QSize(460, 130),
                                         QStringLiteral("Velmo reads this sentence from the screen 2026")),
        nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const auto ratio = [&] { return dialog.pixelRatio(); };
    QString seen = waitUntilFitted(dialog, dialog.container(), ratio, fitsAtScreenRatio(c.from));
    ASSERT_TRUE(seen.isEmpty()) << "before the change: " << seen.toStdString();

    QString error;
    ASSERT_TRUE(setMode(c.to, &error)) << error.toStdString();
    seen = waitUntilFitted(dialog, dialog.container(), ratio, fitsAtScreenRatio(c.to));
    EXPECT_TRUE(seen.isEmpty()) << "after the change: " << seen.toStdString();
}

TEST_P(WindowOnChangingScreen, TheTranslationWindowFitsTheNewScreen)
{
    const ScreenChange& c = GetParam();
    TranslationTestSupport::LoopbackService service;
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
    const auto ratio = [&] { return dialog.pixelRatio(); };
    QString seen = waitUntilFitted(dialog, dialog.container(), ratio, fitsAtScreenRatio(c.from));
    ASSERT_TRUE(seen.isEmpty()) << "before the change: " << seen.toStdString();

    QString error;
    ASSERT_TRUE(setMode(c.to, &error)) << error.toStdString();
    seen = waitUntilFitted(dialog, dialog.container(), ratio, fitsAtScreenRatio(c.to));
    EXPECT_TRUE(seen.isEmpty()) << "after the change: " << seen.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WindowOnChangingScreen,
    ::testing::Values(ScreenChange{"LargeToSmallHighDensity", {{1920, 1080}, 96}, {{1024, 600}, 192}},
                      ScreenChange{"SmallHighDensityToLarge", {{1024, 600}, 192}, {{1920, 1080}, 192}},
                      ScreenChange{"LargeDensityRises", {{1920, 1080}, 96}, {{1920, 1080}, 144}},
                      ScreenChange{"SmallerAtTheSameDensity", {{1920, 1080}, 96}, {{1024, 600}, 96}}),
    [](const ::testing::TestParamInfo<ScreenChange>& info) { return std::string(info.param.name); });

} // namespace ScreenChangeFitX11Test
