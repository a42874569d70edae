// Whole recordings through the recorder facade on the test's X server, with a private pulseaudio
// whose microphone is an 880 Hz sine: a window changes colour, xdotool moves, clicks and types,
// paplay plays 440 Hz into the output; the folder is read back with ffprobe and sox, then loaded
// and exported again.
#include "../movie_x11/RecordingX11Support.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/recorder/JuxMultiTrackRecorder.h"
#include "movie/widgets/FloatPlaneKeyboardMouseCtrl.h"
#include "movie/widgets/KeyboardMouseCtrlLabel.h"

#include "support/ChildProcess.h"
#include "support/PatternWindow.h"
#include "support/ScreenShows.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundServerEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using velmo::test::runChild;

const QRect kArea(100, 100, 401, 301);
constexpr int kAllHooks =
    JuxKeyMouseHook::Keyboard | JuxKeyMouseHook::MouseButtons | JuxKeyMouseHook::MouseWheel;

testing::Environment* const soundEnvironment =
    testing::AddGlobalTestEnvironment(new velmo::test::SoundServerEnvironment(880));

QJsonObject readObject(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QStringList clicksIn(const QString& mouseDir)
{
    QFile file(mouseDir + "/mouseclicks-0.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList clicks;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array())
        clicks << QStringLiteral("%1 %2").arg(v["action"].toString(), v["button"].toString());
    return clicks;
}

// What `sox … stat` takes for the main frequency of the first channel.
double roughFrequency(const QString& wav)
{
    const velmo::test::ChildResult r = runChild("sox", {wav, "-n", "remix", "1", "stat"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QRegularExpressionMatch m = QRegularExpression("Rough\\s+frequency:\\s+(\\d+)").match(r.err);
    EXPECT_TRUE(m.hasMatch()) << r.err.toStdString();
    return m.captured(1).toDouble();
}

QString onlyFile(const QString& dir, const QString& pattern)
{
    const QStringList files = QDir(dir).entryList({pattern}, QDir::Files);
    EXPECT_EQ(files.size(), 1) << pattern.toStdString() << ": " << files.join(", ").toStdString();
    return files.isEmpty() ? QString() : dir + '/' + files.first();
}

QString probe(const QStringList& args)
{
    const velmo::test::ChildResult r = runChild("ffprobe", QStringList{"-v", "error"} + args);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out.trimmed();
}

class MultiTrackRecordingX11 : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server && server->isRunning()) << (server ? qPrintable(server->error()) : "no server");
        ASSERT_TRUE(dir.isValid());
        xdotool({"mousemove", "20", "20"});
    }

    JuxMultiTrackRecorder::RecordConfig config(bool screen, bool mouse, bool sound) const
    {
        JuxMultiTrackRecorder::RecordConfig c;
        c.dataDir = folder();
        c.fps = 25;
        c.recordScreen = screen;
        c.recordMouseTrack = mouse;
        c.recordMouseActions = mouse;
        c.recordKeyboard = true;
        c.recordSystemAudio = sound;
        c.recordMicrophone = sound;
        return c;
    }
    QString folder() const { return dir.filePath("recording"); }

    velmo::test::PrivateSoundServer* const server = velmo::test::SoundServerEnvironment::server();
    QTemporaryDir dir;
    JuxMultiTrackRecorder recorder;
};

TEST_F(MultiTrackRecordingX11, ScreenInputAndSoundAcrossAPauseMakeAFolderThatExportsWithSound)
{
    const QString tone = dir.filePath("tone.wav");
    ASSERT_EQ(runChild("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "10", "sine", "440",
                               "vol", "0.4"})
                  .exitCode,
              0);
    ASSERT_TRUE(server->startPlaying(tone));

    // The window under the area changes colour five times a second.
    velmo::test::PatternWindow window(kArea, QImage());
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    int next = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        QImage picture(kArea.size(), QImage::Format_RGB32);
        picture.fill(colours[next++ % colours.size()]);
        window.setPicture(picture);
    });
    repaint.start(200);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return next > 0; }, 10000));
    ASSERT_TRUE(velmo::test::waitScreenShows(&window));

    recorder.setRecordArea(kArea);
    recorder.setRecordConfig(config(true, true, true));
    // Each start, pause and stop takes its time somewhere inside its call, which a loaded
    // machine can make long: the recorded time lies between the spans outside and inside them.
    QElapsedTimer clock;
    clock.start();
    qint64 shortest = 0;
    qint64 longest = 0;
    qint64 before = clock.elapsed();
    ASSERT_TRUE(recorder.startRecording());
    qint64 after = clock.elapsed();
    ASSERT_TRUE(hooksAre(kAllHooks));
    {
        InputSeen seen;
        xdotool({"mousemove", "200", "200"});
        xdotool({"click", "1"});
        xdotool({"type", "ab"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.buttons == 2 && seen.keys == 4; }, 30000))
            << seen.buttons << " buttons, " << seen.keys << " keys";
    }
    // The recording's own length, 1.5 s each side of the pause: its duration and the trimmed
    // export are asserted.
    QTest::qWait(int(after + 1500 - clock.elapsed()));
    shortest += clock.elapsed() - after;
    recorder.pauseRecording();
    longest += clock.elapsed() - before;
    ASSERT_TRUE(hooksAre(0));
    // Done while paused, when nothing listens: none of it may be recorded.
    xdotool({"type", "z"});
    xdotool({"click", "3"});
    // The pause's own length: were it counted, the duration would be a second too long.
    QTest::qWait(1000);
    before = clock.elapsed();
    ASSERT_TRUE(recorder.startRecording());
    after = clock.elapsed();
    ASSERT_TRUE(hooksAre(kAllHooks));
    {
        InputSeen seen;
        xdotool({"mousemove", "300", "250"});
        xdotool({"type", "c"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.keys == 2; }, 30000)) << seen.keys << " keys";
    }
    QTest::qWait(int(after + 1500 - clock.elapsed()));
    shortest += clock.elapsed() - after;
    recorder.stopRecording();
    longest += clock.elapsed() - before;
    repaint.stop();

    const QJsonObject meta = readObject(folder() + "/TrackManager.meta");
    const QJsonObject area = meta["recordArea"].toObject();
    EXPECT_EQ(QSize(area["width"].toInt(), area["height"].toInt()), QSize(402, 302));
    // A few milliseconds for the recorder's clock reading whole milliseconds of another clock.
    const auto recordedMs = qint64(meta["duration"].toDouble());
    EXPECT_GE(recordedMs, shortest - 5);
    EXPECT_LE(recordedMs, longest + 5) << "the pause does not count";

    EXPECT_EQ(probe({"-select_streams", "v:0", "-show_entries", "stream=codec_name,width,height", "-of",
                     "csv=p=0", folder() + "/Screen/screen_record.mp4"}),
              "h264,402,302");

    EXPECT_EQ(clicksIn(folder() + "/Mouse"), QStringList({"click left", "release left"}));
    EXPECT_EQ(readKeyEntries(folder() + "/Keyboard/keyboard.keymeta"),
              QStringList({"41 1", "41 0", "42 1", "42 0", "43 1", "43 0"}));

    const QString voice = folder() + "/Voice";
    EXPECT_NEAR(roughFrequency(onlyFile(voice, "system_audio_*.wav")), 440, 20);
    EXPECT_NEAR(roughFrequency(onlyFile(voice, "microphone_*.wav")), 880, 40);

    ASSERT_TRUE(recorder.loadRecording(folder()));
    ASSERT_NE(recorder.playbackManager(), nullptr);
    const double recordedSeconds = meta["duration"].toDouble() / 1000;
    struct ExportCase
    {
        const char* name;
        const char* suffix;
        std::function<bool(const QString&)> run;
        double seconds;
        QStringList streams;
    };
    const QStringList withSound = {"h264,video", "aac,audio"};
    const std::vector<ExportCase> exports = {
        {"whole", "mp4", [&](const QString& out) { return recorder.exportToVideo(out, 0); }, recordedSeconds,
         withSound},
        {"trimmed to 0.5-1.5 s", "mp4",
         [&](const QString& out) { return recorder.exportToVideoWithTrim(out, 0, 500, 1500, 0, 10); }, 1.0,
         withSound},
        {"negative range: whole", "mp4",
         [&](const QString& out) { return recorder.exportToVideoWithTrim(out, 0, -1, 1500, 0, 10); },
         recordedSeconds, withSound},
        {"gif",
         "gif",
         [&](const QString& out) { return recorder.exportToGif(out, 0); },
         recordedSeconds,
         {"gif,video"}},
    };
    for (const ExportCase& c : exports) {
        SCOPED_TRACE(c.name);
        const QString out =
            dir.filePath(QStringLiteral("export-%1.%2").arg(&c - exports.data()).arg(c.suffix));
        ASSERT_TRUE(c.run(out)) << recorder.lastError().toStdString();
        EXPECT_EQ(probe({"-show_entries", "stream=codec_type,codec_name", "-of", "csv=p=0", out}).split('\n'),
                  c.streams);
        EXPECT_NEAR(probe({"-show_entries", "format=duration", "-of", "csv=p=0", out}).toDouble(), c.seconds,
                    0.25);
    }
}

TEST_F(MultiTrackRecordingX11, UntickingKeyboardActionsStopsKeysForTheRestOfTheRecording)
{
    const bool keyboardSetting = gJuxMovieConfig.record.keyboard;
    gJuxMovieConfig.record.keyboard = true;
    KeyboardMouseCtrlLabel label;
    QCheckBox* box = label.keyboardMousePanel()->keyboardBox();
    ASSERT_TRUE(box->isChecked());

    recorder.setRecordArea(kArea);
    recorder.setRecordConfig(config(false, false, false));
    ASSERT_TRUE(recorder.startRecording());
    label.setRecorder(&recorder);
    // The keys are typed once the keyboard track listens and go on once it has had them (a hook
    // of the test's, made after it, has them after it); b comes while nothing listens.
    const auto typeSeen = [](const char* key) {
        InputSeen seen;
        xdotool({"type", key});
        return QTest::qWaitFor([&] { return seen.keys == 2; }, 30000);
    };
    ASSERT_TRUE(hooksAre(JuxKeyMouseHook::Keyboard));
    ASSERT_TRUE(typeSeen("a"));
    box->click();
    EXPECT_FALSE(gJuxMovieConfig.record.keyboard);
    ASSERT_TRUE(hooksAre(0));
    xdotool({"type", "b"});
    box->click();
    ASSERT_TRUE(hooksAre(JuxKeyMouseHook::Keyboard));
    ASSERT_TRUE(typeSeen("c"));
    recorder.stopRecording();
    label.setRecorder(nullptr);
    gJuxMovieConfig.record.keyboard = keyboardSetting;

    // The switches leave their markers (key 0, 0 off and 1 on); nothing of b in between.
    EXPECT_EQ(readKeyEntries(folder() + "/Keyboard/keyboard.keymeta"),
              QStringList({"41 1", "41 0", "0 0", "0 1", "43 1", "43 0"}));
}

} // namespace
