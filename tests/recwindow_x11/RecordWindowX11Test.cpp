// The recording frame on a real X server: normal recordings through its record and pause buttons,
// the close question, failed starts, re-recording and the scratch folders it shares with the
// playback window.
#include "actionsbar/ActionsBar.h"
#include "actionsbar/ActionsBarLayer.h"
#include "actionsbar/ActionsRowLayout.h"
#include "actionsbar/AdvancedLabel.h"
#include "recording/CameraOverlayWidget.h"
#include "recording/RecordingScratch.h"
#include "recording/ScreenPlaybackWindow.h"
#include "recording/ScreenRecordWindow.h"

#include "base/StaticDefaultLists.h"
#include "editor/InitMarkEdit.h"
#include "movie/config/JuxMovieConfig.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/JuxRecordButton.h"
#include "movie/widgets/JuxRecordFpsLabel.h"
#include "movie/widgets/JuxRecordPauseButton.h"
#include "movie/widgets/JuxRecordTimeLable.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"
#include "movie/widgets/RecordModePanel.h"
#include "screenmanager/JuxScreenManager.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include "support/ChildProcess.h"
#include "support/FileDialogDriver.h"
#include "support/MsgBoxAnswerer.h"
#include "support/ScreenDpi.h"
#include "support/ScreenOverride.h"
#include "support/ShownPlaces.h"
#include "support/fakes/FakeCameraCapture.h"
#include "support/fakes/FakeVideoCaptureDevices.h"

#include "PictureOnlyRecording.h"
#include "ServerMapLog.h"
#include "support/StoreFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <memory>

// What the program asks before it unloads this library.
extern "C" bool velmoRecordingLibraryIdle();

namespace {

// How long a step may take to settle before it counts as a fault: a machine running other tests
// beside this one, or a sanitized build, needs seconds to end a recording and remove its folder.
constexpr int kSettleMs = 30000;

QString scratch(const char* name)
{
    return QDir::cleanPath(QDir(getTempFileName(QString::fromLatin1(name))).absolutePath());
}

bool writeMarker(const QString& folder)
{
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/marker"));
    return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
}

class RecordWindowX11 : public ::testing::Test
{
protected:
    RecordWindowX11() : mConfigBefore(gJuxMovieConfig.record)
    {
        LocalStorage.init(mStore.filePath(QStringLiteral("LocalStorage.data")));
        if (!JuxScreenManager::isInited()) {
            JuxScreenManager::init({});
        }
        recordPictureOnly(gJuxMovieConfig.record);
        for (const char* name : {StaticDefaults::kRecordTempFile, StaticDefaults::kQuickRecordTempFile}) {
            QDir(scratch(name)).removeRecursively();
        }
    }
    ~RecordWindowX11() override
    {
        delete ScreenRecordWindow::current();
        delete ScreenPlaybackWindow::current();
        // What the windows end later (their parts deleted on a loop turn, a running export) is
        // over before the next test.
        EXPECT_TRUE(QTest::qWaitFor([] { return velmoRecordingLibraryIdle(); }, kSettleMs))
            << "the recording windows are not gone";
        gJuxMovieConfig.record = mConfigBefore;
        RecordingScratch::cleanupNow();
    }

    ScreenRecordWindow* open(const QRect& area)
    {
        ScreenRecordWindow* window =
            ScreenRecordWindow::open(area, {{QStringLiteral("title"), QStringLiteral("t")}});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }

    // Clicks the record button and waits for the recording to run.
    static bool startWith(ScreenRecordWindow* window)
    {
        window->recordButton()->click();
        return window->state() == ScreenRecordWindow::Recording && window->multiTrackRecorder() &&
               window->multiTrackRecorder()->isRecording();
    }

    velmo::test::StoreFolder mStore;
    JuxMovieConfig::Record mConfigBefore;
};

// The frame and its bar are each shown where they stay: a window manager may leave a window
// moved right after its map where it was mapped.
TEST_F(RecordWindowX11, TheFrameAndItsBarAreShownWhereTheyStay)
{
    const velmo::test::ShownPlaces places;
    ScreenRecordWindow* window = open(QRect(200, 150, 400, 300));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->actionBar(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->actionBar()));
    QCoreApplication::processEvents();
    EXPECT_EQ(places.movedSinceShown({window, window->actionBar()}).join(QStringLiteral("; ")), QString());
}

TEST_F(RecordWindowX11, PauseFreezesTheTimeAndResumesTheSameRecordingThenStopPlaysItBackInPlace)
{
    QPointer<ScreenRecordWindow> window = open(QRect(200, 150, 320, 240));
    ASSERT_TRUE(startWith(window));
    JuxMultiTrackRecorder* recorder = window->multiTrackRecorder();
    EXPECT_TRUE(window->pauseButton()->isEnabled());
    EXPECT_TRUE(window->rerecordButton()->isEnabled());
    EXPECT_EQ(window->interactionMode(), 2) << "the mouse passes through to the recorded windows";
    EXPECT_EQ(window->recordingFolder(), scratch(StaticDefaults::kRecordTempFile));

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->shownRecordTime() >= 1000; }, kSettleMs));
    window->pauseButton()->click();
    ASSERT_EQ(window->state(), ScreenRecordWindow::Paused);
    EXPECT_TRUE(recorder->isPaused());
    const qint64 frozen = window->shownRecordTime();
    const qint64 shownSecond = window->timeLabel()->recordTime() / 1000;
    EXPECT_GE(frozen, 1000);
    // A running clock would pass the label's next second within 1.2 s of its 100 ms ticks.
    QTest::qWait(1200);
    EXPECT_EQ(window->shownRecordTime(), frozen);
    EXPECT_EQ(window->timeLabel()->recordTime() / 1000, shownSecond) << "the label stands still";

    QElapsedTimer sinceResume;
    sinceResume.start();
    window->pauseButton()->click();
    ASSERT_EQ(window->state(), ScreenRecordWindow::Recording);
    EXPECT_EQ(window->multiTrackRecorder(), recorder) << "resumed, not a new recorder";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window->shownRecordTime() >= frozen + 1000 &&
                   window->timeLabel()->recordTime() / 1000 > shownSecond;
        },
        kSettleMs))
        << "the label goes on";
    // Read before the watch that started before the resume: the 1.2 s pause does not count.
    const qint64 counted = window->shownRecordTime() - frozen;
    EXPECT_LE(counted, sinceResume.elapsed()) << "the pause does not count";

    const QString folder = window->recordingFolder();
    window->recordButton()->click();
    ScreenPlaybackWindow* playback = ScreenPlaybackWindow::current();
    ASSERT_NE(playback, nullptr);
    EXPECT_EQ(playback->shotRect(), QRect(200, 150, 320, 240));
    EXPECT_EQ(playback->recordingFolder(), folder);
    EXPECT_EQ(playback->varMap().value(QStringLiteral("title")), QStringLiteral("t"));
    ASSERT_NE(playback->manager(), nullptr) << "the folder holds a playable recording";
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs))
        << "the frame goes after the stop";
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/Screen/screen_record.mp4")));

    delete playback;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(folder); }, kSettleMs))
        << "closing the playback window removes the recording";
}

// A playback window still shows the last recording when the next one starts.
TEST_F(RecordWindowX11, ANewRecordingNeverWritesIntoOrLosesAFolderAPlaybackWindowShows)
{
    const QString shown = scratch(StaticDefaults::kRecordTempFile);
    ASSERT_TRUE(writeMarker(shown));
    QPointer<ScreenPlaybackWindow> playback = new ScreenPlaybackWindow(shown, QRect(600, 500, 200, 100), 2);

    QPointer<ScreenRecordWindow> window = open(QRect(100, 100, 300, 200));
    ASSERT_TRUE(startWith(window));
    const QString writing = window->recordingFolder();
    EXPECT_NE(writing, shown);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(writing + QStringLiteral("/TrackManager.meta")); }, kSettleMs))
        << "the recording writes its own folder";
    EXPECT_TRUE(QFileInfo::exists(shown + QStringLiteral("/marker")));
    EXPECT_FALSE(QFileInfo::exists(shown + QStringLiteral("/TrackManager.meta")));

    // Closing the playback window cleans up: its folder goes, the running recording's stays.
    delete playback;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(shown); }, kSettleMs));
    EXPECT_TRUE(QFileInfo::exists(writing + QStringLiteral("/Screen")));

    window->recordButton()->click();
    ASSERT_NE(ScreenPlaybackWindow::current(), nullptr);
    EXPECT_EQ(ScreenPlaybackWindow::current()->recordingFolder(), writing);
    ASSERT_NE(ScreenPlaybackWindow::current()->manager(), nullptr);
    delete ScreenPlaybackWindow::current();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(writing); }, kSettleMs))
        << "a numbered folder is cleaned up as well";
}

TEST_F(RecordWindowX11, ADelayCountsDownAboveTheAreaThenRecordsAndItsCancelLeavesTheFrameIdle)
{
    gJuxMovieConfig.record.delay = 1;
    const QRect area(300, 200, 400, 300);
    QPointer<ScreenRecordWindow> window = open(area);
    struct Case
    {
        const char* what;
        bool cancel;
        ScreenRecordWindow::RecordState after;
    };
    const Case cases[] = {
        {"cancelled", true, ScreenRecordWindow::Idle},
        {"run out", false, ScreenRecordWindow::Recording},
    };
    for (const Case& c : cases) {
        window->recordButton()->click();
        ASSERT_EQ(window->state(), ScreenRecordWindow::Countdown) << c.what;
        EXPECT_TRUE(window->isFrameLocked()) << c.what;
        EXPECT_FALSE(window->fpsLabel()->isEnabled()) << c.what;
        QPointer<JuxCountdownDialog> countdown =
            JuxCountdownDialog::countdownForKey(QStringLiteral("delayRecord"));
        ASSERT_FALSE(countdown.isNull()) << c.what;
        EXPECT_EQ(countdown->currentText(), QStringLiteral("Recording in 1s")) << c.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return countdown && countdown->isVisible(); }, kSettleMs))
            << c.what;
        EXPECT_LE(countdown->frameGeometry().bottom(), area.bottom() + 1)
            << c.what << ": above the bottom edge";
        if (c.cancel) {
            // Its close cross.
            countdown->close();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->state() == c.after; }, kSettleMs)) << c.what;
        EXPECT_EQ(window->recordButton()->isRecording(), !c.cancel) << c.what;
        EXPECT_EQ(window->isFrameLocked(), !c.cancel) << c.what;
        EXPECT_EQ(window->multiTrackRecorder() != nullptr, !c.cancel) << c.what;
    }
}

TEST_F(RecordWindowX11, AStartThatCannotRecordLeavesTheWindowIdleWithTheRecordButtonOff)
{
    struct Case
    {
        const char* what;
        QRect area;
        bool blockFolder;
    };
    const Case cases[] = {
        {"empty area", QRect(300, 300, 0, 0), false},
        {"scratch folder taken by a file", QRect(300, 300, 200, 100), true},
    };
    for (const Case& c : cases) {
        const QString folder = scratch(StaticDefaults::kRecordTempFile);
        if (c.blockFolder) {
            QFile file(folder);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.what;
        }
        QPointer<ScreenRecordWindow> window = new ScreenRecordWindow(c.area);
        window->show();
        window->setRecording(true);
        EXPECT_EQ(window->state(), ScreenRecordWindow::Idle) << c.what;
        EXPECT_FALSE(window->recordButton()->isRecording()) << c.what;
        EXPECT_FALSE(window->pauseButton()->isEnabled()) << c.what;
        EXPECT_FALSE(window->isFrameLocked()) << c.what << ": the frame can be moved again";
        EXPECT_EQ(window->multiTrackRecorder(), nullptr) << c.what;
        delete window;
        QFile::remove(folder);
    }
}

TEST_F(RecordWindowX11, TheCloseQuestionRemembersOnlyAStop)
{
    const QString key = QStringLiteral("Recording.CloseNoAskAgain");
    QPointer<ScreenRecordWindow> window = open(QRect(100, 100, 300, 200));
    ASSERT_TRUE(startWith(window));
    {
        // Ticked and cancelled: the recording goes on and the next close asks again.
        MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, true);
        window->requestClose();
        ASSERT_EQ(answer.messages.size(), 1);
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(window->state(), ScreenRecordWindow::Recording);
    EXPECT_FALSE(LocalStorage.get(key, false).toBool());

    window->setPaused(true);
    {
        // Unticked and cancelled while paused: it stays paused.
        MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, false);
        window->requestClose();
        ASSERT_EQ(answer.messages.size(), 1);
    }
    EXPECT_EQ(window->state(), ScreenRecordWindow::Paused);

    const QString folder = window->recordingFolder();
    {
        MsgBoxAnswerer answer(JuxMsgBox::ButtonConfirm, true);
        window->requestClose();
        ASSERT_EQ(answer.messages.size(), 1);
    }
    EXPECT_TRUE(LocalStorage.get(key, false).toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs));
    EXPECT_EQ(ScreenPlaybackWindow::current(), nullptr) << "a discarded recording is not played back";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(folder); }, kSettleMs))
        << "and its folder goes";

    // Remembered: the next close during a recording asks nothing.
    window = open(QRect(100, 100, 300, 200));
    ASSERT_TRUE(startWith(window));
    MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, false);
    window->requestClose();
    EXPECT_TRUE(answer.messages.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs));
}

TEST_F(RecordWindowX11, RerecordDropsTheRecordingAndOpensAnIdleFrameOnTheSameArea)
{
    QPointer<ScreenRecordWindow> window = open(QRect(120, 110, 300, 200));
    window->setShotRect(QRect(150, 130, 300, 200));
    ASSERT_TRUE(startWith(window));
    const QString folder = window->recordingFolder();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFileInfo::exists(folder + QStringLiteral("/TrackManager.meta")); }, kSettleMs))
        << "the recording writes its folder";
    window->rerecordButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(ScreenPlaybackWindow::current(), nullptr);
    ScreenRecordWindow* next = ScreenRecordWindow::current();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->shotRect(), QRect(150, 130, 300, 200));
    EXPECT_EQ(next->state(), ScreenRecordWindow::Idle);
    EXPECT_EQ(next->varMap().value(QStringLiteral("title")), QStringLiteral("t"));
}

// While recording, the sound control was hidden and kept its place: an empty slot on the bar. It
// now stays, its options locked, and Record (then Stop) stays where it was.
TEST_F(RecordWindowX11, WhileRecordingEveryPlaceOnTheBarHoldsAControlAndStopStandsWhereRecordWas)
{
    QPointer<ScreenRecordWindow> window = open(QRect(200, 150, 320, 240));
    ActionsBar* bar = window->actionBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    const QPoint record = window->recordButton()->mapToGlobal(QPoint(0, 0));
    ASSERT_TRUE(startWith(window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->recordButton()->mapToGlobal(QPoint(0, 0)), record);
    for (int i = 0; i < bar->getLayerCount(); ++i) {
        auto* layer = qobject_cast<ActionsBarLayer*>(bar->getLayer(i));
        ASSERT_NE(layer, nullptr);
        ActionsRowLayout* row = layer->rowLayout();
        for (int j = 0; j < row->count(); ++j) {
            QLayoutItem* item = row->itemAt(j);
            if (item->widget() && !item->isEmpty()) {
                EXPECT_TRUE(item->widget()->isVisible())
                    << "an empty slot where " << item->widget()->metaObject()->className() << " was";
            }
        }
    }
}

// The window manager's close (its button, Alt+F4) is the bar's Close: an idle frame goes, a
// recording asks first (before, the frame went at once, a running recording with it).
TEST_F(RecordWindowX11, AWindowManagersCloseIsTheBarsClose)
{
    const auto closeAsTheWindowManagerDoes = [](QWidget* window) {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            window->windowHandle());
    };
    QPointer<ScreenRecordWindow> window = open(QRect(100, 100, 300, 200));
    closeAsTheWindowManagerDoes(window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs)) << "the idle frame goes";
    EXPECT_EQ(ScreenRecordWindow::current(), nullptr);

    window = open(QRect(100, 100, 300, 200));
    ASSERT_TRUE(startWith(window));
    {
        MsgBoxAnswerer answer(JuxMsgBox::ButtonCancel, false);
        closeAsTheWindowManagerDoes(window);
        ASSERT_EQ(answer.messages.size(), 1) << "a recording asks before it goes";
    }
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->state(), ScreenRecordWindow::Recording);
}

// The program unloads this library (with the recorder engine and FFmpeg) only when nothing of it
// is left: no frame, recording, playback window, held scratch folder or widget of its classes.
TEST_F(RecordWindowX11, TheLibraryMayGoOnlyWhenNothingOfItIsOpenOrRunning)
{
    ASSERT_TRUE(QTest::qWaitFor([] { return velmoRecordingLibraryIdle(); }, kSettleMs)) << "idle at first";
    QPointer<ScreenRecordWindow> window = open(QRect(100, 100, 300, 200));
    EXPECT_FALSE(velmoRecordingLibraryIdle()) << "a frame is open";
    ASSERT_TRUE(startWith(window));
    EXPECT_FALSE(velmoRecordingLibraryIdle()) << "a recording runs";
    window->recordButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs));
    QPointer<ScreenPlaybackWindow> playback = ScreenPlaybackWindow::current();
    ASSERT_FALSE(playback.isNull());
    EXPECT_FALSE(velmoRecordingLibraryIdle()) << "its playback is open";
    playback->deleteLater();
    ASSERT_TRUE(QTest::qWaitFor([&] { return playback.isNull(); }, kSettleMs));
    ASSERT_TRUE(QTest::qWaitFor([] { return velmoRecordingLibraryIdle(); }, kSettleMs)) << "all closed";

    // A scratch folder held (an export reading it), or any widget of the library's classes alive.
    const QString held = scratch(StaticDefaults::kRecordTempFile);
    RecordingScratch::claim(held);
    EXPECT_FALSE(velmoRecordingLibraryIdle());
    RecordingScratch::release(held);
    EXPECT_TRUE(QTest::qWaitFor([] { return velmoRecordingLibraryIdle(); }, kSettleMs));
    {
        JuxRecordButton button;
        EXPECT_FALSE(velmoRecordingLibraryIdle()) << "a widget of the recorder engine";
    }
    EXPECT_TRUE(velmoRecordingLibraryIdle());
}

// The recording bar was mapped before its buttons counted, 679 px wide, and grown to 838 px right
// after; the Record button's mode panel was mapped at (0, 0) and moved after. A window manager
// may keep a window's first place or size: each is mapped where and as large as it stays.
TEST_F(RecordWindowX11, TheBarAndTheModePanelAreMappedWhereAndAsLargeAsTheyStay)
{
    // The annotation tools on the bar, as the program has them.
    initMarkEdit();
    ServerMapLog server;
    ASSERT_TRUE(server.isOpen());
    QPointer<ScreenRecordWindow> window = open(QRect(400, 300, 800, 450));
    ActionsBar* bar = window->actionBar();
    ASSERT_NE(bar, nullptr);
    // Settled once the server has the window where the toolkit has it.
    const auto settled = [&](QWidget* widget) {
        return QTest::qWaitFor(
            [&] { return server.current(xcb_window_t(widget->winId())) == widget->geometry(); }, kSettleMs);
    };
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .toStdString();
    };
    EXPECT_TRUE(settled(bar)) << "the bar at " << text(bar->geometry());
    EXPECT_EQ(text(server.firstMapped(xcb_window_t(bar->winId()))), text(bar->geometry())) << "the bar";

    RecordModePanel* panel = window->recordModePanel();
    ASSERT_NE(panel, nullptr);
    panel->onParentHoverEvent(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kSettleMs));
    EXPECT_TRUE(settled(panel)) << "the panel at " << text(panel->geometry());
    EXPECT_EQ(text(server.firstMapped(xcb_window_t(panel->winId()))), text(panel->geometry()))
        << "the mode panel";
}

TEST(RecordArea, AnOddSideGrowsByOnePixelTowardsTheSideThatStaysOnTheScreen)
{
    if (!JuxScreenManager::isInited()) {
        JuxScreenManager::init({});
    }
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    struct Case
    {
        const char* what;
        QRect area;
        QRect expected;
    };
    const Case cases[] = {
        {"even: unchanged", QRect(100, 100, 640, 480), QRect(100, 100, 640, 480)},
        {"odd width inside: a column on the right", QRect(101, 100, 639, 480), QRect(101, 100, 640, 480)},
        {"odd width at the right edge: a column on the left", QRect(s.right() - 300, 100, 301, 200),
         QRect(s.right() - 301, 100, 302, 200)},
        {"odd height at the bottom edge: a row on top", QRect(100, s.bottom() - 200, 300, 201),
         QRect(100, s.bottom() - 201, 300, 202)},
        {"odd width wider than the screen: on the right anyway", QRect(s.left(), 0, s.width() + 1, 10),
         QRect(s.left(), 0, s.width() + 2, 10)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(makeEvenRecordRect(c.area), c.expected) << c.what;
    }
}

} // namespace

namespace {

class QuickRecordWindowX11 : public RecordWindowX11
{
protected:
    QuickRecordWindowX11() { gJuxMovieConfig.record.recordMode = 1; }

    QTemporaryDir mOut;
};

TEST_F(QuickRecordWindowX11, AskedOnceThenRecordsAndExportsTheMp4ToTheChosenPathAndCloses)
{
    const QString last = mOut.filePath(QStringLiteral("earlier/last.mp4"));
    QDir().mkpath(QFileInfo(last).path());
    LocalStorage.set(QStringLiteral("Recording.QuickSaveLastPath"), last);
    // No such choice: "Original Quality" is shown and stored when confirmed.
    LocalStorage.set(QStringLiteral("Recording.QuickRecordQuality"), 30);
    const QString target = mOut.filePath(QStringLiteral("quick.mp4"));

    QPointer<ScreenRecordWindow> window = open(QRect(201, 150, 319, 240));
    EXPECT_FALSE(window->keyboardMouseControl()->isVisible()) << "a quick recording records no keys or mouse";
    QString startFolder;
    {
        MsgBoxAnswerer explain(JuxMsgBox::ButtonConfirm, true);
        velmo::test::FileDialogDriver save([&](QFileDialog* dialog) {
            startFolder = QDir(dialog->directory()).absolutePath();
            dialog->selectFile(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        window->recordButton()->click();
        ASSERT_EQ(explain.messages.size(), 1);
        ASSERT_TRUE(save.seen);
    }
    EXPECT_EQ(startFolder, QFileInfo(last).absolutePath());
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("Recording.QuickModeNoAskAgain"), false).toBool());
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Recording.QuickRecordQuality"), 0).toInt(), 100);
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Recording.QuickSaveLastPath"), QString()).toString(), target);
    ASSERT_EQ(window->state(), ScreenRecordWindow::Recording);
    ASSERT_NE(window->quickRecorder(), nullptr);
    EXPECT_EQ(window->multiTrackRecorder(), nullptr);
    EXPECT_EQ(window->recordingFolder(), scratch(StaticDefaults::kQuickRecordTempFile));

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->shownRecordTime() >= 1500; }, kSettleMs));
    window->recordButton()->click();
    EXPECT_FALSE(window->recordButton()->isEnabled()) << "no second stop while the export runs";
    bool progressShown = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                progressShown = progressShown || (qobject_cast<QDialog*>(widget) && widget->isVisible() &&
                                                  widget->metaObject()->className() ==
                                                      QByteArray("QuickExportProgressDialog"));
            }
            return window.isNull();
        },
        kSettleMs));
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(ScreenPlaybackWindow::current(), nullptr) << "no playback after a quick recording";
    const velmo::test::ChildResult probe = velmo::test::runChild(
        QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                    "stream=codec_name,width,height", "-of", "csv=p=0", target});
    EXPECT_EQ(probe.out.trimmed(), QStringLiteral("h264,320,240"));
}

TEST_F(QuickRecordWindowX11, DecliningTheQuestionStartsNothingButKeepsDontRemindAgain)
{
    QPointer<ScreenRecordWindow> window = open(QRect(100, 100, 300, 200));
    {
        MsgBoxAnswerer explain(JuxMsgBox::ButtonCancel, true);
        window->recordButton()->click();
        ASSERT_EQ(explain.messages.size(), 1);
    }
    EXPECT_EQ(window->state(), ScreenRecordWindow::Idle);
    EXPECT_FALSE(window->recordButton()->isRecording());
    EXPECT_TRUE(window->fpsLabel()->isEnabled());
    EXPECT_TRUE(window->quickSavePath().isEmpty());
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("Recording.QuickModeNoAskAgain"), false).toBool());

    // Next time only the path is asked; cancelling it declines as well.
    velmo::test::FileDialogDriver save([](QFileDialog* dialog) { dialog->reject(); });
    MsgBoxAnswerer none(JuxMsgBox::ButtonConfirm, false);
    window->recordButton()->click();
    EXPECT_TRUE(save.seen);
    EXPECT_TRUE(none.messages.isEmpty());
    EXPECT_EQ(window->state(), ScreenRecordWindow::Idle);
}

TEST_F(QuickRecordWindowX11, NormalModeChosenOnThePanelShowsTheKeysControlForgetsThePathAndStarts)
{
    LocalStorage.set(QStringLiteral("Recording.QuickModeNoAskAgain"), true);
    QPointer<ScreenRecordWindow> window = open(QRect(100, 100, 300, 200));
    {
        velmo::test::FileDialogDriver save([&](QFileDialog* dialog) {
            // A quick recording is an MP4, whatever suffix the name was typed with.
            dialog->selectFile(mOut.filePath(QStringLiteral("a.gif")));
            static_cast<QDialog*>(dialog)->accept();
        });
        window->onRecordModeSelected(1);
    }
    ASSERT_EQ(window->state(), ScreenRecordWindow::Recording) << "choosing a mode starts at once";
    EXPECT_EQ(window->quickSavePath(), mOut.filePath(QStringLiteral("a.gif.mp4")));
    window->rerecordButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kSettleMs));
    window = ScreenRecordWindow::current();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->quickSavePath().isEmpty()) << "every window asks for its own path";

    window->onRecordModeSelected(0);
    EXPECT_EQ(LocalStorage.get(QStringLiteral("Recording.RecordMode"), -1).toInt(), 0);
    EXPECT_TRUE(window->keyboardMouseControl()->isVisible());
    ASSERT_EQ(window->state(), ScreenRecordWindow::Recording);
    EXPECT_NE(window->multiTrackRecorder(), nullptr);
}

// Two fake cameras; the picture of each arrives only when the test hands it over.
class CameraRecordWindowX11 : public RecordWindowX11
{
protected:
    CameraRecordWindowX11()
    {
        cameras.setCameras(2);
        auto& camera = gJuxMovieConfig.record.camera;
        camera.enabled = true;
        camera.deviceIndex = 0;
        camera.deviceIndex2 = -1;
        camera.size = 200;
        camera.size2 = 200;
    }

    velmo::test::FakeVideoCaptureDevices cameras;
    velmo::test::FakeCameraCapture capture;
};

TEST_F(CameraRecordWindowX11, OneOverlaySitsInTheCornerASecondBesideItAndFailuresTurnTheCameraOff)
{
    const QRect area(100, 100, 800, 600);
    QPointer<ScreenRecordWindow> window = open(area);
    CameraOverlayWidget* first = window->cameraOverlay(0);
    CameraOverlayWidget* second = window->cameraOverlay(1);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible()) << "the second camera is off until a device is chosen";
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    first->onFrameReady(picture);
    EXPECT_EQ(first->geometry().right(), area.right() - 8);
    EXPECT_EQ(first->geometry().bottom(), area.bottom() - 8);

    gJuxMovieConfig.record.camera.deviceIndex2 = 1;
    window->applyCameraConfig();
    ASSERT_TRUE(second->isVisible());
    second->onFrameReady(picture);
    EXPECT_EQ(second->geometry().right(), first->geometry().left() - 8 - 1);
    EXPECT_EQ(second->geometry().bottom(), first->geometry().bottom());

    // The second fails while the first shows: the camera control stays.
    emit second->sigCameraUnavailable(QStringLiteral("unplugged"));
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(gJuxMovieConfig.record.camera.enabled);
    // The only one left fails: the camera setting goes off.
    emit first->sigCameraUnavailable(QStringLiteral("unplugged"));
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(gJuxMovieConfig.record.camera.enabled);

    window->applyCameraConfig();
    EXPECT_FALSE(first->isVisible()) << "off stays off";
}

} // namespace

// Where and how large each actions bar's window was as it was handed to the window system.
class BarsAsMapped : public QObject
{
public:
    BarsAsMapped() { qApp->installEventFilter(this); }
    ~BarsAsMapped() override { qApp->removeEventFilter(this); }
    QRect of(ActionsBar* bar) const { return mMapped.value(bar); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window is told it shows just before the window system maps it.
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Show && window) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* bar = qobject_cast<ActionsBar*>(widget);
                if (bar && bar->windowHandle() == window && !mMapped.contains(bar)) {
                    mMapped.insert(bar, bar->geometry());
                }
            }
        }
        return false;
    }

private:
    QHash<ActionsBar*, QRect> mMapped;
};

// A 1024x600 screen at ratios 1, 1.5 and 2: the recording bar and then the playback bar ran past
// the screen's right edge. Each keeps inside the work area, its rows wrapped where the screen is
// too narrow for one. A bar was first mapped with only some of its items counted and sized and
// placed right after, which a window manager may undo: each is mapped where and as large as it
// stays.
class RecordBarsOnASmallScreen : public RecordWindowX11, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        // The annotation tools on the bar, as the program has them.
        initMarkEdit();
        mDpi = std::make_unique<velmo::test::ScopedScreenDpi>(96 * GetParam());
        mScreen = std::make_unique<velmo::test::ScreenOverride>(QRect(0, 0, 1024, 600));
        // The screens as the toolkit tells them, the small one among them.
        JuxScreenManager::release();
        JuxScreenManager::init({&mQtScreens, nullptr});
    }
    void TearDown() override
    {
        delete ScreenRecordWindow::current();
        delete ScreenPlaybackWindow::current();
        mScreen.reset();
        mDpi.reset();
        JuxScreenManager::release();
        JuxScreenManager::init({});
    }

    // The bar's buttons stand still inside the screen.
    static bool keepsInside(ActionsBar* bar, QRect* placed)
    {
        QRect before;
        return QTest::qWaitFor(
            [&] {
                *placed = bar->calcRealGlobalGeometry();
                const bool still = *placed == before;
                before = *placed;
                return still && QRect(0, 0, 1024, 600).contains(*placed);
            },
            kSettleMs);
    }

    int mQtScreens = 0;
    std::unique_ptr<velmo::test::ScopedScreenDpi> mDpi;
    std::unique_ptr<velmo::test::ScreenOverride> mScreen;
};

TEST_P(RecordBarsOnASmallScreen, TheRecordingAndThePlaybackBarKeepInsideTheScreen)
{
    BarsAsMapped mapped;
    QPointer<ScreenRecordWindow> window = open(QRect(128, 100, 512, 300));
    ASSERT_NE(window->actionBar(), nullptr);
    QRect placed;
    EXPECT_TRUE(keepsInside(window->actionBar(), &placed))
        << "recording bar at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
        << placed.height();
    EXPECT_EQ(mapped.of(window->actionBar()), window->actionBar()->geometry()) << "the recording bar";
    ASSERT_TRUE(startWith(window));
    window->recordButton()->click();
    ScreenPlaybackWindow* playback = ScreenPlaybackWindow::current();
    ASSERT_NE(playback, nullptr);
    ASSERT_NE(playback->actionBar(), nullptr);
    EXPECT_TRUE(keepsInside(playback->actionBar(), &placed))
        << "playback bar at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
        << placed.height();
    EXPECT_EQ(mapped.of(playback->actionBar()), playback->actionBar()->geometry()) << "the playback bar";
}

// Neither above nor below the frame had room for the bar, which then stood over the recorded
// area and was recorded with it. It stands beside the frame where a side has room, else it stays
// inside the screen.
TEST_P(RecordBarsOnASmallScreen, TheRecordingBarStandsClearOfTheAreaWhereASideHasRoom)
{
    const struct
    {
        const char* name;
        QRect area;
        bool roomBeside;
    } rows[] = {
        {"room on the right only", QRect(100, 60, 500, 480), true},
        {"room on the left only", QRect(424, 60, 500, 480), true},
        {"no room on any side", QRect(40, 40, 944, 520), false},
    };
    for (const auto& row : rows) {
        QPointer<ScreenRecordWindow> window = open(row.area);
        ActionsBar* bar = window->actionBar();
        ASSERT_NE(bar, nullptr);
        QRect placed;
        EXPECT_TRUE(keepsInside(bar, &placed)) << row.name << ": bar at " << placed.x() << "," << placed.y()
                                               << " " << placed.width() << "x" << placed.height();
        const QRect frame = bar->geometry();
        if (row.roomBeside) {
            EXPECT_FALSE(frame.intersects(window->shotRect()))
                << row.name << ": bar at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                << frame.height();
        }
        delete window;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, RecordBarsOnASmallScreen, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Ratio" + std::to_string(int(info.param * 10));
                         });
