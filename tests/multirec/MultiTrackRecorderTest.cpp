// The recorder facade without input hooks or sound: its states and signals, its error texts,
// the area and options it hands to the track manager (read back from "TrackManager.meta"), and
// the self-check with its report.
#include "movie/recorder/JuxMovieMultiTrackTest.h"
#include "movie/recorder/JuxMovieUI.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"

#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every signal of the recorder in the order it came, the error with its text.
class SignalLog
{
public:
    explicit SignalLog(JuxMultiTrackRecorder& recorder)
    {
        QObject::connect(&recorder, &JuxMultiTrackRecorder::recordingStarted, [this] { names << "started"; });
        QObject::connect(&recorder, &JuxMultiTrackRecorder::recordingStopped, [this] { names << "stopped"; });
        QObject::connect(&recorder, &JuxMultiTrackRecorder::recordingPaused, [this] { names << "paused"; });
        QObject::connect(&recorder, &JuxMultiTrackRecorder::recordingResumed, [this] { names << "resumed"; });
        QObject::connect(&recorder, &JuxMultiTrackRecorder::recordingError,
                         [this](const QString& e) { names << "error: " + e; });
    }
    QStringList names;
};

// A recording of no track at all: the manager still keeps time and writes its description.
JuxMultiTrackRecorder::RecordConfig tracklessConfig(const QString& folder)
{
    JuxMultiTrackRecorder::RecordConfig config;
    config.dataDir = folder;
    config.recordScreen = false;
    config.recordMouseTrack = false;
    config.recordKeyboard = false;
    return config;
}

QJsonObject readMeta(const QString& folder)
{
    QFile file(folder + "/TrackManager.meta");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << folder.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QRect metaArea(const QJsonObject& meta)
{
    const QJsonObject a = meta["recordArea"].toObject();
    return QRect(a["x"].toInt(), a["y"].toInt(), a["width"].toInt(), a["height"].toInt());
}

class MultiTrackRecorderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        recorder.setRecordArea(QRect(10, 20, 320, 240));
        recorder.setRecordConfig(tracklessConfig(folder()));
    }
    QString folder() const { return dir.filePath("recording"); }

    QTemporaryDir dir;
    JuxMultiTrackRecorder recorder;
    SignalLog log{recorder};
};

struct Step
{
    const char* call;
    bool expected; // the result of a start; ignored for the other calls
};

struct StateCase
{
    const char* name;
    std::vector<Step> steps;
    QStringList signalNames;
    bool recordingAfter;
    bool pausedAfter;
};

class RecorderStates : public MultiTrackRecorderTest, public testing::WithParamInterface<StateCase>
{
};

TEST_P(RecorderStates, EachCallChangesStateAndSignalsAsTheStateAllows)
{
    const StateCase& c = GetParam();
    for (const Step& step : c.steps) {
        const QByteArray call(step.call);
        SCOPED_TRACE(call.constData());
        if (call == "start")
            EXPECT_EQ(recorder.startRecording(), step.expected);
        else if (call == "pause")
            recorder.pauseRecording();
        else if (call == "stop")
            recorder.stopRecording();
        else if (call == "keyboard off")
            recorder.setKeyboardRecordingEnabled(false);
        else if (call == "mouse on")
            recorder.setMouseRecordingEnabled(true);
        else
            FAIL() << "unknown step";
    }
    EXPECT_EQ(log.names, c.signalNames);
    EXPECT_EQ(recorder.isRecording(), c.recordingAfter);
    EXPECT_EQ(recorder.isPaused(), c.pausedAfter);
    if (recorder.isRecording())
        recorder.stopRecording();
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, RecorderStates,
    testing::Values(
        StateCase{"StartTwice", {{"start", true}, {"start", false}}, {"started"}, true, false},
        StateCase{"PauseThenStartResumes",
                  {{"start", true}, {"pause", false}, {"start", true}},
                  {"started", "paused", "resumed"},
                  true,
                  false},
        StateCase{"PauseTwiceSignalsOnce",
                  {{"start", true}, {"pause", false}, {"pause", false}},
                  {"started", "paused"},
                  true,
                  true},
        StateCase{"StopWhilePaused",
                  {{"start", true}, {"pause", false}, {"stop", false}},
                  {"started", "paused", "stopped"},
                  false,
                  false},
        StateCase{"IdleCallsDoNothing",
                  {{"pause", false}, {"stop", false}, {"keyboard off", false}, {"mouse on", false}},
                  {},
                  false,
                  false},
        StateCase{"StopTwiceSignalsOnce",
                  {{"start", true}, {"stop", false}, {"stop", false}},
                  {"started", "stopped"},
                  false,
                  false},
        StateCase{"ASecondRecordingAfterAStop",
                  {{"start", true}, {"stop", false}, {"start", true}, {"stop", false}},
                  {"started", "stopped", "started", "stopped"},
                  false,
                  false},
        StateCase{"SwitchesWithoutTracksBreakNothing",
                  {{"start", true}, {"keyboard off", false}, {"mouse on", false}, {"pause", false}},
                  {"started", "paused"},
                  true,
                  true}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

TEST_F(MultiTrackRecorderTest, TheSwitchesSayWhyTheyDidNothing)
{
    velmo::test::LogCapture capture;
    recorder.setKeyboardRecordingEnabled(true);
    recorder.setMouseRecordingEnabled(false);
    EXPECT_EQ(capture.count("Cannot control keyboard recording - not recording"), 1);
    EXPECT_EQ(capture.count("Cannot control mouse recording - not recording"), 1);
    ASSERT_TRUE(recorder.startRecording());
    recorder.setKeyboardRecordingEnabled(true);
    recorder.setMouseRecordingEnabled(false);
    EXPECT_EQ(capture.count("Keyboard track not found"), 1);
    EXPECT_EQ(capture.count("Mouse track not found"), 1);
    recorder.stopRecording();
}

TEST_F(MultiTrackRecorderTest, AnEmptyAreaIsRefusedWithItsText)
{
    for (const QRect& area : {QRect(), QRect(5, 5, 0, 100), QRect(5, 5, 100, 0), QRect(5, 5, -4, 10)}) {
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
        log.names.clear();
        recorder.setRecordArea(area);
        EXPECT_FALSE(recorder.startRecording());
        EXPECT_EQ(log.names, QStringList{"error: Record area not set"});
        EXPECT_EQ(recorder.lastError(), "Record area not set");
        EXPECT_FALSE(recorder.isRecording());
    }
    EXPECT_FALSE(QFile::exists(folder())) << "nothing is written for a refused start";
}

TEST_F(MultiTrackRecorderTest, AFolderThatCannotBeMadeFailsTheStart)
{
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    recorder.setRecordConfig(tracklessConfig(dir.filePath("file/recording")));
    EXPECT_FALSE(recorder.startRecording());
    ASSERT_EQ(log.names.size(), 1);
    EXPECT_TRUE(log.names.first().startsWith("error: Failed to start recording: "))
        << log.names.first().toStdString();
    EXPECT_FALSE(recorder.isRecording());
    recorder.stopRecording();
    EXPECT_EQ(log.names.size(), 1) << "no stop for a recording that never ran";
}

TEST_F(MultiTrackRecorderTest, OddSidesAreRecordedEvenAndAMovedAreaOnlyWithUpdate)
{
    recorder.setRecordArea(QRect(7, 9, 401, 301));
    ASSERT_TRUE(recorder.startRecording());
    // Stored for the next start only: the running recording keeps its area.
    recorder.setRecordArea(QRect(50, 60, 200, 100));
    EXPECT_EQ(recorder.recordArea(), QRect(50, 60, 200, 100));
    recorder.stopRecording();
    EXPECT_EQ(metaArea(readMeta(folder())), QRect(7, 9, 402, 302));

    ASSERT_TRUE(recorder.startRecording());
    EXPECT_EQ(metaArea(readMeta(folder())), QRect(50, 60, 200, 100))
        << "the next start takes the stored area";
    recorder.updateRecordArea(QRect(1, 2, 33, 45));
    EXPECT_EQ(recorder.recordArea(), QRect(1, 2, 33, 45));
    recorder.stopRecording();
    EXPECT_EQ(metaArea(readMeta(folder())), QRect(1, 2, 34, 46));
}

TEST_F(MultiTrackRecorderTest, DestroyingARecordingRecorderFinishesTheFolder)
{
    {
        JuxMultiTrackRecorder running;
        running.setRecordArea(QRect(0, 0, 64, 48));
        running.setRecordConfig(tracklessConfig(dir.filePath("dropped")));
        ASSERT_TRUE(running.startRecording());
        QTest::qWait(300);
    }
    EXPECT_GE(readMeta(dir.filePath("dropped"))["duration"].toInt(), 250)
        << "the final description is written";
}

TEST_F(MultiTrackRecorderTest, TheOptionsReachTheManagerAtTheNextStart)
{
    JuxMultiTrackRecorder::RecordConfig config = tracklessConfig(folder());
    config.fps = 10;
    recorder.setRecordConfig(config);
    ASSERT_TRUE(recorder.startRecording());
    config.fps = 40;
    recorder.setRecordConfig(config);
    QTest::qWait(300);
    recorder.stopRecording();
    const QJsonObject meta = readMeta(folder());
    EXPECT_EQ(meta["fps"].toInt(), 10);
    const QJsonObject tracks = meta["tracks"].toObject();
    for (const char* flag : {"screenTrack", "mouseTrack", "keyboardTrack", "systemAudio", "microphoneAudio"})
        EXPECT_FALSE(tracks[flag].toBool()) << flag;
}

TEST(MultiTrackRecorderConfig, EveryFieldComesBackAsSet)
{
    const JuxMultiTrackRecorder::RecordConfig defaults;
    EXPECT_EQ(defaults.dataDir, "./JuxRecordData");
    EXPECT_EQ(defaults.fps, 25);
    EXPECT_TRUE(defaults.recordScreen && defaults.recordMouseTrack && defaults.recordMouseActions);
    EXPECT_FALSE(defaults.recordKeyboard || defaults.recordSystemAudio || defaults.recordMicrophone ||
                 defaults.hardwareAcceleration);

    // Each field away from its default, so a field that is not copied shows.
    JuxMultiTrackRecorder::RecordConfig c;
    c.dataDir = "/elsewhere";
    c.fps = 7;
    c.recordScreen = false;
    c.recordMouseTrack = false;
    c.recordMouseActions = false;
    c.recordKeyboard = true;
    c.recordSystemAudio = true;
    c.recordMicrophone = true;
    c.hardwareAcceleration = true;
    JuxMultiTrackRecorder recorder;
    recorder.setRecordConfig(c);
    const JuxMultiTrackRecorder::RecordConfig back = recorder.recordConfig();
    EXPECT_EQ(back.dataDir, c.dataDir);
    EXPECT_EQ(back.fps, c.fps);
    EXPECT_EQ(back.recordScreen, c.recordScreen);
    EXPECT_EQ(back.recordMouseTrack, c.recordMouseTrack);
    EXPECT_EQ(back.recordMouseActions, c.recordMouseActions);
    EXPECT_EQ(back.recordKeyboard, c.recordKeyboard);
    EXPECT_EQ(back.recordSystemAudio, c.recordSystemAudio);
    EXPECT_EQ(back.recordMicrophone, c.recordMicrophone);
    EXPECT_EQ(back.hardwareAcceleration, c.hardwareAcceleration);
}

TEST_F(MultiTrackRecorderTest, LoadingAFolderWithoutARecordingFails)
{
    for (const QString& path : {dir.filePath("missing"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        log.names.clear();
        EXPECT_FALSE(recorder.loadRecording(path));
        EXPECT_EQ(recorder.playbackManager(), nullptr);
        ASSERT_EQ(log.names.size(), 1);
        EXPECT_TRUE(log.names.first().startsWith("error: Failed to load recording: "))
            << log.names.first().toStdString();
    }
}

TEST_F(MultiTrackRecorderTest, ExportsWithoutALoadedRecordingAreRefused)
{
    const QString out = dir.filePath("out.mp4");
    const std::vector<std::function<bool()>> exports = {
        [&] { return recorder.exportToVideo(out, 0); },
        [&] { return recorder.exportToVideoWithTrim(out, 0, 0, 1000, 0, 25); },
        [&] { return recorder.exportToGif(dir.filePath("out.gif"), 0); },
    };
    for (const auto& run : exports) {
        log.names.clear();
        EXPECT_FALSE(run());
        EXPECT_EQ(log.names, QStringList{"error: No recording loaded for export"});
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(JuxMovieUI, RecordersBelongToTheFactory)
{
    QPointer<JuxMultiTrackRecorder> first;
    QPointer<JuxMultiTrackRecorder> second;
    {
        JuxMovieUI ui;
        first = ui.createMultiTrackRecorder();
        second = ui.createMultiTrackRecorder();
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.data(), second.data());
        EXPECT_EQ(first->parent(), &ui);
    }
    EXPECT_TRUE(first.isNull() && second.isNull());
    EXPECT_EQ(JuxMovieUI::version(), "2.0.0-multitrack");
}

TEST(JuxMovieMultiTrackTest, TheSelfChecksPassAndStartNoRecording)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_TRUE(JuxMovieMultiTrackTest::testBasicFunctionality());
    EXPECT_TRUE(JuxMovieMultiTrackTest::testMultiTrackRecording());
    EXPECT_TRUE(JuxMovieMultiTrackTest::testUIComponents());
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QDir::setCurrent(before);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

TEST(JuxMovieMultiTrackTest, TheReportIsTheFixedText)
{
    const QString report = JuxMovieMultiTrackTest::getFeatureInfo();
    ASSERT_TRUE(report.endsWith('\n'));
    const QStringList lines = report.chopped(1).split('\n');
    const QStringList expected = {
        "JuxMovie 多轨道录制功能集成报告",
        QString(37, '='),
        "",
        "版本: 2.0.0-multitrack",
        "集成状态: 已完成",
        "",
        "新增功能:",
        "• JuxMultiTrackRecorder - 多轨道录制器",
        "• 屏幕轨道录制",
        "• 鼠标轨道录制",
        "• 键盘轨道录制",
        "• 音频轨道录制（系统音频、麦克风）",
        "• JuxPlaybackTrackManager 集成",
        "• 导出功能支持",
        "",
        "UI组件保留:",
        "• JuxMovieCtrlWidget 完整UI控件库",
        "• FloatPlane 系列浮动面板",
        "• 录制和播放控制组件",
        "",
        "使用方式:",
        "  JuxMovieUI movieUI;",
        "  auto recorder = movieUI.createMultiTrackRecorder();",
        "  recorder->setRecordArea(area);",
        "  recorder->startRecording();",
        "",
    };
    ASSERT_EQ(lines.size(), expected.size() + 2);
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_FALSE(lines.at(expected.size()).trimmed().isEmpty()) << "a heading says where to run the check";
    EXPECT_EQ(lines.last(), "  JuxMovieMultiTrackTest::testBasicFunctionality();");
}

} // namespace
