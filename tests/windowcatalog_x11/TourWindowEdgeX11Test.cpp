// The first-run tour window under openbox keeps its size when no button is held: a wheel notch
// or a click (press and release come before the window manager takes the pointer) at its right
// edge, then the pointer moving away, leave it as it was; the window manager's resize it asks for
// on a press ended with the release, whoever the release reached. A drag from the edge still resizes it, and only while the
// button is held.
#include "CatalogVelmo.h"
#include "CatalogX11Support.h"
#include "support/ChildProcess.h"
#include "support/WindowManagerSession.h"
#include "support/X11WindowTools.h"

#include <QTest>

#include <gtest/gtest.h>

namespace TourWindowEdgeX11Test {

using namespace catalogx11;
using velmo::test::CatalogSteps;

void xdotool(const QStringList& args)
{
    velmo::test::runChild(QStringLiteral("xdotool"), args);
}

class TourWindowEdge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(velmo::test::WindowManagerSession::shared().isRunning())
            << qPrintable(velmo::test::WindowManagerSession::shared().error());
        QString error;
        ASSERT_TRUE(mVelmo.start(&error)) << qPrintable(error);
        const std::optional<ShownWindow> tour = mSteps.waitWindow([](const ShownWindow& w) {
            return w.className == QLatin1String("JuxTutorial::OnboardingWindow");
        });
        ASSERT_TRUE(tour) << qPrintable(names(shownWindows(mSteps.widgets())));
        mTour = *tour;
        mPlace = still();
        ASSERT_TRUE(mPlace.isValid());
    }
    void TearDown() override
    {
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        tellWhatItSawOnFailure(&mVelmo);
    }

    // The window's place once it has stood still for a moment.
    QRect still()
    {
        return velmo::test::waitForStillPlace([this] { return framePlace(mTour); }, 500, 15000);
    }
    // The pointer from `at` up and along the edge, and away from it, as a hand moves on.
    void moveUpFrom(QPoint at)
    {
        for (int step = 1; step <= 6; ++step) {
            xdotool(
                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y() - step * 40)});
        }
        xdotool({QStringLiteral("mousemove"), QString::number(at.x() - 120), QString::number(at.y() - 240)});
        mSteps.settle();
    }

    // Whether the tour window's own cursor comes to be `shape`.
    bool waitCursor(Qt::CursorShape shape)
    {
        return mSteps
            .waitWindow([&](const ShownWindow& w) { return w.className == mTour.className && w.cursor == int(shape); })
            .has_value();
    }

    appx11::CatalogVelmo mVelmo{velmo::test::NeedFirstRun};
    CatalogSteps mSteps{mVelmo};
    ShownWindow mTour;
    QRect mPlace;
};

TEST_F(TourWindowEdge, AWheelNotchAtTheRightEdgeLeavesTheSize)
{
    const QPoint at(mPlace.right() - 8, mPlace.center().y());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("5")});
    mSteps.settle();
    moveUpFrom(at);
    EXPECT_EQ(rectText(still()), rectText(mPlace));
}

TEST_F(TourWindowEdge, AClickOnTheRightEdgeLeavesTheSize)
{
    const QPoint at(mPlace.right() - 1, mPlace.center().y());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    ASSERT_TRUE(waitCursor(Qt::SizeHorCursor)) << "the edge offers the resize";
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    // The press reached the window; its release reached the window too, or, where the window
    // manager took the pointer for the resize before the release came, the manager, which ended
    // the resize there. Either way nobody holds the pointer afterwards.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const bool answered = mSteps.widgets().read().has_value();
            const QEvent::Type seen = mSteps.widgets().pointerEvent();
            return answered && mSteps.widgets().pointerAt() == at &&
                   (seen == QEvent::MouseButtonPress || seen == QEvent::MouseButtonRelease) &&
                   velmo::test::pointerFree();
        },
        velmo::test::ProgramWidgets::kDeadlineMs))
        << "last pointer event " << int(mSteps.widgets().pointerEvent()) << " at "
        << qPrintable(QStringLiteral("%1,%2").arg(mSteps.widgets().pointerAt().x()).arg(mSteps.widgets().pointerAt().y()));
    moveUpFrom(at);
    EXPECT_EQ(rectText(still()), rectText(mPlace));
    // The window knows the resize is over, whoever took the release: inside it offers none.
    EXPECT_TRUE(waitCursor(Qt::ArrowCursor));
}

TEST_F(TourWindowEdge, ADragFromTheRightEdgeResizesUntilTheRelease)
{
    const QPoint at(mPlace.right() - 1, mPlace.center().y());
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    mSteps.settle();
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 8; ++step) {
        xdotool({QStringLiteral("mousemove"), QString::number(at.x() - step * 10), QString::number(at.y())});
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    const QRect resized = still();
    EXPECT_LT(resized.width(), mPlace.width()) << rectText(resized);
    EXPECT_EQ(resized.height(), mPlace.height()) << rectText(resized);
    moveUpFrom(QPoint(at.x() - 80, at.y()));
    EXPECT_EQ(rectText(still()), rectText(resized));
}

} // namespace TourWindowEdgeX11Test
