// A recording made in the real program as a user makes it: the frame opened by the command API, the
// record button clicked through XTest while a window under the area changes colour and the private
// pulseaudio plays a tone, a pause by the pause command, the stop, the playback in place and its
// Quick Save read back with ffprobe.
#include "RecordWindowProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace recprogram;

testing::Environment* const soundEnvironment =
    testing::AddGlobalTestEnvironment(new velmo::test::SoundServerEnvironment(880));

TEST_F(RecordWindowProgram, ARecordingWithAPausePlaysBackInPlaceAndQuickSavesAnMp4WithSound)
{
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    ASSERT_EQ(velmo::test::runChild("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "30", "sine",
                                            "440", "vol", "0.4"})
                  .exitCode,
              0);
    ASSERT_TRUE(server->startPlaying(tone));

    ChangingWindow window;
    openFrame();
    clickRecord();
    QElapsedTimer running;
    running.start();
    // The stop button, where the record button was: the first red glyph.
    const QPoint stop = settledRecordButton();
    ASSERT_FALSE(stop.isNull()) << "no stop button below the frame";

    // The time label left of the record button.
    const QRect timeLabel(stop.x() - 140, stop.y() - 10, 70, 20);
    QTest::qWait(2500 - int(running.elapsed()));
    velmo.script(QStringLiteral("velmo.gifShotPause()"));
    ASSERT_TRUE(bandIs(kPausedBand, 3000));
    qint64 recordedMs = running.elapsed();
    QTest::qWait(300);
    const QImage frozen = screen().copy(timeLabel);
    QTest::qWait(1700);
    EXPECT_EQ(screen().copy(timeLabel), frozen) << "the time stands still while paused";
    velmo.script(QStringLiteral("velmo.gifShotPause()"));
    ASSERT_TRUE(bandIs(kRecordingBand, 3000));
    running.restart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen().copy(timeLabel) != frozen; }, 2000))
        << "the time goes on after the pause";
    const QPoint stopNow = settledRecordButton();
    ASSERT_EQ(stopNow, stop) << "the bar stays where it is during the recording";
    QTest::qWait(int(5000 - recordedMs - running.elapsed()));
    clickAt(stop);
    // Until the press: the click's rest after it does not count.
    const qint64 pressedAt = running.elapsed() - sincePress.elapsed();
    recordedMs += pressedAt;

    // The playback window plays in place: the band turns back and the area shows the recording.
    ASSERT_TRUE(bandIsTheme(10000)) << qPrintable(velmo.log().right(3000));
    // A loaded machine takes the press late: the recording runs on until the program sees it,
    // at the latest until the band turned back.
    const double stopLagSeconds = double(running.elapsed() - pressedAt) / 1000.0;
    window.stop();
    QSet<int> seen;
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < 3000 && seen.size() < 2) {
        const QRgb pixel = screen().pixel(kArea.center());
        for (int i = 0; i < kColours.size(); ++i) {
            if (near(pixel, kColours[i])) {
                seen.insert(i);
            }
        }
        QTest::qWait(100);
    }
    EXPECT_GE(seen.size(), 2) << "the recorded colours play in the area";

    // Quick Save, the playback window's key, with the export leaving the recording when done.
    clickAt(kArea.center());
    input.key(keysym::kControlL, true);
    input.key(keysym::kShiftL, true);
    input.key(keysym::letter('s'), true);
    input.key(keysym::letter('s'), false);
    input.key(keysym::kShiftL, false);
    input.key(keysym::kControlL, false);
    input.sync();
    QString saved;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList found = QDir(velmo.desktop()).entryList({"recording_*.mp4"}, QDir::Files);
            saved = found.isEmpty() ? QString() : velmo.desktop() + "/" + found.first();
            return !saved.isEmpty() && !themeBand(band());
        },
        60000))
        << qPrintable(velmo.log().right(3000));
    EXPECT_EQ(probe(saved, "v:0", "stream=codec_name,width,height"), "h264,640,480");
    EXPECT_EQ(probe(saved, "a:0", "stream=codec_name"), "aac");
    const double seconds = probe(saved, "v:0", "stream=duration").toDouble();
    EXPECT_GE(seconds, recordedMs / 1000.0 - 0.5) << "the pause is not in the video";
    EXPECT_LE(seconds, recordedMs / 1000.0 + 0.5 + stopLagSeconds) << "the pause is not in the video";
    EXPECT_NEAR(seconds, 5.0 + stopLagSeconds / 2, 0.5 + stopLagSeconds / 2);
}

} // namespace
