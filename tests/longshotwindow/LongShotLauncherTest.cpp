#include "longshot/LongShotLauncher.h"
#include "base/seams/CaptureWindowsSeam.h"
#include "longshot/LongShotWidget.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

QRect desktopRect()
{
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens()) {
        desktop |= screen->geometry();
    }
    return desktop;
}

class LongShotLaunch : public ::testing::Test
{
protected:
    void TearDown() override { delete LongShotLauncher::current(); }
};

} // namespace

TEST_F(LongShotLaunch, RectanglePartlyOffTheDesktopIsClippedToIt)
{
    const QRect desktop = desktopRect();
    ASSERT_TRUE(desktop.isValid());
    const QRect asked(desktop.right() - 99, desktop.top() + 10, 300, 200);
    ASSERT_TRUE(LongShotLauncher::open(asked, {{QStringLiteral("title"), QStringLiteral("Page")}}));
    LongShotWidget* window = LongShotLauncher::current();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->shotRect(), QRect(desktop.right() - 99, desktop.top() + 10, 100, 200));
    bool found = false;
    EXPECT_EQ(window->fileNameVariable(QStringLiteral("title"), &found), QStringLiteral("Page"));
    EXPECT_TRUE(found);
}

TEST_F(LongShotLaunch, OffTheDesktopOrTooSmallOpensNothing)
{
    const QRect desktop = desktopRect();
    EXPECT_FALSE(LongShotLauncher::open(QRect(desktop.right() + 10, 0, 300, 200), {}));
    EXPECT_FALSE(LongShotLauncher::open(QRect(10, 10, 4, 200), {}));
    EXPECT_EQ(LongShotLauncher::current(), nullptr);
}

TEST_F(LongShotLaunch, SecondOpenMovesTheOneWindow)
{
    ASSERT_TRUE(LongShotLauncher::open(QRect(10, 10, 200, 150), {}));
    LongShotWidget* first = LongShotLauncher::current();
    ASSERT_TRUE(LongShotLauncher::open(QRect(40, 30, 220, 160), {}));
    EXPECT_EQ(LongShotLauncher::current(), first);
    EXPECT_EQ(first->shotRect(), QRect(40, 30, 220, 160));
}

// Commands that must not run beside a long screenshot ask whether one is open.
TEST_F(LongShotLaunch, OpenWindowIsKnownUntilItIsGone)
{
    EXPECT_FALSE(CaptureWindowsSeam::current().isLongShotOpen());
    ASSERT_TRUE(LongShotLauncher::open(QRect(10, 10, 200, 150), {}));
    EXPECT_TRUE(CaptureWindowsSeam::current().isLongShotOpen());
    QPointer<LongShotWidget> window = LongShotLauncher::current();
    window->closeLongShot();
    EXPECT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); }, 5000));
    EXPECT_FALSE(CaptureWindowsSeam::current().isLongShotOpen());
}
