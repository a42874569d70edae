// What a screenshot request meets before the overlay opens: the recording window's questions,
// an exporting playback, an open long screenshot, the WeChat capture tip, and the playback
// window painted into the frozen screens.
#include "OverlayTestSupport.h"

#include "base/seams/CaptureWindowsSeam.h"
#include "base/seams/ScreenshotSeam.h"
#include "screenshot/ScreenPixmapItem.h"
#include "screenshot/ScreenShotLauncher.h"
#include "screenshot/ScreenShotPrechecks.h"
#include "screenshot/ScreenShotWindow.h"
#include "screenshot/WechatCaptureTips.h"
#include "screenshot/WechatCaptureTipsDialog.h"
#include "support/LogCapture.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeDesktopModel.h"
#include "support/fakes/FakeWindowStateService.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace velmo::test;

namespace {

class FakeCaptureWindows : public CaptureWindowsSeam
{
public:
    FakeCaptureWindows() { CaptureWindowsSeam::install(this); }
    ~FakeCaptureWindows() override { CaptureWindowsSeam::install(nullptr); }
    bool isLongShotOpen() override { return longShot; }
    bool isRecordingOpen() override { return recordingWindow; }
    bool isRecording() override { return recording; }
    bool isRecordingPaused() override { return paused; }
    bool setRecording(bool on) override
    {
        calls << QStringLiteral("record:%1").arg(on);
        return true;
    }
    bool setRecordingPaused(bool on) override
    {
        calls << QStringLiteral("pause:%1").arg(on);
        return true;
    }
    QWidget* playbackWindow() override { return playback; }
    bool isPlaybackSaving() override { return saving; }

    bool longShot = false;
    bool recordingWindow = false;
    bool recording = false;
    bool paused = false;
    QWidget* playback = nullptr;
    bool saving = false;
    QStringList calls;
};

class Prechecks : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        WechatCaptureTips::setActiveWindowSource({[] { return QStringLiteral("/usr/bin/editor"); }, [] { return 7; }});
        ScreenShotPrechecks::setQuestion([this](const QString& title, const QString&, const QString&, bool* checked) {
            asked << title;
            *checked = tick;
            return answer;
        });
    }
    void TearDown() override
    {
        ScreenShotPrechecks::setQuestion(nullptr);
        WechatCaptureTips::setActiveWindowSource({});
        OverlayFixture::TearDown();
    }

    FakeCaptureWindows windows;
    QStringList asked;
    bool tick = false;
    int answer = 0;
};

TEST_F(Prechecks, AnOpenRecordingWindowTurnsTheRequestIntoItsQuestion)
{
    struct Case
    {
        const char* name;
        bool recording;
        bool paused;
        int answer;
        bool tick;
        QStringList asked;
        QStringList calls;
        const char* rememberedKey;
    };
    const QStringList stop{"Stop Recording"};
    const QStringList start{"Start Recording"};
    const std::vector<Case> cases{
        {"cancel resumes", true, false, 0, false, stop, {"pause:1", "pause:0"}, nullptr},
        {"stop", true, false, 1, false, stop, {"pause:1", "record:0"}, nullptr},
        {"paused stays paused", true, true, 0, false, stop, {}, nullptr},
        {"ticked cancel is remembered", true, false, 0, true, stop, {"pause:1", "pause:0"},
         "Recording.ScreenshotNoAskAgain"},
        {"start", false, false, 1, false, start, {"record:1"}, nullptr},
        {"ticked start cancel is remembered", false, false, 0, true, start, {}, "Recording.StartRecordingNoAskAgain"},
    };
    for (const Case& c : cases) {
        LocalStorage.set(QStringLiteral("Recording.ScreenshotNoAskAgain"), false);
        LocalStorage.set(QStringLiteral("Recording.StartRecordingNoAskAgain"), false);
        windows.recordingWindow = true;
        windows.recording = c.recording;
        windows.paused = c.paused;
        windows.calls.clear();
        asked.clear();
        answer = c.answer;
        tick = c.tick;
        EXPECT_TRUE(ScreenShotPrechecks::handleRecordingWindow()) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        EXPECT_EQ(windows.calls, c.calls) << c.name;
        if (c.rememberedKey) {
            EXPECT_TRUE(LocalStorage.get(QLatin1String(c.rememberedKey), false).toBool()) << c.name;
            // The remembered answer decides the next request without a question.
            asked.clear();
            windows.calls.clear();
            ScreenShotPrechecks::handleRecordingWindow();
            EXPECT_TRUE(asked.isEmpty()) << c.name;
            EXPECT_EQ(windows.calls, QStringList{c.recording ? "record:0" : "record:1"}) << c.name;
        }
    }
    windows.recordingWindow = false;
    EXPECT_FALSE(ScreenShotPrechecks::handleRecordingWindow());
}

TEST_F(Prechecks, RequestsMeetingAnotherCaptureWindowEndWithoutAnOverlay)
{
    QWidget playback;
    struct Case
    {
        const char* name;
        bool longShot;
        bool recordingWindow;
        bool saving;
        bool result;
        const char* detail;
    };
    const std::vector<Case> cases{
        {"long screenshot", true, false, false, false, "detail=long screenshot widget is active"},
        {"recording", false, true, false, true, "detail=handled existing screen recording window"},
        {"exporting playback", false, false, true, false, "detail=screen playback is exporting"},
    };
    for (const Case& c : cases) {
        windows.longShot = c.longShot;
        windows.recordingWindow = c.recordingWindow;
        windows.playback = c.saving ? &playback : nullptr;
        windows.saving = c.saving;
        LogCapture logs;
        EXPECT_EQ(ScreenShotLauncher::instance()->screenShot(1), c.result) << c.name;
        EXPECT_TRUE(logs.contains(QLatin1String(c.detail))) << c.name;
        EXPECT_FALSE(logs.contains("Stage reached stage=prechecksComplete")) << c.name;
        EXPECT_EQ(ScreenShotLauncher::instance()->window(), nullptr) << c.name;
    }
}

TEST_F(Prechecks, ThePlaybackWindowIsPaintedIntoEveryScreenItCovers)
{
    auto* layer = view->bgLayer();
    QPixmap grab(20, 10);
    grab.fill(Qt::red);
    ScreenShotPrechecks::paintOverBackground(layer, grab, QPoint(54, 5)); // 10 pixels on each screen
    const QImage a = layer->screenItems().at(0)->pixmap().toImage();
    const QImage b = layer->screenItems().at(1)->pixmap().toImage();
    EXPECT_EQ(a.pixelColor(54, 5), QColor(Qt::red));
    EXPECT_EQ(a.pixelColor(63, 14), QColor(Qt::red));
    EXPECT_EQ(a.pixel(53, 5), pictureA.pixel(53, 5));
    EXPECT_EQ(a.pixel(54, 15), pictureA.pixel(54, 15));
    EXPECT_EQ(b.pixelColor(0, 5), QColor(Qt::red));
    EXPECT_EQ(b.pixelColor(9, 14), QColor(Qt::red));
    EXPECT_EQ(b.pixel(10, 5), pictureB.pixel(10, 5));
}

class RecordingScreenshots : public ScreenshotSeam
{
public:
    RecordingScreenshots() { ScreenshotSeam::install(this); }
    ~RecordingScreenshots() override { ScreenshotSeam::install(nullptr); }
    bool screenShot(int action) override
    {
        actions << action;
        continuing << WechatCaptureTips::isContinuing();
        return true;
    }
    QList<int> actions;
    QList<bool> continuing;
};

class WechatTip : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LocalStorage.init(storeDir.filePath(QStringLiteral("LocalStorage.data")));
        WechatCaptureTips::setActiveWindowSource({[this] { return process; }, [] { return 42; }});
        windows.setExcludedFromCapture(42, true);
    }
    void TearDown() override
    {
        if (WechatCaptureTipsDialog* dialog = WechatCaptureTips::currentDialog()) {
            dialog->reject();
        }
        WechatCaptureTips::setActiveWindowSource({});
    }

    velmo::test::StoreFolder storeDir;
    FakeWindowStateService windows;
    QString process = QStringLiteral("C:/Program Files/Tencent/Weixin/Weixin.exe");
};

TEST_F(WechatTip, OnlyAnExcludedWechatWindowShowsTheTip)
{
    struct Case
    {
        const char* process;
        bool excluded;
        bool shown;
    };
    const std::vector<Case> cases{
        {"C:/Program Files/Tencent/Weixin/WEIXIN.EXE", true, true},
        {"/opt/wechat/wechat", true, true},
        {"/usr/bin/firefox", true, false},
        {"C:/Program Files/Tencent/Weixin/Weixin.exe", false, false},
    };
    for (const Case& c : cases) {
        process = QLatin1String(c.process);
        windows.setExcludedFromCapture(42, c.excluded);
        EXPECT_EQ(WechatCaptureTips::check(), c.shown) << c.process;
        if (c.shown) {
            WechatCaptureTips::currentDialog()->reject();
        }
    }
}

TEST_F(WechatTip, ContinueOpensTheShotForEditingOnceWithoutASecondTip)
{
    RecordingScreenshots shots;
    ASSERT_TRUE(WechatCaptureTips::check());
    WechatCaptureTipsDialog* dialog = WechatCaptureTips::currentDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(WechatCaptureTips::check()); // a second request raises the same tip
    EXPECT_EQ(WechatCaptureTips::currentDialog(), dialog);
    dialog->continueButton()->click();
    EXPECT_TRUE(WechatCaptureTips::isContinuing());
    EXPECT_FALSE(WechatCaptureTips::check()); // the continued shot is not refused
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shots.actions.isEmpty(); }, 2000));
    EXPECT_EQ(shots.actions, QList<int>{0});
    EXPECT_EQ(shots.continuing, QList<bool>{true});
    EXPECT_FALSE(WechatCaptureTips::isContinuing());
}

TEST_F(WechatTip, CancelWithDontShowAgainLetsEveryLaterShotThrough)
{
    RecordingScreenshots shots;
    ASSERT_TRUE(WechatCaptureTips::check());
    WechatCaptureTipsDialog* dialog = WechatCaptureTips::currentDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->dontShowAgainCheckBox()->setChecked(true);
    dialog->cancelButton()->click();
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("WechatCaptureTipsDontShowAgain"), false).toBool());
    EXPECT_FALSE(WechatCaptureTips::check());
    QTest::qWait(350);
    EXPECT_TRUE(shots.actions.isEmpty());
}

class MenuWatch : public OverlayFixture
{
protected:
    void SetUp() override
    {
        OverlayFixture::SetUp();
        desktop.install();
        desktop.threadInfo[7].valid = true;
        desktop.threadInfo[7].inMenuMode = true;
        window = new ScreenShotWindow(ScreenShotWindow::prepareScreenShotBgLayer());
        window->view()->setOwnWindowIdsProvider([] { return QVector<quint64>(); });
        window->refreshScreenShot();
        window->waitForMenuDismissal(7);
        window->setShown();
    }
    void TearDown() override
    {
        delete window.data();
        OverlayFixture::TearDown();
    }
    void closeMenu() { desktop.threadInfo[7].inMenuMode = false; }

    FakeDesktopModel desktop;
    QPointer<ScreenShotWindow> window;
};

TEST_F(MenuWatch, TheOverlayClosesWithTheMenuBeforeASelectionStarted)
{
    LogCapture logs;
    QTest::qWait(50);
    ASSERT_TRUE(window);
    closeMenu();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
    EXPECT_TRUE(logs.contains("External menu dismissed; closing screenshot, status= 2"));
}

TEST_F(MenuWatch, ASelectionInProgressKeepsTheOverlay)
{
    LogCapture logs;
    window->view()->setScreenshotStatus(ScreenShotView::StatusSelecting);
    closeMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logs.contains("Selection already started"); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window);
    EXPECT_FALSE(window->isWaitingForMenu());
}

TEST_F(MenuWatch, PressingTheSelectionButtonEndsTheWatch)
{
    LogCapture logs;
    QWidget* viewport = window->view()->viewport();
    QMouseEvent other(QEvent::MouseButtonPress, QPointF(5, 5), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &other);
    EXPECT_TRUE(window->isWaitingForMenu());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    EXPECT_FALSE(window->isWaitingForMenu());
    EXPECT_TRUE(logs.contains("Selection started; menu-dismiss fallback cancelled"));
    closeMenu();
    QTest::qWait(50);
    EXPECT_TRUE(window);
}

} // namespace
