// The screenshot lesson in a real window under a window manager: it plays in real time, and what
// reaches the screen (the prompt card, the dimming) matches its frames.
#include "support/ScreenShows.h"
#include "support/WindowManagerSession.h"
#include "tutorial/lessons/CaptureRecognitionAnimation.h"
#include "tutorial/pieces/ShortcutPrompt.h"
#include "widget2/ThemeControl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class CaptureLessonX11 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { velmo::test::WindowManagerSession::shared(); }
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning());
        lesson.resize(lesson.sizeHint());
        lesson.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lesson));
    }
    // The lesson's window as the screen shows it, once it shows what the lesson paints now.
    QImage onScreen()
    {
        EXPECT_TRUE(velmo::test::waitScreenShows(&lesson)) << "the screen never showed the lesson";
        return lesson.screen()->grabWindow(lesson.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static bool near(QColor a, QColor b, int tolerance = 4)
    {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    }

    CaptureRecognitionAnimation lesson;
};

} // namespace

TEST_F(CaptureLessonX11, PlaysInRealTimeAndThePictureMoves)
{
    lesson.seek(1300);
    lesson.play();
    const QImage first = onScreen();
    const int before = lesson.currentTime();
    // Real time is what the lesson's clock follows: half a second of it passes.
    QTest::qWait(500);
    const QImage second = onScreen();
    EXPECT_GT(lesson.currentTime() - before, 300);
    EXPECT_NE(first, second);
    lesson.hide();
    const int held = lesson.currentTime();
    // Playing, the clock would have moved on by as much (a dozen of its frames).
    QTest::qWait(200);
    EXPECT_EQ(lesson.currentTime(), held);
    EXPECT_TRUE(lesson.isPlaying());
}

TEST_F(CaptureLessonX11, PromptCardAndDimmingReachTheScreen)
{
    const QColor background =
        JuxWidget2::ThemeControl::instance()->colorTheme(JuxWidget2::ThemeControl::Light).backgroundSecondary;
    const double r = lesson.height() / 396.0;
    const auto* prompt = lesson.findChild<ShortcutPrompt*>();
    ASSERT_NE(prompt, nullptr);
    const QPoint card(qRound(218 * r - prompt->contentSizeHint().width() / 2.0 + 4 * r),
                      qRound(334 * r + prompt->contentSizeHint().height() / 2.0));
    const QPoint corner(qRound(8 * r), qRound(388 * r));

    lesson.seek(4000); // the window alone
    const QImage alone = onScreen();
    lesson.seek(0); // the prompt over it
    const QImage prompted = onScreen();
    EXPECT_TRUE(near(alone.pixelColor(corner), background));
    EXPECT_FALSE(near(alone.pixelColor(card), prompted.pixelColor(card), 2));
    EXPECT_TRUE(near(prompted.pixelColor(card), QColor(Qt::white), 6));

    lesson.seek(3000); // capture mode dims the stage
    const QColor dimmed = onScreen().pixelColor(corner);
    const double keep = 1 - 120 / 255.0;
    EXPECT_TRUE(near(dimmed, QColor::fromRgbF(background.redF() * keep, background.greenF() * keep,
                                              background.blueF() * keep)))
        << dimmed.name().toStdString();
}
