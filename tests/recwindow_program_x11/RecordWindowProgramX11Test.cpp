// A recording made in the real program as a user makes it: the frame opened by the command API, the
// record button clicked through XTest while a window under the area changes colour and the private
// pulseaudio plays a tone, a pause by the pause command, the stop, the playback in place and its
// Quick Save read back with ffprobe.
#include "VelmoX11Session.h"

#include "support/ChildProcess.h"
#include "support/PatternWindow.h"
#include "support/PrivateSoundServer.h"
#include "support/SoundServerEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using namespace shotx11;

testing::Environment* const soundEnvironment =
    testing::AddGlobalTestEnvironment(new velmo::test::SoundServerEnvironment(880));

// The area asked for: its odd width is made even by the frame.
const QRect kAsked(101, 100, 639, 480);
const QRect kArea(101, 100, 640, 480);
const QColor kRecordingBand(229, 62, 49);
const QColor kPausedBand(251, 195, 31);
const QColor kRecordGlyph(225, 61, 48);
const QList<QColor> kColours = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
// How long a click rests on its button before pressing.
constexpr int kHoverMs = 300;
constexpr int kPressMs = 80;
constexpr int kAfterClickMs = 300;

bool near(QRgb pixel, const QColor& colour, int tolerance = 40)
{
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           tolerance;
}

QString probe(const QString& file, const QString& stream, const QString& entries)
{
    const velmo::test::ChildResult r = velmo::test::runChild(
        QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", stream, "-show_entries", entries, "-of",
                                    "csv=p=0", file});
    return r.out.trimmed();
}

class RecordWindowProgram : public ProgramOnOwnServer
{
protected:
    static void SetUpTestSuite() { useOwnXServer(); }

    void SetUp() override
    {
        ASSERT_TRUE(server && server->isRunning());
        writeSettings(velmo.configDir(),
                      QJsonObject{{"JuxMovie.record.delay", 0},
                                  {"JuxMovie.encode.exitRecordAfterEncode", true},
                                  {"Save.QuickSave", QString(velmo.desktop() + "/recording_$HHmmss$.png")}});
        ProgramOnOwnServer::SetUp();
    }

    QImage screen() { return rootImage(input.conn(), input.root()); }
    // The colour of the frame's band above the area.
    QRgb band() { return screen().pixel(kArea.center().x(), kArea.top() - 2); }
    bool bandIs(const QColor& colour, int timeoutMs)
    {
        return QTest::qWaitFor([&] { return near(band(), colour); }, timeoutMs);
    }
    // Idle, the band has the theme colour, a blue.
    static bool themeBand(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 100; }
    bool bandIsTheme(int timeoutMs)
    {
        return QTest::qWaitFor([&] { return themeBand(band()); }, timeoutMs);
    }
    // The record (then stop) button: the leftmost red glyph on the bar below the frame.
    QPoint recordButton()
    {
        const QImage image = screen();
        QList<QPoint> red;
        int left = INT_MAX;
        for (int y = kArea.bottom() + 8; y < kArea.bottom() + 90; ++y) {
            for (int x = 0; x < 1200; ++x) {
                if (near(image.pixel(x, y), kRecordGlyph, 60)) {
                    red << QPoint(x, y);
                    left = std::min(left, x);
                }
            }
        }
        QRect glyph;
        for (const QPoint& p : red) {
            if (p.x() < left + 24) {
                glyph = glyph.united(QRect(p, QSize(1, 1)));
            }
        }
        return glyph.isNull() ? QPoint() : glyph.center();
    }
    // The same once the bar has stopped moving.
    QPoint settledRecordButton()
    {
        QPoint before = recordButton();
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(150);
            const QPoint now = recordButton();
            if (!now.isNull() && now == before) {
                return now;
            }
            before = now;
        }
        return QPoint();
    }
    void clickAt(QPoint at)
    {
        input.moveTo(at);
        input.sync();
        QTest::qWait(kHoverMs);
        input.button(1, true);
        QTest::qWait(kPressMs);
        input.button(1, false);
        input.sync();
        QTest::qWait(kAfterClickMs);
        // Off the bar again, so that no panel opens on hover.
        input.moveTo(QPoint(1500, 900));
        input.sync();
    }

    velmo::test::PrivateSoundServer* const server = velmo::test::SoundServerEnvironment::server();
};

TEST_F(RecordWindowProgram, ARecordingWithAPausePlaysBackInPlaceAndQuickSavesAnMp4WithSound)
{
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    ASSERT_EQ(velmo::test::runChild("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", tone, "synth", "30", "sine",
                                            "440", "vol", "0.4"})
                  .exitCode,
              0);
    ASSERT_TRUE(server->startPlaying(tone));

    // The window under the area changes colour five times a second.
    velmo::test::PatternWindow window(kArea, QImage());
    int next = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        QImage picture(kArea.size(), QImage::Format_RGB32);
        picture.fill(kColours[next++ % kColours.size()]);
        window.setPicture(picture);
    });
    repaint.start(200);
    window.show();
    QTest::qWait(300);

    velmo.script(QStringLiteral("velmo.openGifScreenShot(%1, %2, %3, %4)")
                     .arg(kAsked.x())
                     .arg(kAsked.y())
                     .arg(kAsked.width())
                     .arg(kAsked.height()));
    ASSERT_TRUE(bandIsTheme(15000)) << qPrintable(velmo.log().right(3000));
    const QPoint record = settledRecordButton();
    ASSERT_FALSE(record.isNull()) << "no record button below the frame";
    clickAt(record);
    ASSERT_TRUE(bandIs(kRecordingBand, 5000)) << qPrintable(velmo.log().right(3000));
    QElapsedTimer running;
    running.start();
    // The bar lost its sound control and was placed again: the stop button is the first red glyph.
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
    QTest::qWait(int(5000 - kHoverMs - recordedMs - running.elapsed()));
    clickAt(stop);
    // Until the press: the click's rest after it does not count.
    recordedMs += running.elapsed() - kPressMs - kAfterClickMs;

    // The playback window plays in place: the band turns back and the area shows the recording.
    ASSERT_TRUE(bandIsTheme(10000)) << qPrintable(velmo.log().right(3000));
    repaint.stop();
    window.hide();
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
    EXPECT_NEAR(seconds, recordedMs / 1000.0, 0.5) << "the pause is not in the video";
    EXPECT_NEAR(seconds, 5.0, 0.5);
}

} // namespace
