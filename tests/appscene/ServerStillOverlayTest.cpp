// The overlay over a still the display server froze at the shot (the fake's): on show at once,
// dimmed as the overlay dims, its pixels read back on a thread of their own, and what the overlay
// shows and gives is that moment on every screen, whatever the screens show after it.
#include "OverlayTestSupport.h"

#include "screenshot/ScreenPixmapItem.h"
#include "screenshot/ScreenShotBgLayer.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotWindow.h"
#include "screenshot/TrigerGraphicRectSelectItem.h"
#include "support/LogCapture.h"
#include "support/fakes/FakeInputHold.h"
#include "support/fakes/FakeServerStillSystem.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <cstdio>
#include <thread>

using namespace velmo::test;

namespace {

const QString kSpareReady =
    QStringLiteral("[ScreenShotLauncher::buildSpareWindow] Next screenshot window prepared");

// Both monitors' pictures side by side, as the desktop shows them.
QImage desktopOf(const QImage& a, const QImage& b)
{
    QImage desktop(a.width() + b.width(), qMax(a.height(), b.height()), QImage::Format_RGB32);
    desktop.fill(Qt::black);
    QPainter painter(&desktop);
    painter.drawImage(0, 0, a);
    painter.drawImage(a.width(), 0, b);
    return desktop;
}

QImage rgb32(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

class ServerStillOverlay : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        stills.setScreen(desktopOf(pictureA, pictureB));
    }
    void TearDown() override
    {
        stills.letReadsGo();
        if (ScreenShotWindow* window = ScreenShotLauncher::instance()->window()) {
            window->closeAndRestoreActiveWindow();
        }
        delete ScreenShotLauncher::instance()->spareWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        OverlayFixture::TearDown();
    }

    // A shot with the still's reads held: once a read waits, the screens change (a window that
    // changes after the moment), and the reads go on.
    QPointer<ScreenShotWindow> shotWhileTheScreensChange(const QImage& after)
    {
        stills.holdReads();
        std::atomic<bool> changed{false};
        std::thread changer([&] {
            if (stills.waitForHeldRead(20000)) {
                stills.setScreen(after);
                surfaceA->setImage(after.copy(QRect(QPoint(0, 0), monitorSize)));
                surfaceB->setImage(after.copy(QRect(QPoint(monitorSize.width(), 0), monitorSize)));
                changed = true;
            }
            stills.letReadsGo();
        });
        const bool started = ScreenShotLauncher::instance()->screenShot(0);
        changer.join();
        EXPECT_TRUE(started);
        EXPECT_TRUE(changed) << "no read of the still waited";
        return ScreenShotLauncher::instance()->window();
    }

    FakeServerStillSystem stills;
};

// The first shot (no window made ahead) and a later one (the spare): each screen's picture is the
// still's, frozen before the screens changed, read off the GUI thread while the GUI waited for it.
TEST_F(ServerStillOverlay, EveryScreenShowsTheMomentOfTheShotNotWhatCameAfter)
{
    LogCapture log;
    const QImage before = desktopOf(pictureA, pictureB);
    const QImage after = desktopOf(overlayPattern(monitorSize, 200), overlayPattern(monitorSize, 33));
    ASSERT_EQ(ScreenShotLauncher::instance()->spareWindow(), nullptr);
    for (const bool spare : {false, true}) {
        SCOPED_TRACE(spare ? "the window made ahead" : "the window made at the shot");
        if (spare) {
            stills.setScreen(before);
            surfaceA->setImage(pictureA);
            surfaceB->setImage(pictureB);
            ScreenShotLauncher::instance()->prepareWindowsAhead();
            ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(kSpareReady) >= 1; }, 20000));
            ASSERT_NE(ScreenShotLauncher::instance()->spareWindow(), nullptr);
        }
        const int freezes = stills.freezes();
        QPointer<ScreenShotWindow> window = shotWhileTheScreensChange(after);
        ASSERT_TRUE(window);
        EXPECT_EQ(stills.freezes(), freezes + 1);
        EXPECT_EQ(stills.lastArea(), QRect(0, 0, monitorSize.width() * 2, monitorSize.height()));
        EXPECT_EQ(stills.lastDim(), TrigerGraphicRectSelectItem::unselectedAreaColor())
            << "the server dims otherwise than the overlay";
        ASSERT_TRUE(window->view() && window->view()->bgLayer());
        const QList<ScreenPixmapItem*> items = window->view()->bgLayer()->screenItems();
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(rgb32(items.at(0)->pixmap()), pictureA.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(rgb32(items.at(1)->pixmap()), pictureB.convertToFormat(QImage::Format_RGB32));
        // The result across both screens is the moment's too.
        window->view()->setShotScreenRect(QRect(50, 10, 30, 20));
        EXPECT_EQ(rgb32(window->view()->getRawPixmap(false)), before.copy(50, 10, 30, 20));
        // The cover goes once the overlay's own window has painted the same picture.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !stills.isCovered(); }, 10000));
        window->closeAndRestoreActiveWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Once the overlay's own window has painted the picture, the cover has gone and the window has the
// keyboard, only the server holds each screen's picture: every way the overlay reads it (a paint of a part, a part, the
// history's copy, the whole) gives the moment of the shot, not what the screens show now.
TEST_F(ServerStillOverlay, AfterItsFirstPaintOnlyTheServerHoldsThePictureAndEveryReaderGetsTheMoment)
{
    const QImage before = desktopOf(pictureA, pictureB);
    const QImage after = desktopOf(overlayPattern(monitorSize, 200), overlayPattern(monitorSize, 33));
    QPointer<ScreenShotWindow> window = shotWhileTheScreensChange(after);
    ASSERT_TRUE(window && window->view() && window->view()->bgLayer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stills.isCovered(); }, 10000));
    const QList<ScreenPixmapItem*> items = window->view()->bgLayer()->screenItems();
    ASSERT_EQ(items.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.at(0)->isKeptInServer() && items.at(1)->isKeptInServer(); },
                                10000))
        << "the client kept its copy once the overlay was up";
    const int w = monitorSize.width();
    const QRect across(w - 20, 10, 40, 30);
    const QRect outside(-5, -5, 20, 20);
    struct Reader
    {
        const char* name;
        std::function<QImage()> read;
        QImage expected;
    };
    const std::vector<Reader> readers = {
        {"a paint of a part across both screens (the result)",
         [&] {
             window->view()->setShotScreenRect(across);
             return rgb32(window->view()->getRawPixmap(false));
         },
         before.copy(across)},
        {"a part of the second screen", [&] { return rgb32(items.at(1)->pictureOf(QRect(w + 3, 4, 10, 10))); },
         before.copy(w + 3, 4, 10, 10)},
        {"a part reaching outside its screen", [&] { return rgb32(items.at(0)->pictureOf(outside)); },
         rgb32(QPixmap::fromImage(pictureA.convertToFormat(QImage::Format_RGB32)).copy(outside))},
        {"the history's copy",
         [&] {
             ScreenPixmapItem copy(nullptr);
             copy.load(items.at(0)->dump());
             return rgb32(copy.pixmap());
         },
         before.copy(0, 0, w, monitorSize.height())},
        {"the whole picture", [&] { return rgb32(items.at(1)->pixmap()); }, before.copy(w, 0, w, monitorSize.height())},
    };
    for (const Reader& reader : readers) {
        const QImage read = reader.read();
        EXPECT_EQ(read, reader.expected) << reader.name << " " << read.width() << "x" << read.height() << " "
                                         << reader.expected.width() << "x" << reader.expected.height();
    }
    EXPECT_TRUE(items.at(0)->isKeptInServer()) << "a part read back the whole picture";
    EXPECT_FALSE(items.at(1)->isKeptInServer()) << "the whole picture read back is not held";
    window->closeAndRestoreActiveWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shot while an overlay is left hidden (a refresh hides it for a moment): its pictures are read
// back whole before the newer still supersedes the one only the server held.
TEST_F(ServerStillOverlay, ANewerShotLeavesAHiddenOverlaysPicturesWhole)
{
    const QImage before = desktopOf(pictureA, pictureB);
    ASSERT_TRUE(ScreenShotLauncher::instance()->screenShot(0));
    QPointer<ScreenShotWindow> first = ScreenShotLauncher::instance()->window();
    ASSERT_TRUE(first && first->view() && first->view()->bgLayer());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stills.isCovered(); }, 10000));
    const QList<ScreenPixmapItem*> items = first->view()->bgLayer()->screenItems();
    ASSERT_EQ(items.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return items.at(0)->isKeptInServer() && items.at(1)->isKeptInServer(); },
                                10000));
    first->hide();
    stills.setScreen(desktopOf(overlayPattern(monitorSize, 200), overlayPattern(monitorSize, 33)));
    const int freezes = stills.freezes();
    ScreenShotLauncher::instance()->screenShot(0);
    ASSERT_EQ(stills.freezes(), freezes + 1) << "the second shot froze nothing";
    ASSERT_TRUE(first) << "the hidden overlay went before its pictures could be looked at";
    EXPECT_EQ(rgb32(items.at(0)->pixmap()), before.copy(0, 0, monitorSize.width(), monitorSize.height()));
    EXPECT_EQ(rgb32(items.at(1)->pixmap()),
              before.copy(monitorSize.width(), 0, monitorSize.width(), monitorSize.height()));
}

// The input from the moment the still shows is the overlay's: held before the freeze, handed to
// the overlay's window, and let go only once that window has the keyboard and the cover is gone;
// a shot that never shows its window lets go at once.
TEST_F(ServerStillOverlay, TheInputIsHeldFromBeforeTheStillUntilTheOverlayHasTheKeyboard)
{
    FakeInputHold input;
    int freezesAtHold = -1;
    input.onHold = [&] { freezesAtHold = stills.freezes(); };
    const int freezes = stills.freezes();
    ASSERT_TRUE(ScreenShotLauncher::instance()->screenShot(0));
    QPointer<ScreenShotWindow> window = ScreenShotLauncher::instance()->window();
    ASSERT_TRUE(window);
    EXPECT_EQ(freezesAtHold, freezes) << "the still showed before the input was held";
    EXPECT_EQ(input.target(), quint64(window->winId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input.isHeld(); }, 10000)) << "the input was never let go";
    EXPECT_FALSE(stills.isCovered()) << "let go while the cover could still take the pointer's input";
    EXPECT_TRUE(window->isActiveWindow()) << "let go before the overlay had the keyboard";
    EXPECT_EQ(input.journal(), (QStringList{QStringLiteral("hold"), QStringLiteral("hand"), QStringLiteral("release")}));
    window->closeAndRestoreActiveWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A second overlay while one is up is refused; what it held goes at once.
    ASSERT_TRUE(ScreenShotLauncher::instance()->screenShot(0));
    window = ScreenShotLauncher::instance()->window();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input.isHeld(); }, 10000));
    const int journalled = input.journal().size();
    EXPECT_FALSE(ScreenShotLauncher::instance()->screenShot(0));
    EXPECT_FALSE(input.isHeld());
    EXPECT_EQ(input.journal().size(), journalled) << "a refused shot took the input";
}

// Every place in the program that puts the server's still over the desktop, found in the sources:
// each must hold the input for its overlay first, and is listed with the test that shows it does.
TEST(ServerStillSites, EveryFreezeOfTheScreensHoldsTheInputFirst)
{
    const QMap<QString, QString> shown = {
        {QStringLiteral("app/screenshot/ScreenShotLauncher.cpp"),
         QStringLiteral("ServerStillOverlay.TheInputIsHeldFromBeforeTheStillUntilTheOverlayHasTheKeyboard")},
    };
    QStringList found;
    for (const char* folder : {"app", "libs"}) {
        QDirIterator it(QStringLiteral(VELMO_SOURCE_ROOT "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
            if (QString::fromUtf8(file.readAll()).contains(QStringLiteral("ServerStillSystem::instance().freeze("))) {
                found << file.fileName().mid(int(qstrlen(VELMO_SOURCE_ROOT)) + 1);
            }
        }
    }
    std::printf("still freezes: %lld in the sources\n", static_cast<long long>(found.size()));
    EXPECT_FALSE(found.isEmpty()) << "no freeze found: the search no longer matches the sources";
    for (const QString& site : found) {
        EXPECT_TRUE(shown.contains(site)) << qPrintable(site)
                                         << " freezes the screens; hold the input first and list it with its test";
    }
}

// While the server's cover is up, the window detection and every other look at the desktop skip
// it as one of the overlay's own windows; once it has gone, it is no longer listed.
TEST_F(ServerStillOverlay, TheCoverIsOneOfTheOverlaysOwnWindowsWhileItIsUp)
{
    auto still = stills.freeze(QRect(0, 0, monitorSize.width() * 2, monitorSize.height()), QColor(0, 0, 0, 100));
    ASSERT_TRUE(still);
    ScreenShotBgLayer* layer = ScreenShotView::prepareScreenShotBgLayer(false);
    layer->beginGrab(still);
    layer->finishGrab();
    ScreenShotWindow window(layer);
    const quint64 cover = still->coverWindow();
    ASSERT_NE(cover, 0u);
    EXPECT_TRUE(window.ownWindowIds().contains(cover));
    still.reset();
    layer->dropServerStill();
    EXPECT_FALSE(stills.isCovered());
    EXPECT_FALSE(window.ownWindowIds().contains(cover));
}

// A still that gives no pixels for a screen: the cover goes first, then that screen is read from
// the screens as they are, so the overlay never shows its own cover.
TEST_F(ServerStillOverlay, AScreenTheStillCannotGiveIsReadWithoutTheCover)
{
    auto still = stills.freeze(QRect(0, 0, monitorSize.width(), monitorSize.height()), QColor(0, 0, 0, 100));
    ASSERT_TRUE(still);
    ScreenShotBgLayer* layer = ScreenShotView::prepareScreenShotBgLayer(false);
    layer->beginGrab(still);
    layer->finishGrab();
    EXPECT_FALSE(stills.isCovered()) << "the second screen was read with the cover over it";
    const QList<ScreenPixmapItem*> items = layer->screenItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(rgb32(items.at(0)->pixmap()), pictureA.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(rgb32(items.at(1)->pixmap()), pictureB.convertToFormat(QImage::Format_RGB32));
    delete layer;
}

// The server's memory for the first still is made as the windows are first prepared ahead (at a
// start), the client's read memory only after a shot: the idle program holds none of it.
TEST_F(ServerStillOverlay, TheServerMemoryIsMadeReadyAtAStartTheReadMemoryAfterAShot)
{
    LogCapture log;
    ScreenShotLauncher* launcher = ScreenShotLauncher::instance();
    launcher->prepareWindowsAhead();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stills.prepares() >= 1; }, 20000));
    EXPECT_FALSE(stills.prepareKinds().front()) << "read memory made ready at a start";
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(kSpareReady) >= 1; }, 20000));
    ASSERT_TRUE(launcher->screenShot(0));
    QPointer<ScreenShotWindow> window = launcher->window();
    ASSERT_TRUE(window);
    const int before = stills.readBuffersPrepared();
    window->closeAndRestoreActiveWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stills.readBuffersPrepared() == before + 1; }, 20000))
        << "no read memory made ready after the shot";
    EXPECT_EQ(capture.stillBuffersPrepared.load(), 0) << "the client-side grab's memory made ready beside the still's";
}

} // namespace
