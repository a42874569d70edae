// The overlay made ahead: at a start it leaves out the memory the screens' pictures are read into
// (the idle program would keep it), after a shot it makes that memory ready for the next one.
#include "OverlayTestSupport.h"

#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotWindow.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

using namespace velmo::test;

namespace {

const QString kSpareReady =
    QStringLiteral("[ScreenShotLauncher::buildSpareWindow] Next screenshot window prepared");

class SpareOverlay : public OverlayFixture
{
};

TEST_F(SpareOverlay, ThePicturesMemoryIsMadeReadyAfterAShotNotAtAStart)
{
    LogCapture log;
    ScreenShotLauncher* launcher = ScreenShotLauncher::instance();
    launcher->prepareWindowsAhead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(kSpareReady) == 1; }, 20000));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(capture.stillBuffersPrepared.load(), 0) << "made ready at a start";

    ASSERT_TRUE(launcher->screenShot(0));
    EXPECT_EQ(launcher->spareWindow(), nullptr) << "the shot took the spare";
    QPointer<ScreenShotWindow> window = launcher->window();
    ASSERT_TRUE(window);
    window->closeAndRestoreActiveWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(kSpareReady) == 2; }, 20000));
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(capture.stillBuffersPrepared.load(), 1);
    EXPECT_NE(launcher->spareWindow(), nullptr);
    delete launcher->spareWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
