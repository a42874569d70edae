// The quick recorder's start and its frames: start failures leave it idle; the frame rate sets
// the tick and the encoder; the start wipes what an earlier recording left in the scratch folder
// (nothing else) and writes the recovery metadata
// before frame 0; frames are due by elapsed time, a late tick repeats one picture, refused
// frames are counted as dropped; pause stops the clock.
#include "recording/QuickScreenRecorder.h"

#include "quickrec/QuickRecorderFakes.h"
#include "style/PixelRatio.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using quickrec::BackendScript;
using velmo::test::LogCapture;

namespace {

const QRect kArea(30, 40, 64, 48);

struct Rig
{
    // The recorder's clock stands until a test moves it: which frames are due never depends on
    // how fast the machine runs the test.
    Rig() : script(manualScript()), recorder(quickrec::fakeBackend(script), nullptr)
    {
        config.outputDir = scratch();
        recorder.setConfig(config);
        recorder.setRecordArea(kArea);
    }
    static std::shared_ptr<BackendScript> manualScript()
    {
        auto script = std::make_shared<BackendScript>();
        script->manualClock = true;
        return script;
    }
    void advance(qint64 ms) { script->nowMs += ms; }
    QString scratch() const { return dir.filePath(QStringLiteral("QuickRecordTempFile")); }
    void setFps(int fps)
    {
        config.fps = fps;
        recorder.setConfig(config);
    }

    QTemporaryDir dir;
    QuickRecordConfig config;
    std::shared_ptr<BackendScript> script;
    QuickScreenRecorder recorder;
};

int loggedNumber(const LogCapture& log, const QString& key)
{
    const QRegularExpression number(QRegularExpression::escape(key) + QStringLiteral(" (-?\\d+)"));
    for (const QString& line : log.lines()) {
        const QRegularExpressionMatch match = number.match(line);
        if (match.hasMatch()) {
            return match.captured(1).toInt();
        }
    }
    return -1000;
}

TEST(QuickRecorderStart, FailuresReportTheirTextAndLeaveTheRecorderIdle)
{
    struct Case
    {
        const char* name;
        QRect area;
        bool noOutputDir;
        bool sourceMissing;
        bool encoderMissing;
        bool encoderInvalid;
        QString error;
    };
    const Case cases[] = {
        {"no area", QRect(), false, false, false, false, QStringLiteral("Record area not set")},
        {"empty area", QRect(5, 5, 0, 40), false, false, false, false, QStringLiteral("Record area not set")},
        {"no folder", kArea, true, false, false, false, QStringLiteral("Output directory not set")},
        {"no source", kArea, false, true, false, false, QStringLiteral("Failed to initialize quick recorder")},
        {"no encoder", kArea, false, false, true, false, QStringLiteral("Failed to initialize quick recorder")},
        {"encoder that cannot open its file", kArea, false, false, false, true,
         QStringLiteral("Failed to initialize quick recorder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.script->sourceMissing = c.sourceMissing;
        rig.script->encoderMissing = c.encoderMissing;
        rig.script->encoderInvalid = c.encoderInvalid;
        if (c.noOutputDir) {
            rig.config.outputDir.clear();
            rig.recorder.setConfig(rig.config);
        }
        rig.recorder.setRecordArea(c.area);
        QSignalSpy errors(&rig.recorder, &QuickScreenRecorder::recordingError);
        QSignalSpy started(&rig.recorder, &QuickScreenRecorder::recordingStarted);
        EXPECT_FALSE(rig.recorder.startRecording());
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), c.error);
        EXPECT_EQ(started.count(), 0);
        EXPECT_TRUE(rig.script->added.isEmpty());
        // Idle: a stop exports at once instead of stopping anything.
        QSignalSpy stopped(&rig.recorder, &QuickScreenRecorder::recordingStopped);
        QSignalSpy finished(&rig.recorder, &QuickScreenRecorder::exportFinished);
        rig.recorder.stopAndExport(QString());
        EXPECT_EQ(stopped.count(), 0);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_FALSE(finished.at(0).at(0).toBool());
    }
}

TEST(QuickRecorderStart, TheFrameRateSetsTheTickAndTheEncoder)
{
    struct Case
    {
        int fps;
        int storedFps;
        int intervalMs;
    };
    const Case cases[] = {{0, 24, 41}, {-5, 24, 41}, {1, 1, 1000}, {24, 24, 41}, {60, 60, 16}, {1000, 1000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        Rig rig;
        rig.config.quality = 55;
        rig.config.hardwareAcceleration = true;
        rig.config.includeCursor = false;
        rig.setFps(c.fps);
        EXPECT_EQ(rig.recorder.config().fps, c.storedFps);
        ASSERT_TRUE(rig.recorder.startRecording());
        EXPECT_EQ(rig.recorder.frameInterval(), c.intervalMs);
        EXPECT_EQ(rig.script->settings.fps, c.storedFps);
        EXPECT_EQ(rig.script->settings.quality, 55);
        EXPECT_TRUE(rig.script->settings.hardwareAcceleration);
        EXPECT_FALSE(rig.script->withCursor);
        EXPECT_EQ(rig.script->settings.frameSize, kArea.size()); // pixel ratio 1 here
        EXPECT_EQ(rig.script->settings.outputPath, rig.scratch() + QStringLiteral("/Screen/screen_record.mp4"));
        rig.recorder.stopRecording();
    }
}

TEST(QuickRecorderStart, AStartWipesTheScratchFolderAndWritesTheMetadataBeforeFrameZero)
{
    Rig rig;
    rig.config.systemAudio = false;
    rig.config.microphone = false;
    rig.setFps(30);
    ASSERT_TRUE(QDir().mkpath(rig.scratch() + QStringLiteral("/Voice")));
    QFile stale(rig.scratch() + QStringLiteral("/Voice/system_audio_old.wav"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const QString staleVideo = rig.scratch() + QStringLiteral("/Screen/screen_record_recovered.mp4");
    ASSERT_TRUE(quickrec::writeFile(staleVideo, "old"));
    // Not a recording's: a start leaves it alone.
    const QString foreign = rig.scratch() + QStringLiteral("/notes/keep.txt");
    ASSERT_TRUE(quickrec::writeFile(foreign, "mine"));

    QSignalSpy started(&rig.recorder, &QuickScreenRecorder::recordingStarted);
    ASSERT_TRUE(rig.recorder.startRecording());
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(QFile::exists(stale.fileName()));
    EXPECT_FALSE(QFile::exists(staleVideo));
    EXPECT_EQ(quickrec::readFile(foreign), QByteArray("mine"));
    EXPECT_TRUE(QDir(rig.scratch() + QStringLiteral("/Screen")).exists());
    EXPECT_EQ(rig.script->added, QList<int>{0}); // frame 0 at once

    QFile metaFile(rig.scratch() + QStringLiteral("/TrackManager.meta"));
    ASSERT_TRUE(metaFile.open(QIODevice::ReadOnly));
    const QJsonObject meta = QJsonDocument::fromJson(metaFile.readAll()).object();
    EXPECT_EQ(meta.value("version").toString(), QStringLiteral("1.0"));
    EXPECT_EQ(meta.value("fps").toInt(), 30);
    EXPECT_EQ(meta.value("duration").toInt(-1), 0);
    const QJsonObject area = meta.value("recordArea").toObject();
    EXPECT_EQ(QRect(area.value("x").toInt(), area.value("y").toInt(), area.value("width").toInt(),
                    area.value("height").toInt()),
              kArea);
    EXPECT_DOUBLE_EQ(meta.value("pixelRatio").toDouble(), getPixelRatio(kArea));
    EXPECT_DOUBLE_EQ(meta.value("devicePixelRatio").toDouble(), getDevicePixelRatio(kArea));
    const QJsonObject tracks = meta.value("tracks").toObject();
    EXPECT_TRUE(tracks.value("screenTrack").toBool());
    for (const char* off : {"mouseTrack", "keyboardTrack", "systemAudio", "microphoneAudio"}) {
        EXPECT_TRUE(tracks.contains(QLatin1String(off))) << off;
        EXPECT_FALSE(tracks.value(QLatin1String(off)).toBool()) << off;
    }

    // Recording already: a second start changes nothing.
    const int captures = rig.script->captures;
    EXPECT_FALSE(rig.recorder.startRecording());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(rig.script->captures, captures);
    rig.recorder.stopRecording();
}

TEST(QuickRecorderFrames, ALateTickWritesOnePictureUnderEveryIndexDueMeanwhile)
{
    Rig rig;
    rig.setFps(20); // 50 ms a frame
    ASSERT_TRUE(rig.recorder.startRecording());
    // A tick before the next frame is due captures nothing.
    rig.recorder.onFrameTimeout();
    EXPECT_EQ(rig.script->captures, 1);

    rig.advance(170); // more than three periods
    rig.recorder.onFrameTimeout();
    EXPECT_EQ(rig.script->captures, 2);
    ASSERT_EQ(rig.script->added.size(), 4); // indices 0 to 3 were due by 170 ms
    for (int i = 0; i < rig.script->added.size(); ++i) {
        EXPECT_EQ(rig.script->added.at(i), i);
    }
    for (int i = 2; i < rig.script->added.size(); ++i) {
        EXPECT_EQ(rig.script->addedKeys.at(i), rig.script->addedKeys.at(1)) << i;
    }
    EXPECT_NE(rig.script->addedKeys.at(1), rig.script->addedKeys.at(0));
    rig.recorder.stopRecording();
}

TEST(QuickRecorderFrames, TheFirstPictureOfTheSourceStandsForEveryIndexDueBeforeIt)
{
    Rig rig;
    rig.setFps(50); // 20 ms a frame
    rig.script->noPictureYet = 2;
    ASSERT_TRUE(rig.recorder.startRecording());
    rig.advance(30);
    rig.recorder.onFrameTimeout();
    EXPECT_EQ(rig.script->captures, 0); // nothing to take yet, nothing written
    EXPECT_TRUE(rig.script->added.isEmpty());

    rig.advance(50);
    rig.recorder.onFrameTimeout();
    EXPECT_EQ(rig.script->captures, 1);
    ASSERT_EQ(rig.script->added.size(), 5); // indices 0 to 4 were due by 80 ms
    for (int i = 0; i < rig.script->added.size(); ++i) {
        EXPECT_EQ(rig.script->added.at(i), i);
        EXPECT_EQ(rig.script->addedKeys.at(i), rig.script->addedKeys.at(0));
    }
    rig.recorder.stopRecording();
}

TEST(QuickRecorderFrames, FramesTheEncoderRefusesAreDroppedFromThatIndexOn)
{
    LogCapture log;
    Rig rig;
    rig.setFps(100); // 10 ms a frame
    rig.script->refuse = {3};
    ASSERT_TRUE(rig.recorder.startRecording());
    rig.advance(100);
    rig.recorder.onFrameTimeout();
    rig.recorder.pauseRecording(); // no flush at the stop
    rig.recorder.stopRecording();

    EXPECT_EQ(rig.script->added, (QList<int>{0, 1, 2}));
    EXPECT_EQ(loggedNumber(log, QStringLiteral("logicalFrames=")), 3);
    // The tick was due at index 10; indices 3 ... 10 were dropped.
    EXPECT_EQ(loggedNumber(log, QStringLiteral("droppedFrames=")), 10 - 3 + 1);
}

TEST(QuickRecorderFrames, ABusyEncoderCostsNoCaptureAndTheNextTickCatchesUp)
{
    LogCapture log;
    Rig rig;
    rig.setFps(100);
    rig.script->busyTicks = 1; // the tick of the start
    ASSERT_TRUE(rig.recorder.startRecording());
    EXPECT_EQ(rig.script->captures, 0);
    EXPECT_TRUE(rig.script->added.isEmpty());
    rig.advance(50);
    rig.recorder.onFrameTimeout();
    EXPECT_EQ(rig.script->captures, 1);
    ASSERT_EQ(rig.script->added.size(), 6); // indices 0 to 5 were due by 50 ms
    for (int i = 0; i < rig.script->added.size(); ++i) {
        EXPECT_EQ(rig.script->added.at(i), i);
        EXPECT_EQ(rig.script->addedKeys.at(i), rig.script->addedKeys.at(0));
    }
    rig.recorder.pauseRecording();
    rig.recorder.stopRecording();
    EXPECT_EQ(loggedNumber(log, QStringLiteral("droppedFrames=")), 1);
}

TEST(QuickRecorderFrames, PicturesOfAnotherSizeAreScaledToTheEncodersSize)
{
    Rig rig;
    rig.script->pictureSize = kArea.size() * 2;
    rig.setFps(50);
    ASSERT_TRUE(rig.recorder.startRecording());
    rig.advance(60);
    rig.recorder.onFrameTimeout();
    const QRect moved = kArea.translated(100, 0);
    rig.recorder.updateRecordArea(moved);
    EXPECT_EQ(rig.script->areaUpdates, QList<QRect>{moved});
    rig.recorder.stopRecording();
    ASSERT_GE(rig.script->addedSizes.size(), 2);
    for (const QSize& size : rig.script->addedSizes) {
        EXPECT_EQ(size, kArea.size());
    }
}

TEST(QuickRecorderFrames, PauseStopsTheClockAndResumeGoesOnFromThere)
{
    Rig rig;
    rig.setFps(100);
    QSignalSpy paused(&rig.recorder, &QuickScreenRecorder::recordingPaused);
    QSignalSpy resumed(&rig.recorder, &QuickScreenRecorder::recordingResumed);
    ASSERT_TRUE(rig.recorder.startRecording());
    rig.advance(50);
    rig.recorder.pauseRecording();
    rig.recorder.pauseRecording();
    EXPECT_EQ(paused.count(), 1);
    EXPECT_EQ(rig.script->added, QList<int>{0}); // a pause writes nothing more

    rig.advance(300); // paused: not counted
    EXPECT_TRUE(rig.recorder.startRecording());
    EXPECT_EQ(resumed.count(), 1);
    rig.advance(20);
    rig.recorder.onFrameTimeout();
    // The indices stay consecutive and count only the running time: 70 ms at 100 fps.
    EXPECT_EQ(rig.script->added, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    rig.recorder.stopRecording();
}

} // namespace
