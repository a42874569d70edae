// A recording made in the real program as a user makes it: the frame opened by the command API, the
// record button clicked through XTest while a window under the area changes colour and the private
// pulseaudio plays a tone, a pause by the pause command, the stop, the playback in place and its
// Quick Save read back with ffprobe.
#include "RecordWindowProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace recprogram;

// The video ends at a picture of the recorded rate: as much as one interval off.
constexpr double kPictureSeconds = 0.1;
constexpr double kBandAheadSeconds = 0.5;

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
    // The program's own moments each lie between the test sending or pressing and seeing it done.
    QElapsedTimer wall;
    wall.start();
    clickRecord();
    const qint64 recordPressed = wall.elapsed() - sincePress.elapsed();
    const qint64 recordingSeen = wall.elapsed();
    QElapsedTimer running;
    running.start();
    // The stop button, where the record button was: the first red glyph.
    const QPoint stop = settledRecordButton();
    ASSERT_FALSE(stop.isNull()) << "no stop button below the frame";

    // The time label left of the record button.
    const QRect timeLabel(stop.x() - 140, stop.y() - 10, 70, 20);
    QTest::qWait(2500 - int(running.elapsed()));
    const qint64 pauseSent = wall.elapsed();
    velmo.script(QStringLiteral("velmo.gifShotPause()"));
    ASSERT_TRUE(bandIs(kPausedBand, 3000));
    const qint64 pauseSeen = wall.elapsed();
    const qint64 firstRunMs = running.elapsed();
    QTest::qWait(300);
    const QImage frozen = screen().copy(timeLabel);
    QTest::qWait(1700);
    EXPECT_EQ(screen().copy(timeLabel), frozen) << "the time stands still while paused";
    const qint64 resumeSent = wall.elapsed();
    velmo.script(QStringLiteral("velmo.gifShotPause()"));
    ASSERT_TRUE(bandIs(kRecordingBand, 3000));
    const qint64 resumeSeen = wall.elapsed();
    running.restart();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen().copy(timeLabel) != frozen; }, 2000))
        << "the time goes on after the pause";
    const QPoint stopNow = settledRecordButton();
    ASSERT_EQ(stopNow, stop) << "the bar stays where it is during the recording";
    QTest::qWait(int(5000 - firstRunMs - running.elapsed()));
    clickAt(stop);
    const qint64 stopPressed = wall.elapsed() - sincePress.elapsed();

    // The playback window plays in place: the band turns back and the area shows the recording.
    ASSERT_TRUE(bandIsTheme(10000)) << qPrintable(velmo.log().right(3000));
    const qint64 playbackSeen = wall.elapsed();
    // The length the program recorded, pauses left out, as its stop saved it.
    QFile meta(tempDir() + QStringLiteral("/RecordTempFile/TrackManager.meta"));
    ASSERT_TRUE(meta.open(QIODevice::ReadOnly)) << "the stopped recording left no length";
    const double recorded =
        QJsonDocument::fromJson(meta.readAll()).object().value(QStringLiteral("duration")).toDouble(-1) / 1000.0;
    // A loaded machine runs the program late, so its runs are only known to lie within these; the
    // band may show a state a moment before the recorder is in it. The pause is four times that.
    const double shortest = double(pauseSent - recordingSeen + stopPressed - resumeSeen) / 1000.0;
    const double longest = double(pauseSeen - recordPressed + playbackSeen - resumeSent) / 1000.0;
    EXPECT_GE(recorded, shortest - kBandAheadSeconds);
    EXPECT_LE(recorded, longest + kBandAheadSeconds) << "the program counted the pause";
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
    // The video is as long as the program recorded, to a picture: the pause is not in it.
    const double seconds = probe(saved, "v:0", "stream=duration").toDouble();
    EXPECT_NEAR(seconds, recorded, kPictureSeconds);
    std::cout << "recorded " << recorded << " s (known to lie in " << shortest << "-" << longest << " s), video "
              << seconds << " s" << std::endl;
}

} // namespace
