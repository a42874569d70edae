// A recording cut short, as a killed program leaves it: the recorder's folder copied while it
// records, its video cut inside a fragment and a sound file whose sizes were never written. At
// the next start it is archived, offered, and Recover opens the playback window on the archived
// folder with a repaired video that ffprobe reads; Cancel and a hopeless video are answered too.
#include "../app_x11/ProgramWindows.h"
#include "../app_x11/VelmoCopy.h"
#include "base/StaticDefaultLists.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "notification/JuxMsgBox.h"
#include "platform/kits/VelmoIcon.h"
#include "recording/PlaybackWindowLink.h"
#include "recording/RecordingRecoveryManager.h"
#include "recording/ScreenPlaybackWindow.h"
#include "support/ChildProcess.h"
#include "support/LogCapture.h"
#include "support/PatternWindow.h"
#include "support/ScreenShows.h"
#include "utils/FileUtils.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <gtest/gtest.h>

namespace RRM = RecordingRecoveryManager;
using velmo::test::runChild;

namespace {

const QRect kArea(120, 110, 320, 240);

QString probe(const QStringList& args)
{
    const velmo::test::ChildResult r = runChild("ffprobe", QStringList{"-v", "error"} + args);
    return r.exitCode == 0 ? r.out.trimmed() : QStringLiteral("error: ") + r.err.trimmed();
}

// How many of its fragments an MP4 file being written holds so far.
int fragmentsIn(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("moof")) : 0;
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

bool cutFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.resize(bytes);
}

// Answers the next message box with `button` and keeps the texts it showed.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(QList<int> buttons) : mButtons(std::move(buttons))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<JuxMsgBox*>(widget);
                if (!box || !box->isVisible() || mAnswered.contains(box)) {
                    continue;
                }
                QStringList texts;
                for (const QLabel* label : box->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty()) {
                        texts << label->text();
                    }
                }
                shown << texts.join(" | ");
                savePicture(box);
                mAnswered << box;
                // A box beyond those expected is cancelled, and counted: the test fails on the
                // count instead of waiting on a box nobody answers.
                box->done(mButtons.isEmpty() ? int(JuxMsgBox::ButtonCancel) : mButtons.takeFirst());
            }
        });
        mTimer.start(50);
    }

    QStringList shown;

private:
    void savePicture(QWidget* box)
    {
        const QString dir = qEnvironmentVariable("VELMO_SCREENSHOT_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir)) {
            box->grab().save(QStringLiteral("%1/recovery-box-%2.png").arg(dir).arg(shown.size()));
        }
    }

    QList<int> mButtons;
    QList<QPointer<QWidget>> mAnswered;
    QTimer mTimer;
};

class RecoveryX11 : public ::testing::Test
{
protected:
    RecoveryX11()
    {
        VelmoIcon::ensureFontLoaded();
        scratch = getTempFileName(StaticDefaults::kRecordTempFile);
        recovery = getTempFileName("RecordingRecovery");
    }
    ~RecoveryX11() override
    {
        if (QWidget* window = PlaybackWindowLink::current()) {
            delete window;
        }
        QDir(scratch).removeRecursively();
        QDir(recovery).removeRecursively();
    }

    // Records the area while it changes colour and leaves in `target` what the recorder's folder
    // held once five fragments of video and the pointer's track were in, with the video cut
    // `cutBytes` before its end.
    void recordAndCutShort(qint64 cutBytes) { recordAndCutShortInto(scratch, cutBytes); }
    void recordAndCutShortInto(const QString& target, qint64 cutBytes)
    {
        velmo::test::PatternWindow window(kArea, QImage());
        int next = 0;
        QTimer repaint;
        QObject::connect(&repaint, &QTimer::timeout, [&] {
            window.setPicture(velmo::test::PatternWindow::makePattern(kArea.size(), next++));
        });
        repaint.start(100);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return next > 0; }, 10000));
        ASSERT_TRUE(velmo::test::waitScreenShows(&window));

        JuxMultiTrackRecorder recorder;
        JuxMultiTrackRecorder::RecordConfig config;
        config.dataDir = live.filePath("recording");
        config.fps = 25;
        config.recordKeyboard = false;
        recorder.setRecordArea(kArea);
        recorder.setRecordConfig(config);
        ASSERT_TRUE(recorder.startRecording());
        // The pointer's track is written about once a second, the video a fragment at a time:
        // both must be in what a kill leaves.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return fragmentsIn(config.dataDir + "/Screen/screen_record.mp4") >= 5 &&
                       QFileInfo::exists(config.dataDir + "/Mouse/mousemoves-0.json") &&
                       QFileInfo::exists(config.dataDir + "/Mouse/cursor.json");
            },
            60000));
        ASSERT_TRUE(copyTree(config.dataDir, target));
        recorder.stopRecording();
        repaint.stop();

        const QString video = target + "/Screen/screen_record.mp4";
        const qint64 size = QFileInfo(video).size();
        ASSERT_GT(size, cutBytes + 1000);
        ASSERT_TRUE(cutFile(video, size - cutBytes));
    }

    // A microphone file as a killed recorder leaves it: sizes still 0, cut inside a frame.
    void addCutSound()
    {
        const QString wav = scratch + "/Voice/microphone.wav";
        ASSERT_TRUE(QDir().mkpath(scratch + "/Voice"));
        ASSERT_EQ(
            runChild("sox", {"-n", "-r", "8000", "-c", "2", "-b", "16", wav, "synth", "1", "sine", "440"})
                .exitCode,
            0);
        QFile file(wav);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.mid(36, 4) == "data") << "sox wrote the plain header";
        qToLittleEndian<quint32>(0, bytes.data() + 4);
        qToLittleEndian<quint32>(0, bytes.data() + 40);
        bytes.chop(1);
        ASSERT_TRUE(file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()));
    }

    QTemporaryDir live;
    QString scratch;
    QString recovery;
};

TEST_F(RecoveryX11, RecoverOpensThePlaybackWindowOnTheArchivedRepairedRecording)
{
    recordAndCutShort(3000);
    addCutSound();
    QStringList dirs;
    RRM::collectInterruptedRecordings(dirs);
    ASSERT_EQ(dirs.size(), 1);
    const QString archived = dirs.first();
    EXPECT_TRUE(archived.startsWith(recovery + '/')) << archived.toStdString();
    EXPECT_TRUE(archived.endsWith("/RecordTempFile"));
    EXPECT_FALSE(QFileInfo::exists(scratch));

    BoxAnswerer answer({JuxMsgBox::ButtonConfirm});
    RRM::prompt(dirs, nullptr);
    ASSERT_EQ(answer.shown.size(), 1);
    EXPECT_TRUE(answer.shown[0].contains("Velmo found an interrupted recording. Do you want to recover it?"))
        << answer.shown[0].toStdString();

    auto* window = qobject_cast<ScreenPlaybackWindow*>(PlaybackWindowLink::current());
    ASSERT_TRUE(window);
    EXPECT_EQ(QDir(window->recordingFolder()).absolutePath(), QDir(archived).absolutePath());

    const QString repaired = archived + "/Screen/screen_record_recovered.mp4";
    EXPECT_EQ(probe({"-select_streams", "v:0", "-show_entries", "stream=codec_name,width,height", "-of",
                     "csv=p=0", repaired}),
              QStringLiteral("h264,%1,%2").arg(kArea.width()).arg(kArea.height()));
    const int frames = probe({"-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=nb_read_frames", "-of", "csv=p=0", repaired})
                           .toInt();
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(QFileInfo::exists(archived + "/Screen/screen_record.mp4")) << "the damaged file stays";

    const velmo::test::ChildResult soxi =
        runChild("soxi", {"-s", archived + "/Voice/microphone_recovered.wav"});
    EXPECT_EQ(soxi.out.trimmed(), "7999") << "the cut frame is left out; " << soxi.err.toStdString();

    // Closing the window keeps the recording: it is no scratch folder of a new recording.
    delete window;
    // The window's end schedules the scratch clean-up 10 ms on; it must leave the folder.
    QTest::qWait(100);
    EXPECT_TRUE(QFileInfo::exists(repaired));
}

// Declined, the recording goes: kept, it would wait in the Temp folder for ever, offered at every
// start or at none.
TEST_F(RecoveryX11, CancelRemovesTheArchivedRecordingAndOpensNothing)
{
    recordAndCutShort(2000);
    QStringList dirs;
    RRM::collectInterruptedRecordings(dirs);
    ASSERT_EQ(dirs.size(), 1);
    ASSERT_TRUE(QFileInfo(dirs.first() + "/Screen/screen_record.mp4").isFile());
    BoxAnswerer answer({JuxMsgBox::ButtonCancel});
    RRM::prompt(dirs, nullptr);
    EXPECT_EQ(answer.shown.size(), 1);
    EXPECT_EQ(PlaybackWindowLink::current(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(dirs.first()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(dirs.first()).absolutePath())) << "nor its empty session";
    RRM::collectInterruptedRecordings(dirs);
    EXPECT_TRUE(dirs.isEmpty());
}

// The kill came before the video's first fragment was complete: the sound and the pointer are
// still offered, in the playback window over the recording's whole length, and the user is told
// that the video was lost.
TEST_F(RecoveryX11, AVideoBeyondRepairStillOffersItsSoundAndPointer)
{
    recordAndCutShort(2000);
    const QString video = scratch + "/Screen/screen_record.mp4";
    QFile file(video);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const int firstFragment = int(file.readAll().indexOf("moof")) - 4;
    file.close();
    ASSERT_GT(firstFragment, 0);
    ASSERT_TRUE(cutFile(video, firstFragment)) << "the header only, as a kill leaves it";
    addCutSound();
    QFile metaFile(scratch + "/TrackManager.meta");
    ASSERT_TRUE(metaFile.open(QIODevice::ReadWrite));
    QJsonObject meta = QJsonDocument::fromJson(metaFile.readAll()).object();
    QJsonObject tracks = meta["tracks"].toObject();
    tracks["microphoneAudio"] = true;
    meta["tracks"] = tracks;
    ASSERT_TRUE(metaFile.resize(0));
    metaFile.write(QJsonDocument(meta).toJson());
    metaFile.close();

    QStringList dirs;
    RRM::collectInterruptedRecordings(dirs);
    ASSERT_EQ(dirs.size(), 1);
    velmo::test::LogCapture log;
    BoxAnswerer answer({JuxMsgBox::ButtonConfirm, JuxMsgBox::ButtonConfirm});
    RRM::prompt(dirs, nullptr);
    ASSERT_EQ(answer.shown.size(), 2);
    EXPECT_TRUE(answer.shown[1].contains("Recovered: sound, mouse.\nNot recovered: video."))
        << answer.shown[1].toStdString();
    EXPECT_EQ(log.count("Recovered video is invalid"), 1);

    auto* window = qobject_cast<ScreenPlaybackWindow*>(PlaybackWindowLink::current());
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->manager());
    EXPECT_TRUE(window->manager()->voiceTrack());
    EXPECT_EQ(window->manager()->totalFrames(),
              qRound(meta["duration"].toDouble() * meta["fps"].toDouble() / 1000.0));
    EXPECT_TRUE(QFileInfo::exists(dirs.first() + "/Voice/microphone_recovered.wav"));
}

TEST_F(RecoveryX11, AVideoBeyondRepairEndsInTheFailureBox)
{
    ASSERT_TRUE(QDir().mkpath(scratch + "/Screen"));
    QFile meta(scratch + "/TrackManager.meta");
    ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
    meta.write(R"({"recordArea":{"x":0,"y":0,"width":64,"height":48},"tracks":{"mouseTrack":true}})");
    meta.close();
    QFile video(scratch + "/Screen/screen_record.mp4");
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    video.write(QByteArray(5000, '\x42'));
    video.close();

    QStringList dirs;
    RRM::collectInterruptedRecordings(dirs);
    velmo::test::LogCapture log;
    BoxAnswerer answer({JuxMsgBox::ButtonConfirm, JuxMsgBox::ButtonConfirm});
    RRM::prompt(dirs, nullptr);
    ASSERT_EQ(answer.shown.size(), 2);
    EXPECT_TRUE(answer.shown[1].contains("The interrupted recording could not be recovered."))
        << answer.shown[1].toStdString();
    EXPECT_EQ(log.count("Recovered video is invalid"), 1);
    EXPECT_EQ(PlaybackWindowLink::current(), nullptr);
}

TEST_F(RecoveryX11, OnlyTheFirstUsableOfSeveralRecordingsIsOpened)
{
    // Folders that cannot be played come first and are passed over.
    const auto folderWith = [&](const QString& name, const QByteArray& meta, const QByteArray& video) {
        const QString folder = live.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder + "/Screen"));
        QFile metaFile(folder + "/TrackManager.meta");
        EXPECT_TRUE(metaFile.open(QIODevice::WriteOnly) && metaFile.write(meta) == meta.size());
        QFile videoFile(folder + "/Screen/screen_record.mp4");
        EXPECT_TRUE(videoFile.open(QIODevice::WriteOnly) && videoFile.write(video) == video.size());
        return folder;
    };
    const QByteArray goodMeta = R"({"recordArea":{"x":0,"y":0,"width":64,"height":48}})";
    const QString noArea = folderWith("noarea", R"({"recordArea":{"x":0,"y":0,"width":0,"height":48}})", "x");
    const QString noVideo = folderWith("novideo", goodMeta, QByteArray(4000, '\x17'));
    recordAndCutShort(2000);
    const QString second = live.filePath("second");
    recordAndCutShortInto(second, 2000);
    velmo::test::LogCapture log;
    BoxAnswerer answer({JuxMsgBox::ButtonConfirm});
    RRM::prompt({noArea, noVideo, scratch, second}, nullptr);
    EXPECT_EQ(answer.shown.size(), 1) << "no failure box";
    auto* window = qobject_cast<ScreenPlaybackWindow*>(PlaybackWindowLink::current());
    ASSERT_TRUE(window);
    EXPECT_EQ(QDir(window->recordingFolder()).absolutePath(), QDir(scratch).absolutePath());
    EXPECT_EQ(log.count("Invalid recording area"), 1);
    EXPECT_EQ(log.count("Recovered video is invalid"), 1);
    EXPECT_FALSE(QFileInfo::exists(second + "/Screen/screen_record_recovered.mp4")) << "not even repaired";
    // What could not be opened now cannot be at a later start either; the one after the opened
    // one waits for it.
    EXPECT_FALSE(QFileInfo::exists(noArea));
    EXPECT_FALSE(QFileInfo::exists(noVideo));
    EXPECT_TRUE(QFileInfo(second + "/Screen/screen_record.mp4").isFile());
}

TEST_F(RecoveryX11, TheProgramOffersWhatAKilledRunLeftAndRecoverOpensIt)
{
    appx11::VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    const QString temp = velmo.programDir() + "/Temp";
    recordAndCutShortInto(temp + "/RecordTempFile", 2000);

    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitLog("Recoverable recording directories found: 1 archived: 1"))
        << qPrintable(velmo.log());
    QStringList boxes;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            boxes = runChild("xdotool", {"search", "--onlyvisible", "--name", "^Recover Recording$"})
                        .out.split('\n', Qt::SkipEmptyParts);
            return !boxes.isEmpty();
        },
        20000))
        << qPrintable(velmo.log());
    EXPECT_FALSE(QFileInfo::exists(temp + "/RecordTempFile")) << "moved before anything could reuse it";
    const QStringList sessions =
        QDir(temp + "/RecordingRecovery").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(sessions.size(), 1);
    const QString archived = temp + "/RecordingRecovery/" + sessions.first() + "/RecordTempFile";

    runChild("xdotool", {"windowactivate", "--sync", boxes.first()});
    runChild("xdotool", {"key", "--window", boxes.first(), "Return"});
    const QString repaired = archived + "/Screen/screen_record_recovered.mp4";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(repaired); }, 20000))
        << qPrintable(velmo.log());
    EXPECT_EQ(probe({"-select_streams", "v:0", "-show_entries", "stream=codec_name,width,height", "-of",
                     "csv=p=0", repaired}),
              QStringLiteral("h264,%1,%2").arg(kArea.width()).arg(kArea.height()));
    // The playback window shows the recording where it was recorded.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const appx11::XWindow& window : appx11::viewableProgramWindows(true)) {
                if (window.geometry.contains(kArea.center()) && window.geometry.width() >= kArea.width()) {
                    return true;
                }
            }
            return false;
        },
        10000));
    velmo.quitAndReadLog();
    EXPECT_TRUE(QFileInfo::exists(repaired)) << "quitting keeps the recovered recording";
}

} // namespace
