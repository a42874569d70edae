// The elapsed-time overlay: the text of a frame at a speed and in a range, what tesseract reads
// from the painted box over a played-back recording, and the progress bar's filled part.
#include "movie/playback/JuxPlaybackCountdownTrack.h"
#include "movie/playback/JuxPlaybackScreenTrack.h"

#include "PlaybackFixture.h"
#include "support/OcrTextImage.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace playscreen;

TEST(CountdownTrack, TextFollowsFrameRateSpeedAndRange)
{
    struct Case
    {
        const char* name;
        int total;
        int fps;
        double speed;
        int frame;
        QPoint range; // (-1, -1): no range
        QString text;
    };
    const QPoint none(-1, -1);
    const Case cases[] = {
        {"plain", 300, 30, 1.0, 45, none, "00:01/00:10"},
        {"double speed", 300, 30, 2.0, 45, none, "00:00/00:05"},
        {"an hour", 30 * 3600 + 30 * 61, 30, 1.0, 30 * 3599, none, "59:59/01:01:01"},
        {"frame before the start", 300, 30, 1.0, -4, none, "00:00/00:10"},
        {"range, before its start", 600, 10, 1.0, 50, QPoint(100, 400), "00:00/00:30"},
        {"range, inside", 600, 10, 1.0, 250, QPoint(100, 400), "00:15/00:30"},
        {"range, after its end", 600, 10, 1.0, 450, QPoint(100, 400), "00:30/00:30"},
        {"no frames", 0, 30, 1.0, 3, none, ""},
        {"no frame rate", 300, 0, 1.0, 3, none, ""},
        {"speed 0", 300, 30, 0.0, 3, none, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxPlaybackCountdownTrack track("folder");
        track.setTotalFrames(c.total);
        track.setFrameRate(c.fps);
        track.setSpeed(c.speed);
        if (c.range != none) {
            track.setRange(c.range.x(), c.range.y());
        }
        track.seekToFrame(c.frame);
        EXPECT_EQ(track.timeText(), c.text);
    }
}

TEST(CountdownTrack, BoxOverThePlayedBackPictureReadsTheFramesTime)
{
    // One frame per second, so every frame has its own text.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeVideo(dir.filePath("screen_record.mp4"), 3));
    JuxPlaybackScreenTrack screen(1.0, dir.path(), false);
    ASSERT_EQ(screen.errorText(), QString());
    screen.extendFrameMapping(75);
    const QSize area(420, 160);
    JuxPlaybackCountdownTrack countdown(dir.path());
    countdown.setTotalFrames(screen.logicFrameCount());
    countdown.setFrameRate(1);
    countdown.setArea(QRect(QPoint(30, 40), area));
    countdown.setFontSize(40);

    struct Case
    {
        int frame;
        QString text;
    };
    const Case cases[] = {{0, "00:00/01:15"}, {7, "00:07/01:15"}, {62, "01:02/01:15"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        QImage image(area, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        for (JuxPlaybackTrack* track : {static_cast<JuxPlaybackTrack*>(&screen), static_cast<JuxPlaybackTrack*>(&countdown)}) {
            track->seekToFrame(c.frame);
            if (track->isPaintEnabled()) {
                track->paint(&painter);
            }
        }
        painter.end();
        // The recorded picture stays under the box, top left.
        EXPECT_EQ(closestPicture(image.copy(QRect(QPoint(0, 0), kPictureSize)), 3), screen.frameIndexes()[c.frame]);
        const QStringList words = velmo::test::tesseractProgramWords(image.copy(QRect(0, 60, 420, 100)));
        EXPECT_TRUE(words.contains(c.text)) << words.join(' ').toStdString();
    }

    countdown.setEnabled(false);
    EXPECT_FALSE(countdown.isPaintEnabled());
}

TEST(CountdownTrack, BarFillsTheShareOfTheFramesPlayed)
{
    struct Case
    {
        const char* name;
        int mode;
        int frame;
        QPoint range; // (-1, -1): no range
        int filled;   // -1: nothing painted at all
    };
    const QPoint none(-1, -1);
    const Case cases[] = {
        {"a quarter", 1, 25, none, 50},
        {"past the end", 1, 250, none, 200},
        {"start", 1, 0, none, 0},
        {"range half", 1, 30, QPoint(20, 40), 100},
        {"empty range", 1, 30, QPoint(20, 20), 0},
        {"mode 2 paints nothing", 2, 50, none, -1},
    };
    const QColor fg(255, 0, 0), bg(0, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JuxPlaybackCountdownTrack track("folder");
        track.setTotalFrames(100);
        track.setFrameRate(25);
        track.setArea(QRect(0, 0, 200, 50));
        track.setDisplayMode(c.mode);
        track.setForegroundColor(fg);
        track.setBackgroundColor(bg);
        track.setBarHeight(4);
        if (c.range != none) {
            track.setRange(c.range.x(), c.range.y());
        }
        track.seekToFrame(c.frame);
        QImage image(200, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        track.paint(&painter);
        painter.end();
        int filled = 0;
        while (filled < 200 && image.pixelColor(filled, 48) == fg) {
            ++filled;
        }
        if (c.filled < 0) {
            EXPECT_EQ(image.pixelColor(199, 48), QColor(Qt::white));
            continue;
        }
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(image.pixelColor(199, 48), c.filled == 200 ? fg : bg);
        EXPECT_EQ(image.pixelColor(100, 45), QColor(Qt::white)) << "the bar is taller than set";
    }
}
