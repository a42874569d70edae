// What each output format holds, read back with ffprobe and webpmux.
#include "ExportFixture.h"

#include "movie/playback/JuxPlaybackTrackManager.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <sched.h>

using ExportFormats = ExportTest;

TEST_F(ExportFormats, Mp4HoldsH264AndAacAndTheFramesOfRangeOverSpeed)
{
    ASSERT_TRUE(fx.folder().writeTone(QStringLiteral("system_audio"), 440, 10));
    ASSERT_TRUE(fx.writeMeta(true, false));
    struct Case
    {
        bool hardware; // on a machine without a VAAPI device the software encoder takes over
        int start;
        int end;
        double speed;
        QString frames;
    };
    const Case cases[] = {
        {false, 0, 10000, 2.0, "125"}, {true, 0, 10000, 2.0, "125"}, {false, -1, -1, 1.0, "250"}};
    for (const Case& c : cases) {
        PlaybackExportParams params = fx.params(PlaybackExportParams::Mp4, QStringLiteral("out.mp4"));
        params.useHardwareEncoder = c.hardware;
        params.rangeStartMs = c.start;
        params.rangeEndMs = c.end;
        params.speed = c.speed;
        const ExportOutcome outcome = runExport(params);
        EXPECT_TRUE(outcome.done()) << outcome.errorBoxes.join('|').toStdString();
        EXPECT_EQ(probeStreams(params.outputPath), QStringLiteral("video=h264 audio=aac")) << c.hardware;
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), c.frames) << c.hardware;
        EXPECT_EQ(fx.leftInTemp(), QStringList());
    }
}

TEST_F(ExportFormats, AnimatedFormatsAtTheirEffectiveRates)
{
    struct Case
    {
        int format;
        const char* name;
        int fps;
        int endMs;
        QString codec;
        QString rate;
        QString frames;
    };
    const Case cases[] = {
        {PlaybackExportParams::Gif, "a.gif", 60, 1000, "gif", "50/1", "50"},
        {PlaybackExportParams::Gif, "b.gif", 0, 3000, "gif", "1/1", "3"},
        {PlaybackExportParams::Apng, "c.png", 10, 1000, "apng", "", "10"},
    };
    for (const Case& c : cases) {
        PlaybackExportParams params = fx.params(c.format, QString::fromLatin1(c.name));
        params.fps = c.fps;
        params.rangeStartMs = 0;
        params.rangeEndMs = c.endMs;
        const ExportOutcome outcome = runExport(params);
        EXPECT_TRUE(outcome.done()) << c.name;
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "codec_name"), c.codec) << c.name;
        EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), c.frames) << c.name;
        if (!c.rate.isEmpty()) {
            EXPECT_EQ(probeValue(params.outputPath, "v:0", "r_frame_rate"), c.rate) << c.name;
        }
    }
}

TEST_F(ExportFormats, WebPHoldsOneFramePerOutputFrame)
{
    PlaybackExportParams params = fx.params(PlaybackExportParams::WebP, QStringLiteral("out.webp"));
    params.fps = 2;
    params.rangeStartMs = 0;
    params.rangeEndMs = 10000;
    ASSERT_TRUE(runExport(params).done());
    const QString info = runProgram(QStringLiteral("webpmux"), {QStringLiteral("-info"), params.outputPath});
    const QRegularExpressionMatch frames =
        QRegularExpression(QStringLiteral("Number of frames: (\\d+)")).match(info);
    ASSERT_TRUE(frames.hasMatch()) << info.toStdString();
    // 10 s at 2 fps, each picture a grey of its own.
    EXPECT_EQ(frames.captured(1).toInt(), 20) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Canvas size: 160 x 120"))) << info.toStdString();
}

namespace {

// A still screen (colour bars) with a small block moving over it, as the recorder's H.264 with
// its coding noise, replacing the fixture's video.
bool writeStillScreenWithAMovingBlock(RecordingFolder& folder)
{
    return runsOk(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-y", "-f", "lavfi", "-i",
                   QStringLiteral("smptebars=s=%1x%2:r=25[b];color=red:s=16x16:r=25[r];"
                                  "[b][r]overlay=x=n*3-140*floor(n*3/140):y=50:shortest=1")
                       .arg(RecordingFolder::kWidth)
                       .arg(RecordingFolder::kHeight),
                   "-t", "10", "-c:v", "libx264", "-crf", "20", "-g", "25", "-pix_fmt", "yuv420p",
                   folder.file(QStringLiteral("Screen/screen_record.mp4"))});
}

QList<int> packetSizes(const QString& path)
{
    QList<int> sizes;
    const QString text =
        runProgram(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                               "packet=size", "-of", "default=nw=1:nk=1", path});
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        sizes << line.toInt();
    return sizes;
}

// ffmpeg's mean PSNR of `gif` against the pictures it was made of.
double psnrAgainst(const QString& gif, const QString& pictures)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "info", "-i", gif, "-i", pictures, "-lavfi",
                  "[0:v]format=rgb24[a];[1:v]format=rgb24[b];[a][b]psnr", "-f", "null", "-"});
    if (!ffmpeg.waitForFinished(120000))
        return 0;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("PSNR .* average:([0-9.]+)"))
                                              .match(QString::fromUtf8(ffmpeg.readAllStandardError()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

} // namespace

TEST_F(ExportFormats, AGifOfAStillScreenStoresWhatChangesAndIsNoLargerThanFfmpegsPaletteFilters)
{
    ASSERT_TRUE(writeStillScreenWithAMovingBlock(fx.folder()));
    PlaybackExportParams params = fx.params(PlaybackExportParams::Gif, QStringLiteral("still.gif"));
    params.rangeStartMs = 0;
    params.rangeEndMs = 4000;
    const ExportOutcome outcome = runExport(params);
    ASSERT_TRUE(outcome.done()) << outcome.errorBoxes.join('|').toStdString();
    EXPECT_EQ(probeValue(params.outputPath, "v:0", "codec_name"), QStringLiteral("gif"));
    EXPECT_EQ(probeValue(params.outputPath, "v:0", "nb_read_frames"), QStringLiteral("100"));

    // The same pictures without loss (the export draws over the video), and ffmpeg's palette
    // filters as people use them over those, at the same rate, colours (quality 60: 166) and
    // dithering.
    PlaybackExportParams lossless = params;
    lossless.format = PlaybackExportParams::Apng;
    lossless.outputPath = fx.output(QStringLiteral("still.png"));
    ASSERT_TRUE(runExport(lossless).done());
    const QString video = lossless.outputPath;
    const QString peer = fx.output(QStringLiteral("ffmpeg.gif"));
    ASSERT_TRUE(runsOk(QStringLiteral("ffmpeg"),
                       {"-v", "error", "-y", "-i", video, "-filter_complex",
                        "split[a][b];[a]palettegen=max_colors=166[p];[b][p]paletteuse=dither=sierra2_4a",
                        "-r", "25", peer}));
    const qint64 ours = QFileInfo(params.outputPath).size();
    const qint64 theirs = QFileInfo(peer).size();
    EXPECT_GT(ours, 0);
    EXPECT_LE(ours, theirs);

    // After the first picture each stores about the block's path, not the screen.
    const QList<int> packets = packetSizes(params.outputPath);
    ASSERT_EQ(packets.size(), 100);
    QList<int> later = packets.mid(1);
    std::sort(later.begin(), later.end());
    EXPECT_LT(later[later.size() / 2] * 4, packets.first())
        << packets.first() << " " << later[later.size() / 2];

    // As close to the pictures as ffmpeg's file, within 1 dB.
    const double ourPsnr = psnrAgainst(params.outputPath, video);
    const double theirPsnr = psnrAgainst(peer, video);
    EXPECT_GT(ourPsnr, theirPsnr - 1.0) << ourPsnr << " against " << theirPsnr;
}

namespace {

// How long the file plays: the sum of its pictures' lengths as webpmux lists them for WebP,
// the sum of ffprobe's packet lengths for the others; -1 when the tool tells none.
int playedMs(const QString& path)
{
    if (path.endsWith(QLatin1String(".webp"))) {
        const QString info = runProgram(QStringLiteral("webpmux"), {QStringLiteral("-info"), path});
        if (!info.contains(QStringLiteral("Number of frames"))) {
            return -1; // a still picture
        }
        // "  1:  160  120  no  0  0  40  none  no  1234  lossy": number, size, alpha, offset, duration.
        const QRegularExpression row(QStringLiteral("^\\s*\\d+:\\s+\\d+\\s+\\d+\\s+\\w+\\s+\\d+\\s+\\d+\\s+(\\d+)"),
                                     QRegularExpression::MultilineOption);
        int sum = 0;
        for (auto it = row.globalMatch(info); it.hasNext();)
            sum += it.next().captured(1).toInt();
        return sum;
    }
    const QString packets =
        runProgram(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                               "packet=duration_time", "-of", "csv=p=0", path});
    double seconds = 0;
    for (const QString& line : packets.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        seconds += line.trimmed().toDouble();
    return seconds > 0 ? int(std::lround(seconds * 1000)) : -1;
}

} // namespace

TEST_F(ExportFormats, AStillRecordingKeepsItsLengthInEveryFormat)
{
    // Four seconds of a window that never changed, as the recorder's H.264 holds it.
    ASSERT_TRUE(runsOk(QStringLiteral("ffmpeg"),
                       {"-v", "error", "-y", "-f", "lavfi", "-i",
                        QStringLiteral("color=c=0x406080:s=%1x%2:r=25")
                            .arg(RecordingFolder::kWidth)
                            .arg(RecordingFolder::kHeight),
                        "-t", "10", "-c:v", "libx264", "-g", "250", "-pix_fmt", "yuv420p",
                        fx.folder().file(QStringLiteral("Screen/screen_record.mp4"))}));
    // Without the playing time over the pictures (it is off unless the user turns it on).
    fx.manager().setProgressEnabled(false);
    struct Case
    {
        int format;
        const char* name;
    };
    const Case cases[] = {{PlaybackExportParams::Gif, "still.gif"},
                          {PlaybackExportParams::WebP, "still.webp"},
                          {PlaybackExportParams::Apng, "still.png"},
                          {PlaybackExportParams::Mp4, "still.mp4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaybackExportParams params = fx.params(c.format, QString::fromLatin1(c.name));
        params.rangeStartMs = 0;
        params.rangeEndMs = 4000;
        const ExportOutcome outcome = runExport(params);
        ASSERT_TRUE(outcome.done()) << outcome.errorBoxes.join('|').toStdString();
        // Within a frame period (GIF holds hundredths of a second).
        EXPECT_NEAR(playedMs(params.outputPath), 4000, 40);
    }
}

TEST_F(ExportFormats, AGifReducedOnManyCoresIsTheFileOfOne)
{
    ASSERT_TRUE(writeStillScreenWithAMovingBlock(fx.folder()));
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one core: nothing to compare";
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    const auto exportOn = [&](const cpu_set_t& cores, const QString& name) {
        EXPECT_EQ(sched_setaffinity(0, sizeof(cores), &cores), 0);
        PlaybackExportParams params = fx.params(PlaybackExportParams::Gif, name);
        params.rangeStartMs = 0;
        params.rangeEndMs = 2000;
        const bool done = runExport(params).done();
        sched_setaffinity(0, sizeof(all), &all);
        QFile file(params.outputPath);
        return done && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray alone = exportOn(one, QStringLiteral("one.gif"));
    const QByteArray together = exportOn(all, QStringLiteral("all.gif"));
    ASSERT_FALSE(alone.isEmpty());
    EXPECT_TRUE(alone == together) << alone.size() << " against " << together.size();
}
