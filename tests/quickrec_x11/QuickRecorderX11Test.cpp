// The quick recorder filming an area of the X server: the exported MP4 is H.264 of the area
// made even, lasts as long as the recording ran, and shows what the window showed at its
// start and at its end. With a private pulseaudio (an 880 Hz microphone, 440 Hz played into the
// output) the sound of both is mixed in as AAC, the pause left out of picture and sound.
#include "recording/QuickScreenRecorder.h"

#include "avcodec/AvTestSupport.h"
#include "screenmanager/JuxScreenManager.h"
#include "support/ChildProcess.h"
#include "support/PatternWindow.h"
#include "support/PrivateSoundServer.h"
#include "support/ScreenShows.h"
#include "support/SoundServerEnvironment.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::PatternWindow;

namespace {

const QRect kArea(120, 90, 201, 151); // odd on purpose

testing::Environment* const soundEnvironment =
    testing::AddGlobalTestEnvironment(new velmo::test::SoundServerEnvironment(880));

QImage halves(const QColor& left, const QColor& right)
{
    QImage picture(kArea.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, kArea.width() / 2, kArea.height(), left);
    painter.fillRect(kArea.width() / 2, 0, kArea.width() - kArea.width() / 2, kArea.height(), right);
    return picture;
}

QImage frameAt(const QString& video, const QString& seekArgument, const QString& seconds, const QString& png)
{
    QString error;
    avtest::runTool(QStringLiteral("ffmpeg"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), seekArgument, seconds,
                     QStringLiteral("-i"), video, QStringLiteral("-frames:v"), QStringLiteral("1"), png},
                    &error);
    return QImage(png);
}

bool near(const QColor& seen, const QColor& expected)
{
    return std::abs(seen.red() - expected.red()) < 24 && std::abs(seen.green() - expected.green()) < 24 &&
           std::abs(seen.blue() - expected.blue()) < 24;
}

TEST(QuickRecorderX11, TheMp4ShowsTheAreaAsItChanged)
{
    int engine = 2;
    JuxScreenManager::release();
    JuxScreenManager::init({&engine, nullptr});
    QTemporaryDir dir;
    PatternWindow window(kArea, halves(Qt::red, Qt::blue));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The first picture is to show it.
    ASSERT_TRUE(velmo::test::waitScreenShows(&window));

    QuickScreenRecorder recorder;
    QuickRecordConfig config;
    config.outputDir = dir.filePath(QStringLiteral("QuickRecordTempFile"));
    config.fps = 24;
    config.includeCursor = false;
    recorder.setConfig(config);
    recorder.setRecordArea(kArea);
    QSignalSpy finished(&recorder, &QuickScreenRecorder::exportFinished);
    // The recording's own length, some second each side of the change; the video lasts as long as
    // the recorder ran, however long a loaded machine took for it.
    QElapsedTimer ran;
    ran.start();
    ASSERT_TRUE(recorder.startRecording());
    QTest::qWait(1000);
    window.setPicture(halves(Qt::green, Qt::yellow));
    ASSERT_TRUE(velmo::test::waitScreenShows(&window));
    QTest::qWait(1000);
    const QString target = dir.filePath(QStringLiteral("quick.mp4"));
    recorder.stopAndExport(target);
    const double ranSeconds = ran.elapsed() / 1000.0;
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(finished.at(0).at(0).toBool());

    const avtest::VideoProbe probe = avtest::probe(target);
    EXPECT_EQ(probe.codecs, QStringList{QStringLiteral("h264")});
    EXPECT_EQ(QSize(probe.width, probe.height), QSize(202, 152));
    EXPECT_NEAR(probe.duration, ranSeconds, 0.35);
    EXPECT_TRUE(probe.errors.isEmpty()) << qPrintable(probe.errors);

    const QImage first = frameAt(target, QStringLiteral("-ss"), QStringLiteral("0"), dir.filePath("first.png"));
    const QImage last = frameAt(target, QStringLiteral("-sseof"), QStringLiteral("-0.3"), dir.filePath("last.png"));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(last.isNull());
    const QPoint left(kArea.width() / 4, kArea.height() / 2);
    const QPoint right(kArea.width() * 3 / 4, kArea.height() / 2);
    EXPECT_TRUE(near(first.pixelColor(left), Qt::red)) << first.pixelColor(left).name().toStdString();
    EXPECT_TRUE(near(first.pixelColor(right), Qt::blue)) << first.pixelColor(right).name().toStdString();
    EXPECT_TRUE(near(last.pixelColor(left), Qt::green)) << last.pixelColor(left).name().toStdString();
    EXPECT_TRUE(near(last.pixelColor(right), Qt::yellow)) << last.pixelColor(right).name().toStdString();
    JuxScreenManager::release();
}

TEST(QuickRecorderX11, SystemSoundAndMicrophoneAreMixedInWithoutThePause)
{
    velmo::test::PrivateSoundServer* const server = velmo::test::SoundServerEnvironment::server();
    ASSERT_NE(server, nullptr);
    int engine = 2;
    JuxScreenManager::release();
    JuxScreenManager::init({&engine, nullptr});
    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    ASSERT_EQ(velmo::test::runChild(QStringLiteral("sox"),
                                    {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                     QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                     QStringLiteral("16"), tone, QStringLiteral("synth"), QStringLiteral("10"),
                                     QStringLiteral("sine"), QStringLiteral("440"), QStringLiteral("vol"),
                                     QStringLiteral("0.4")})
                  .exitCode,
              0);
    ASSERT_TRUE(server->startPlaying(tone));
    PatternWindow window(kArea, halves(Qt::red, Qt::blue));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QuickScreenRecorder recorder;
    QuickRecordConfig config;
    config.outputDir = dir.filePath(QStringLiteral("QuickRecordTempFile"));
    config.systemAudio = true;
    config.microphone = true;
    recorder.setConfig(config);
    recorder.setRecordArea(kArea);
    QSignalSpy finished(&recorder, &QuickScreenRecorder::exportFinished);
    QSignalSpy stages(&recorder, &QuickScreenRecorder::exportProgressChanged);
    // The recording's own length, with a pause between that is left out: the video lasts as long
    // as the recorder ran, and a 1.5 s pause counted would show beyond the tolerance.
    QElapsedTimer stretch;
    stretch.start();
    ASSERT_TRUE(recorder.startRecording());
    QTest::qWait(1500);
    recorder.pauseRecording();
    qint64 ranMs = stretch.elapsed();
    QTest::qWait(1500);
    stretch.restart();
    ASSERT_TRUE(recorder.startRecording());
    QTest::qWait(1500);
    const QString target = dir.filePath(QStringLiteral("with sound.mp4"));
    recorder.stopAndExport(target);
    ranMs += stretch.elapsed();
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(finished.at(0).at(0).toBool());

    const QDir voice(config.outputDir + QStringLiteral("/Voice"));
    EXPECT_EQ(voice.entryList({QStringLiteral("system_audio_*.wav")}, QDir::Files).size(), 1);
    EXPECT_EQ(voice.entryList({QStringLiteral("microphone_*.wav")}, QDir::Files).size(), 1);
    ASSERT_FALSE(stages.isEmpty());
    EXPECT_EQ(stages.last().at(1).toString(), QStringLiteral("Merging video and audio"));
    const avtest::VideoProbe probe = avtest::probe(target);
    EXPECT_EQ(probe.codecs, (QStringList{QStringLiteral("h264"), QStringLiteral("aac")}));
    EXPECT_NEAR(probe.duration, ranMs / 1000.0, 0.5);
    JuxScreenManager::release();
}

} // namespace
