// The overlay made ahead: at a start it leaves out the memory the screens' pictures are read into
// (the idle program would keep it), after a shot it makes that memory ready for the next one. A
// shot that finds none made ahead reads the screens while it makes its window.
#include "OverlayTestSupport.h"

#include "screenshot/ScreenPixmapItem.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotWindow.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>

using namespace velmo::test;

namespace {

const QString kSpareReady =
    QStringLiteral("[ScreenShotLauncher::buildSpareWindow] Next screenshot window prepared");

// Each test starts as the program does, whatever overlays other tests of the process showed, and
// leaves no preparing ahead to the tests after it.
class SpareOverlay : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        ScreenShotLauncher::instance()->restartForTest();
    }
    void TearDown() override
    {
        ScreenShotLauncher::instance()->restartForTest();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OverlayFixture::TearDown();
    }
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

// Sees the overlay's window being made: the first event any ScreenShotWindow receives comes
// from inside its constructor (its style, its view added).
class WindowMadeWatch : public QObject
{
public:
    WindowMadeWatch() { qApp->installEventFilter(this); }
    ~WindowMadeWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!made && qobject_cast<ScreenShotWindow*>(watched)) {
            made = true;
        }
        return QObject::eventFilter(watched, event);
    }
    std::atomic<bool> made{false};
};

TEST_F(SpareOverlay, WithoutOneMadeAheadTheScreensAreReadWhileTheWindowIsMade)
{
    ScreenShotLauncher* launcher = ScreenShotLauncher::instance();
    ASSERT_EQ(launcher->spareWindow(), nullptr);
    capture.offersSharedStills = true;
    WindowMadeWatch watch;
    std::atomic<int> offGuiThread{0};
    std::atomic<int> sawWindowMade{0};
    // Each read waits for the window: read on the GUI thread it would wait in vain (bounded).
    capture.beforeSharedStill = [&] {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            ++offGuiThread;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!watch.made && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (watch.made) {
            ++sawWindowMade;
        }
    };

    ASSERT_TRUE(launcher->screenShot(0));
    capture.beforeSharedStill = nullptr;
    QPointer<ScreenShotWindow> window = launcher->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(offGuiThread.load(), 2) << "both monitors read on a thread of their own";
    EXPECT_EQ(sawWindowMade.load(), 2) << "the window was made after the screens were read, not meanwhile";
    ASSERT_TRUE(window->view() && window->view()->bgLayer());
    const QList<ScreenPixmapItem*> items = window->view()->bgLayer()->screenItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              pictureA.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(items.at(1)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              pictureB.convertToFormat(QImage::Format_RGB32));
    window->closeAndRestoreActiveWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
