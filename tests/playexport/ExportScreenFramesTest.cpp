// An MP4 export takes each screen frame as decoded where nothing is drawn over it and the video
// holds what the stream holds, and through RGB otherwise. Either way the file must show the
// source's colours at the plan's frames, key frames at the export's own interval, and every
// overlay drawn; read back with ffmpeg and ffprobe.
#include "ExportFixture.h"

#include "movie/export/ExportFramePlan.h"
#include "movie/playback/JuxPlaybackTrackManager.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFrames = 60; // 2.4 s at 25 fps
constexpr int kFps = 25;

// A flat colour a frame, each unlike its neighbours.
QRgb colourOf(int frame)
{
    return qRgb(30 + (frame * 37) % 190, 30 + (frame * 71) % 190, 30 + (frame * 113) % 190);
}

// The screen video as the recorder's folder holds it, encoded from RGB with `encoding` (layout,
// matrix, range and their tags), a key frame every 10 frames, as good as lossless.
bool writeScreen(RecordingFolder& folder, QSize size, const QStringList& encoding)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "-r",
                             QString::number(kFps), "-i", "-", "-c:v", "libx264", "-crf", "1", "-g", "10"}
                     << encoding << folder.file(QStringLiteral("Screen/screen_record.mp4")));
    if (!ffmpeg.waitForStarted(10000))
        return false;
    for (int i = 0; i < kFrames; ++i) {
        const QRgb c = colourOf(i);
        QByteArray frame;
        frame.reserve(size.width() * size.height() * 3);
        for (int p = 0; p < size.width() * size.height(); ++p)
            frame.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        ffmpeg.write(frame);
    }
    ffmpeg.closeWriteChannel();
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

bool writeMeta(RecordingFolder& folder, QSize size, bool mouse)
{
    QJsonObject meta = RecordingFolder::meta(kFrames, kFps, {{"mouseTrack", mouse}});
    meta["recordArea"] = QJsonObject{{"x", 0}, {"y", 0}, {"width", size.width()}, {"height", size.height()}};
    return folder.writeMeta(meta);
}

// Every frame of `path` as RGB, read by ffmpeg after the file's own matrix and range tags.
QVector<QImage> framesOf(const QString& path, QSize size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    QByteArray bytes;
    while (ffmpeg.state() != QProcess::NotRunning || ffmpeg.bytesAvailable() > 0) {
        ffmpeg.waitForReadyRead(1000);
        bytes += ffmpeg.readAllStandardOutput();
    }
    const int frameBytes = size.width() * size.height() * 3;
    QVector<QImage> frames;
    for (int at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
        QImage image(reinterpret_cast<const uchar*>(bytes.constData() + at), size.width(), size.height(),
                     size.width() * 3, QImage::Format_RGB888);
        frames << image.copy();
    }
    return frames;
}

QList<int> keyFrames(const QString& path)
{
    const QString text = runProgram(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0",
                                                                "-show_entries", "frame=key_frame", "-of",
                                                                "csv=p=0", path});
    QList<int> keys;
    int index = 0;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.section(QLatin1Char(','), 0, 0).trimmed() == QLatin1String("1"))
            keys << index;
        ++index;
    }
    return keys;
}

// Pixels of `image` further than `tolerance` in a channel from those of `source`.
int pixelsAway(const QImage& image, const QImage& source, int tolerance)
{
    int away = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const QRgb s = source.pixel(x, y);
            if (std::abs(qRed(p) - qRed(s)) > tolerance || std::abs(qGreen(p) - qGreen(s)) > tolerance ||
                std::abs(qBlue(p) - qBlue(s)) > tolerance)
                ++away;
        }
    }
    return away;
}

} // namespace

using ExportScreenFrames = ExportTest;

TEST_F(ExportScreenFrames, EveryKindOfScreenVideoKeepsItsColoursKeyFramesAndOverlays)
{
    enum Drawn { Nothing, ProgressText, Cursor };
    struct Case
    {
        const char* name;
        QSize size;
        QStringList encoding;
        Drawn drawn;
        double speed;
        bool asDecoded; // the stream takes the video's frames as they are
    };
    const QSize even(160, 120);
    const QStringList plain = {"-pix_fmt", "yuv420p"};
    const QStringList bt601 = {"-pix_fmt", "yuv420p", "-colorspace", "smpte170m", "-color_range", "tv"};
    const Case cases[] = {
        {"4:2:0 untagged", even, plain, Nothing, 1.0, true},
        {"4:2:0 BT.601 limited", even, bt601, Nothing, 1.0, true},
        {"4:2:0 BT.470BG limited", even, {"-pix_fmt", "yuv420p", "-colorspace", "bt470bg", "-color_range", "tv"},
         Nothing, 1.0, true},
        {"4:2:0 at twice the speed", even, plain, Nothing, 2.0, true},
        {"4:2:0 full range", even,
         {"-vf", "scale=out_range=full", "-pix_fmt", "yuv420p", "-colorspace", "smpte170m", "-color_range", "pc"},
         Nothing, 1.0, false},
        {"4:2:0 BT.709", even,
         {"-vf", "scale=out_color_matrix=bt709", "-pix_fmt", "yuv420p", "-colorspace", "bt709", "-color_range",
          "tv"},
         Nothing, 1.0, false},
        {"4:4:4", even, {"-pix_fmt", "yuv444p"}, Nothing, 1.0, false},
        // The recorder pads an odd-sided area to even sides; the area keeps the odd ones.
        {"odd sides", QSize(161, 121), {"-vf", "pad=162:122", "-pix_fmt", "yuv420p"}, Nothing, 1.0, false},
        {"progress text over 4:2:0", even, plain, ProgressText, 1.0, false},
        {"cursor over 4:2:0", even, plain, Cursor, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingFolder& folder = fx.folder();
        ASSERT_TRUE(writeScreen(folder, c.size, c.encoding));
        if (c.drawn == Cursor)
            folder.writeMouse();
        else
            QDir(folder.file(QStringLiteral("Mouse"))).removeRecursively();
        ASSERT_TRUE(writeMeta(folder, c.size, c.drawn == Cursor));
        JuxPlaybackTrackManager manager(folder.path(), false);
        manager.setProgressEnabled(c.drawn == ProgressText);
        PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("frames.mp4"));
        params.playbackManager = &manager;
        params.fps = kFps;
        params.speed = c.speed;

        velmo::test::LogCapture log;
        const ExportOutcome outcome = runExport(params);
        ASSERT_TRUE(outcome.done()) << outcome.errorBoxes.join('|').toStdString();

        const ExportFramePlan plan(manager.totalFrames(), manager.durationMs(), -1, -1, c.speed, kFps);
        const int count = plan.outputFrames();
        const QString way = QStringLiteral("Frames encoded as decoded: %1 of %2").arg(c.asDecoded ? count : 0).arg(count);
        EXPECT_TRUE(log.contains(way)) << way.toStdString() << "\n" << log.lines().join('\n').toStdString();

        QList<int> expectedKeys;
        for (int k = 0; k < count; k += kFps)
            expectedKeys << k;
        EXPECT_EQ(keyFrames(params.outputPath), expectedKeys);

        // The stream's sides are even; an odd-sided area is padded.
        const QSize coded((c.size.width() + 1) & ~1, (c.size.height() + 1) & ~1);
        const QVector<QImage> frames = framesOf(params.outputPath, coded);
        const QVector<QImage> sources = framesOf(folder.file(QStringLiteral("Screen/screen_record.mp4")), coded);
        ASSERT_EQ(frames.size(), count);
        ASSERT_EQ(sources.size(), kFrames);
        for (int i = 0; i < count; ++i) {
            // An odd side's last pixels share their chroma with the padding: left out.
            const QRect area(0, 0, c.size.width() & ~1, c.size.height() & ~1);
            const int away = pixelsAway(frames[i].copy(area), sources[plan.sourceFrame(i)].copy(area), 8);
            const int pixels = area.width() * area.height();
            if (c.drawn == Nothing) {
                ASSERT_EQ(away, 0) << "frame " << i << " of source frame " << plan.sourceFrame(i);
            } else {
                // The overlay is there, over the source's picture.
                ASSERT_GT(away, 20) << "frame " << i;
                ASSERT_LT(away, pixels / 2) << "frame " << i;
            }
        }
    }
}
