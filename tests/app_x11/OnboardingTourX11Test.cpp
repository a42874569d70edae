// The onboarding window of the real program on a first start, driven as a user drives it: its
// buttons and texts found through the program's accessibility tree (a test start answers
// velmoTest.widgets) and clicked with xdotool, the screenshot hotkey typed with xdotool, the ball
// window read with xwininfo and the autostart entry read from the test's home.
#include "ProgramWindows.h"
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

using velmo::test::ProgramWidgets;
using velmo::test::ShownWidget;

constexpr int kDeadlineMs = ProgramWidgets::kDeadlineMs;

// The first start of a fresh profile, with its onboarding window shown.
class Tour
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
        ASSERT_TRUE(shown().waitText(QStringLiteral("Lesson 1 of 11"))) << qPrintable(shown().lastText());
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                if (!shown().read()) {
                    return false;
                }
                for (const velmo::test::ShownWindow& w : shown().windows()) {
                    if (w.title == QLatin1String("Welcome to Velmo") && w.exposed) {
                        window = w.rect;
                        return true;
                    }
                }
                return false;
            },
            kDeadlineMs))
            << qPrintable(velmo.log());
        // Brought to the front on show.
        ASSERT_TRUE(shown().waitActiveWindow(QStringLiteral("JuxTutorial::OnboardingWindow")))
            << qPrintable(shown().lastTree());
    }

    ProgramWidgets& shown() { return velmo.widgets(); }

    // "Skip this step" or "Enter next step" until the lesson shows.
    void continueTo(int lesson)
    {
        for (int at = 2; at <= lesson; ++at) {
            ASSERT_TRUE(clickContinue()) << qPrintable(shown().lastText());
            ASSERT_TRUE(shown().waitText(QStringLiteral("Lesson %1 of 11").arg(at))) << qPrintable(shown().lastText());
        }
    }

    bool clickContinue()
    {
        return shown().click([](const ShownWidget& w) {
            return w.role == QLatin1String("Button") &&
                   (w.name == QLatin1String("Skip this step") || w.name == QLatin1String("Enter next step"));
        });
    }

    // The switch of a preference row, `on` or off.
    bool waitSwitch(const QString& title, bool on)
    {
        return shown()
            .waitFor([&](const ShownWidget& w) {
                return w.role == QLatin1String("CheckBox") && w.name == title && w.has("checked") == on;
            })
            .has_value();
    }

    // Whether the lesson's demonstration changes with the pointer off the window: only the
    // demonstration can change it then. A loop rests up to 1.2 s at its end, so grabs are taken
    // until one differs from the one before.
    bool playsOnItsOwn()
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        const std::optional<ShownWidget> demo = shown().waitFor([](const ShownWidget& w) {
            return w.objectName == QLatin1String("lessonAnimation") && ProgramWidgets::clickable(w);
        });
        if (!demo) {
            return false;
        }
        QImage previous = velmo::test::rootArea(demo->rect);
        if (previous.isNull()) {
            return false;
        }
        return QTest::qWaitFor(
            [&] {
                const QImage next = velmo::test::rootArea(demo->rect);
                const bool changed = next != previous;
                previous = next;
                return changed;
            },
            kDeadlineMs);
    }

    VelmoCopy velmo;
    QRect window; // the onboarding window on the screen
};

TEST(OnboardingTourProgram, TheFloatingBallSwitchRemovesTheBallAndBringsItBack)
{
    const QString title = QStringLiteral("Show the desktop floating ball");
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    ASSERT_NO_FATAL_FAILURE(tour.continueTo(7));
    ASSERT_TRUE(tour.waitSwitch(title, true)) << qPrintable(tour.shown().lastText());
    ASSERT_TRUE(QTest::qWaitFor([] { return appx11::ballWindow().has_value(); }, kDeadlineMs))
        << "a fresh profile shows the ball";

    // The row's title flips its switch.
    ASSERT_TRUE(tour.shown().clickNamed(title, QStringLiteral("StaticText")));
    EXPECT_TRUE(tour.waitSwitch(title, false));
    EXPECT_TRUE(QTest::qWaitFor([] { return !appx11::ballWindow().has_value(); }, kDeadlineMs)) << "off removes it";
    ASSERT_TRUE(tour.shown().clickNamed(title, QStringLiteral("StaticText")));
    EXPECT_TRUE(tour.waitSwitch(title, true));
    EXPECT_TRUE(QTest::qWaitFor([] { return appx11::ballWindow().has_value(); }, kDeadlineMs))
        << "on brings it back";
}

TEST(OnboardingTourProgram, TheLoginSwitchIsAppliedToTheAutostartEntry)
{
    const QString title = QStringLiteral("Start Velmo at login");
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
        ASSERT_TRUE(tour.waitSwitch(title, true)) << qPrintable(tour.shown().lastText());
        ASSERT_EQ(entries().size(), c.onBefore ? 1 : 0)
            << "nothing changes before the user leaves the lesson";
        if (c.turnOff) {
            ASSERT_TRUE(tour.shown().clickNamed(title, QStringLiteral("StaticText"))) << qPrintable(tour.shown().lastText());
            ASSERT_TRUE(tour.waitSwitch(title, false)) << qPrintable(tour.shown().lastText());
        }
        if (c.leave == Leave::Continue) {
            ASSERT_NO_FATAL_FAILURE(tour.continueTo(2));
        } else {
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        if (!c.entry) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return entries().isEmpty(); }, kDeadlineMs))
                << qPrintable(entries().join(' '));
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return entries().size() == 1; }, kDeadlineMs))
            << qPrintable(tour.velmo.log());
        QFile entry(autostart.filePath(entries().first()));
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString desktop = QString::fromUtf8(entry.readAll());
        EXPECT_TRUE(desktop.contains(QStringLiteral("\nExec=\"") + tour.velmo.programDir() +
                                     QStringLiteral("/Velmo\"")))
            << qPrintable(QString(desktop).replace(QLatin1Char('\n'), QLatin1Char('|')));
        EXPECT_TRUE(tour.shown().waitGone(title)) << "the row goes once saved on";
    }
}

TEST(OnboardingTourProgram, AScreenshotByTheHotkeyTicksTheScreenshotLesson)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    const std::optional<ShownWidget> task = tour.shown().waitNamed(QStringLiteral("Take a screenshot"));
    ASSERT_TRUE(task.has_value()) << qPrintable(tour.shown().lastText());
    EXPECT_EQ(task->description, QStringLiteral("To do"));
    EXPECT_TRUE(tour.shown().waitNamed(QStringLiteral("Skip this step"), QStringLiteral("Button")).has_value())
        << qPrintable(tour.shown().lastText());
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
        kDeadlineMs))
        << qPrintable(tour.velmo.log());
    // As the lesson teaches: a double-click copies the highlighted window and closes the overlay.
    const QPoint inside = tour.window.center();
    xdotool({QStringLiteral("mousemove"), QString::number(inside.x()), QString::number(inside.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
             QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    const bool closed = QTest::qWaitFor([&] { return !overlayShown(); }, kDeadlineMs);
    ASSERT_TRUE(closed) << qPrintable(tour.velmo.log().right(2000));

    // The task ticks when the tour is active again, and without a window manager nobody gives it
    // the focus back: the user clicks its title.
    EXPECT_TRUE(tour.shown().waitNamed(QStringLiteral("Enter next step"), QStringLiteral("Button")).has_value())
        << qPrintable(tour.shown().lastText());
    const std::optional<ShownWidget> titleBar = tour.shown().waitNamed(QStringLiteral("Window title bar"));
    ASSERT_TRUE(titleBar.has_value()) << qPrintable(tour.shown().lastText());
    ProgramWidgets::clickAt(titleBar->rect.topLeft() + QPoint(titleBar->rect.width() / 4, titleBar->rect.height() / 2));
    EXPECT_TRUE(tour.shown()
                    .waitFor([](const ShownWidget& w) {
                        return w.name == QLatin1String("Take a screenshot") &&
                               w.description == QLatin1String("Completed");
                    })
                    .has_value())
        << qPrintable(tour.shown().lastText());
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() != focusedTitle; }, kDeadlineMs))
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

// The step strip under the demonstration names the step playing: each of `steps` in its turn.
void expectStepsShown(Tour& tour, int lesson, const QStringList& steps)
{
    for (int i = 0; i < steps.size(); ++i) {
        const QString step = QStringLiteral("Step %1 of %2: %3").arg(i + 1).arg(steps.size()).arg(steps.at(i));
        EXPECT_TRUE(tour.shown()
                        .waitFor([&](const ShownWidget& w) {
                            return w.objectName == QLatin1String("animationProgress") && w.description == step;
                        })
                        .has_value())
            << "lesson " << lesson << " never shows " << qPrintable(step) << ": " << qPrintable(tour.shown().lastText());
    }
}

TEST(OnboardingTourProgram, SceneLessonsPlayInTheWindow)
{
    Tour tour;
    ASSERT_NO_FATAL_FAILURE(tour.start());
    // Shapes, Text recognition, Global mouse, Image translation, Table recognition, Trim recordings.
    int at = 1;
    for (int lesson : {4, 5, 6, 8, 10, 11}) {
        for (; at < lesson; ++at) {
            ASSERT_TRUE(tour.clickContinue()) << qPrintable(tour.shown().lastText());
            ASSERT_TRUE(tour.shown().waitText(QStringLiteral("Lesson %1 of 11").arg(at + 1)))
                << qPrintable(tour.shown().lastText());
        }
        if (lesson == 4) {
            // The shape lesson's strip names its steps.
            EXPECT_TRUE(tour.shown().waitText(QStringLiteral("Shape tool"))) << qPrintable(tour.shown().lastText());
            EXPECT_TRUE(tour.shown().waitText(QStringLiteral("Rectangle"))) << qPrintable(tour.shown().lastText());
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
            ASSERT_TRUE(tour.clickContinue()) << qPrintable(tour.shown().lastText());
            ASSERT_TRUE(tour.shown().waitText(QStringLiteral("Lesson %1 of 11").arg(at + 1)))
                << qPrintable(tour.shown().lastText());
        }
        expectStepsShown(tour, c.lesson, c.steps);
        if (c.lesson == 3) {
            // The prompt's key cap shows the pin hotkey of a fresh store once the panel is back.
            EXPECT_TRUE(tour.shown().waitNamed(QStringLiteral("Ctrl + 2")).has_value())
                << qPrintable(tour.shown().lastText());
        }
        EXPECT_TRUE(tour.playsOnItsOwn()) << "lesson " << c.lesson << " stands still";
    }
}

} // namespace OnboardingTourX11Test
