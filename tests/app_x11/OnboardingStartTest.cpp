// The program's first start with a fresh profile opens the tutorial's onboarding window, centred
// on the screen; a later start with the same profile does not.
#include "VelmoCopy.h"
#include "support/ChildProcess.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using appx11::VelmoCopy;
using velmo::test::runChild;

namespace {

const QString kTitle = QStringLiteral("Welcome to Velmo");

// The ids of shown windows with the title, as xdotool finds them.
QStringList windowsTitled(const QString& title)
{
    const auto found = runChild(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')},
                                QProcessEnvironment::systemEnvironment(), 10000);
    return found.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList waitForWindowsTitled(const QString& title, int timeoutMs)
{
    QStringList ids;
    (void)QTest::qWaitFor([&] { return !(ids = windowsTitled(title)).isEmpty(); }, timeoutMs); // empty when none came
    return ids;
}

TEST(VelmoProgram, TheFirstStartOpensTheOnboardingWindowCentred)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    const QStringList ids = waitForWindowsTitled(kTitle, 10000);
    ASSERT_EQ(ids.size(), 1) << qPrintable(velmo.log());

    const auto geometry =
        runChild(QStringLiteral("xdotool"),
                 {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), ids.first()},
                 QProcessEnvironment::systemEnvironment(), 10000);
    QHash<QString, int> values;
    for (const QString& line : geometry.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList pair = line.split(QLatin1Char('='));
        if (pair.size() == 2) {
            values[pair.at(0)] = pair.at(1).toInt();
        }
    }
    const QRect window(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
    const auto display = runChild(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")},
                                  QProcessEnvironment::systemEnvironment(), 10000);
    const QStringList size = display.out.simplified().split(QLatin1Char(' '));
    ASSERT_EQ(size.size(), 2) << qPrintable(display.out);
    const QRect screen(0, 0, size.at(0).toInt(), size.at(1).toInt());
    EXPECT_GE(window.width(), 924);
    EXPECT_TRUE(screen.contains(window)) << window.x() << "," << window.y();
    EXPECT_LE(std::abs(window.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(window.center().y() - screen.center().y()), 2);
    velmo.quitAndReadLog();

    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    // The first start shows it before its delayed start-up ends; an answer of the program comes
    // once the server has every window the program asked for.
    ASSERT_TRUE(velmo.widgets().read().has_value());
    for (const velmo::test::ShownWindow& w : velmo.widgets().windows()) {
        EXPECT_NE(w.className, QLatin1String("JuxTutorial::OnboardingWindow")) << "not on a later start";
    }
    EXPECT_TRUE(windowsTitled(kTitle).isEmpty()) << "not on a later start";
    velmo.quitAndReadLog();
}

} // namespace
