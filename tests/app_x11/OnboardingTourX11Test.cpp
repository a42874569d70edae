// The onboarding window of the real program on a first start, driven as a user drives it: words
// found on the screen with tesseract and clicked with xdotool, the screenshot hotkey typed with
// xdotool, the ball window read with xwininfo and the autostart entry read from the test's home.
#include "ProgramWindows.h"
#include "ScreenWords.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/X11WindowTools.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace OnboardingTourX11Test {

using appx11::VelmoCopy;
using appx11::xdotool;

// The first start of a fresh profile, with its onboarding window found on the screen.
class Tour : public appx11::ScreenWords
{
public:
    ~Tour() { velmo.quitAndReadLog(); }

    // "System.Run After Boot" on, with its entry, as an earlier install left them.
    void seedStartAtLogin()
    {
        const QString config = velmo.programDir() + QStringLiteral("/Config");
        QDir().mkpath(config);
        QFile conf(config + QStringLiteral("/VelmoConfig.json"));
        conf.open(QIODevice::WriteOnly);
        conf.write(
            QJsonDocument(QJsonObject{{QStringLiteral("System.Run After Boot"),
                                       QJsonObject{{QStringLiteral("t"), QDateTime::currentSecsSinceEpoch()},
                                                   {QStringLiteral("v"), true}}}})
                .toJson());
        const QString folder =
            velmo.env().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/autostart");
        QDir().mkpath(folder);
        QFile entry(folder + QStringLiteral("/Velmo.desktop"));
        entry.open(QIODevice::WriteOnly);
        entry.write("[Desktop Entry]\nType=Application\nName=Velmo\nExec=" + velmo.programDir().toUtf8() +
                    "/Velmo\n");
    }

    void start()
    {
        ASSERT_TRUE(velmo.ok());
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(velmo.waitRunning());
        window = appx11::waitWindowTitled(QStringLiteral("Welcome to Velmo"));
        ASSERT_FALSE(window.isEmpty()) << qPrintable(velmo.log());
        ASSERT_TRUE(waitText(QStringLiteral("Lesson 1 of 11")));
    }

    // "Skip this step" or "Enter next step" until the lesson shows.
    void continueTo(int lesson)
    {
        for (int at = 2; at <= lesson; ++at) {
            const QString position = QStringLiteral("Lesson %1 of 11").arg(at);
            ASSERT_TRUE(clickWord(QStringLiteral("step"))) << qPrintable(lastText);
            ASSERT_TRUE(waitText(position)) << qPrintable(lastText);
        }
    }

    // Whether two grabs of the window differ with the pointer moved off it, so that only the
    // demonstration can change the picture. A loop rests up to 1.2 s at its end, so pairs are
    // taken until one differs.
    bool playsOnItsOwn()
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        QTest::qWait(300);
        QImage previous = velmo::test::rootArea(place());
        if (previous.isNull()) {
            return false;
        }
        for (int pair = 0; pair < 6; ++pair) {
            QTest::qWait(500);
            const QImage next = velmo::test::rootArea(place());
            if (next != previous) {
                return true;
            }
            previous = next;
        }
        return false;
    }

    VelmoCopy velmo;
};

TEST(OnboardingTourProgram, TheFloatingBallSwitchRemovesTheBallAndBringsItBack)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    ASSERT_NO_FATAL_FAILURE(tour.continueTo(7));
    ASSERT_TRUE(tour.waitText(QStringLiteral("Show the desktop floating ball"))) << qPrintable(tour.lastText);
    ASSERT_TRUE(QTest::qWaitFor([] { return appx11::ballWindow().has_value(); }, 10000))
        << "a fresh profile shows the ball";

    ASSERT_TRUE(tour.clickWord(QStringLiteral("Show")));
    EXPECT_TRUE(QTest::qWaitFor([] { return !appx11::ballWindow().has_value(); }, 10000)) << "off removes it";
    ASSERT_TRUE(tour.clickWord(QStringLiteral("Show")));
    EXPECT_TRUE(QTest::qWaitFor([] { return appx11::ballWindow().has_value(); }, 10000))
        << "on brings it back";
}

TEST(OnboardingTourProgram, TheLoginSwitchIsAppliedToTheAutostartEntry)
{
    enum class Leave
    {
        Continue,
        Close
    };
    const struct
    {
        const char* name;
        bool onBefore; // an entry and the setting from an earlier install
        bool turnOff;
        Leave leave;
        bool entry;
    } cases[] = {
        {"kept on, moved on", false, false, Leave::Continue, true},
        {"turned off, moved on", false, true, Leave::Continue, false},
        {"on before, turned off, window closed", true, true, Leave::Close, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tour tour;
        const QDir autostart(tour.velmo.env().value(QStringLiteral("XDG_CONFIG_HOME")) +
                             QStringLiteral("/autostart"));
        const auto entries = [&]() {
            return autostart.entryList({QStringLiteral("*.desktop")}, QDir::Files);
        };
        if (c.onBefore) {
            tour.seedStartAtLogin();
        }
        ASSERT_NO_FATAL_FAILURE(tour.start());
        ASSERT_EQ(entries().size(), c.onBefore ? 1 : 0)
            << "nothing changes before the user leaves the lesson";
        if (c.turnOff) {
            ASSERT_TRUE(tour.clickWord(QStringLiteral("Start"))) << qPrintable(tour.lastText);
            QTest::qWait(300);
        }
        if (c.leave == Leave::Continue) {
            ASSERT_NO_FATAL_FAILURE(tour.continueTo(2));
        } else {
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        if (!c.entry) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return entries().isEmpty(); }, 5000))
                << qPrintable(entries().join(' '));
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return entries().size() == 1; }, 5000))
            << qPrintable(tour.velmo.log());
        QFile entry(autostart.filePath(entries().first()));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString desktop = QString::fromUtf8(entry.readAll());
        EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"") + tour.velmo.programDir() +
                                     QStringLiteral("/Velmo\"")))
            << qPrintable(QString(desktop).replace(QLatin1Char('\n'), QLatin1Char('|')));
        EXPECT_FALSE(tour.text().contains(QStringLiteral("Start Velmo at login")))
            << "the row goes once saved on";
    }
}

TEST(OnboardingTourProgram, AScreenshotByTheHotkeyTicksTheScreenshotLesson)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    EXPECT_TRUE(tour.waitText(QStringLiteral("Skip this step"))) << qPrintable(tour.lastText);
    const auto overlayShown = [&]() {
        for (const appx11::XWindow& w : appx11::viewableProgramWindows()) {
            if (w.geometry.contains(appx11::screenRect())) {
                return true;
            }
        }
        return false;
    };
    // The hotkey is registered shortly after start-up.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() {
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+1")});
            return QTest::qWaitFor(overlayShown, 1000);
        },
        15000))
        << qPrintable(tour.velmo.log());
    // As the lesson teaches: a double-click copies the highlighted window and closes the overlay.
    const QPoint inside = tour.place().center();
    xdotool({QStringLiteral("mousemove"), QString::number(inside.x()), QString::number(inside.y())});
    QTest::qWait(300);
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    const bool closed = QTest::qWaitFor([&] { return !overlayShown(); }, 10000);
    ASSERT_TRUE(closed) << qPrintable(tour.velmo.log().right(2000));

    // The button reads whole at once; the task card ticks when the tour is active again, and
    // without a window manager nobody gives it the focus back: the user clicks its title.
    const QRect footer(tour.place().x(), tour.place().bottom() - tour.place().height() / 8,
                       tour.place().width() / 2, tour.place().height() / 8);
    EXPECT_TRUE(tour.waitText(QStringLiteral("Enter next step"), footer, true)) << qPrintable(tour.lastText);
    const QPoint title = tour.place().topLeft() + QPoint(tour.place().width() / 4, 12);
    xdotool({QStringLiteral("mousemove"), QString::number(title.x()), QString::number(title.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(tour.waitText(QStringLiteral("Take a screenshot Completed"))) << qPrintable(tour.lastText);
    tour.velmo.quitAndReadLog();
    QSettings local(tour.velmo.programDir() + QStringLiteral("/LocalStorage.data"), QSettings::IniFormat);
    const QByteArray used = local.value(QStringLiteral("Tutorial/UsedFeatures")).toByteArray();
    ASSERT_FALSE(used.isEmpty());
    EXPECT_TRUE(used.at(0) & 1) << used.toHex().constData();
}

// A long shot taken during the long-screenshot lesson and ended is recorded as that lesson's task
// done, in the usage record the task card reads.
TEST(OnboardingTourProgram, ALongShotTicksTheLongScreenshotLesson)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    ASSERT_NO_FATAL_FAILURE(tour.continueTo(2));
    const QString focusedTitle = QStringLiteral("Welcome to Velmo");
    const auto focused = []() {
        return velmo::test::runChild(QStringLiteral("xdotool"),
                                     {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")})
            .out.trimmed();
    };
    // Beside the tour window, which stands in the middle of the screen.
    tour.velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.openLongScreenShot(40, 40, 300, 200)")});
    ASSERT_TRUE(tour.velmo.waitLog(QStringLiteral("[LongShotWidget::actionBarInit]")))
        << qPrintable(tour.velmo.log());
    // Escape closes the long shot once it has the keyboard.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() != focusedTitle; }, 10000))
        << "the tour keeps the focus";
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(tour.velmo.waitLog(QStringLiteral("[LongShotWidget::~LongShotWidget]")))
        << qPrintable(tour.velmo.log().right(3000));
    tour.velmo.quitAndReadLog();
    QSettings local(tour.velmo.programDir() + QStringLiteral("/LocalStorage.data"), QSettings::IniFormat);
    const QByteArray used = local.value(QStringLiteral("Tutorial/UsedFeatures")).toByteArray();
    ASSERT_FALSE(used.isEmpty());
    EXPECT_TRUE(used.at(0) & 2) << used.toHex().constData();
}

TEST(OnboardingTourProgram, SceneLessonsPlayInTheWindow)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    // Shapes, Text recognition, Global mouse, Image translation, Table recognition, Trim recordings.
    int at = 1;
    for (int lesson : {4, 5, 6, 8, 10, 11}) {
        for (; at < lesson; ++at) {
            ASSERT_TRUE(tour.clickWord(QStringLiteral("step"))) << qPrintable(tour.lastText);
            ASSERT_TRUE(tour.waitText(QStringLiteral("Lesson %1 of 11").arg(at + 1))) << qPrintable(tour.lastText);
        }
        if (lesson == 4) {
            // The shape lesson's strip names its steps.
            EXPECT_TRUE(tour.waitText(QStringLiteral("Shape tool"))) << qPrintable(tour.lastText);
            EXPECT_TRUE(tour.waitText(QStringLiteral("Rectangle"))) << qPrintable(tour.lastText);
        }
        EXPECT_TRUE(tour.playsOnItsOwn()) << "lesson " << lesson << " stands still";
    }
}

TEST(OnboardingTourProgram, FilmLessonsPlayWithTheirStepsAndThePinKey)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    const struct
    {
        int lesson;
        QStringList steps;
    } lessons[] = {
        {2, {"Long shot", "Scroll", "Copy", "Done"}},
        {3, {"Clipboard", "Pin", "Types", "Done"}},
        {7, {"Click to capture", "Capture", "Hover for tools", "Choose an action"}},
        {9, {"Click", "Shortcut", "On screen", "Done"}},
    };
    int at = 1;
    for (const auto& c : lessons) {
        for (; at < c.lesson; ++at) {
            ASSERT_TRUE(tour.clickWord(QStringLiteral("step"))) << qPrintable(tour.lastText);
            ASSERT_TRUE(tour.waitText(QStringLiteral("Lesson %1 of 11").arg(at + 1))) << qPrintable(tour.lastText);
        }
        for (const QString& step : c.steps) {
            EXPECT_TRUE(tour.waitText(step)) << "lesson " << c.lesson << ": " << qPrintable(tour.lastText);
        }
        if (c.lesson == 3) {
            // The prompt's key cap shows the pin hotkey of a fresh store once the panel is back.
            EXPECT_TRUE(tour.waitText(QStringLiteral("Ctrl + 2"))) << qPrintable(tour.lastText);
        }
        EXPECT_TRUE(tour.playsOnItsOwn()) << "lesson " << c.lesson << " stands still";
    }
}

} // namespace OnboardingTourX11Test
