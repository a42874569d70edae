// The export, measured beside its peer in the same run, on one fixture recording: 10 s of
// ffmpeg's testsrc2 at 1280x720 and 25 fps, encoded as the recorder encodes its screen video.
// - BM_Export/velmo_mp4: runPlaybackExport to MP4 at quality 90 (x264 veryfast, zerolatency,
//   crf 20, a key frame a second), no sound, the encoder on a thread of its own;
//   /velmo_mp4_hw with the hardware setting on (software on a machine without VAAPI);
//   /velmo_mp4_drawn with the progress text drawn over the frames (each frame through RGB);
//   BM_Export/ffmpeg_mp4: the ffmpeg program transcoding the screen video with the same x264
//   settings.
// - BM_Export/velmo_gif: the same export to GIF (233 colours, sierra2_4a, one palette for the
//   file from a first pass over the frames); BM_Export/ffmpeg_gif: ffmpeg's palettegen and
//   paletteuse making one palette the same way; /ffmpeg_gif_per_picture: a palette per picture
//   (stats_mode=single, new=1), as Velmo made it before.
// Goal: each export at most ffmpeg's time, the GIF no larger. Counters `seconds`: wall time of
// one export; `mb`: the file's size.
#include "movie/export/JuxPlaybackExportDialog.h"
#include "movie/playback/JuxPlaybackTrackManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>

namespace MovieBench {

constexpr int kSeconds = 10;
constexpr int kFps = 25;

class Fixture
{
public:
    static Fixture& shared()
    {
        static Fixture fixture;
        return fixture;
    }
    bool isValid() const { return m_valid; }
    QString folder() const { return m_dir.path(); }
    QString video() const { return m_dir.filePath(QStringLiteral("Screen/screen_record.mp4")); }
    QString output(const QString& name) const { return m_dir.filePath(name); }

private:
    Fixture()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("Screen"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v",
                                                "error",
                                                "-y",
                                                "-f",
                                                "lavfi",
                                                "-i",
                                                QStringLiteral("testsrc2=size=1280x720:rate=%1").arg(kFps),
                                                "-t",
                                                QString::number(kSeconds),
                                                "-c:v",
                                                "libx264",
                                                "-preset",
                                                "veryfast",
                                                "-crf",
                                                "20",
                                                "-g",
                                                "25",
                                                "-pix_fmt",
                                                "yuv420p",
                                                video()});
        QFile meta(m_dir.filePath(QStringLiteral("TrackManager.meta")));
        m_valid = ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 &&
                  meta.open(QIODevice::WriteOnly) &&
                  meta.write(QStringLiteral(
                                 "{\"recordArea\":{\"x\":0,\"y\":0,\"width\":1280,\"height\":720},"
                                 "\"fps\":%1,\"totalFrames\":%2,\"actualRecordedFrames\":%2,"
                                 "\"duration\":%3,\"tracks\":{\"screenTrack\":true,\"mouseTrack\":false}}")
                                 .arg(kFps)
                                 .arg(kSeconds * kFps)
                                 .arg(kSeconds * 1000)
                                 .toUtf8()) > 0;
    }
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Wall time of `once` per iteration in the counter `seconds`, the size of the file `name` it
// wrote in `mb`; a failed run skips with `failure`.
void timeRuns(benchmark::State& state, const char* failure, const QString& name,
              const std::function<bool(const Fixture&)>& once)
{
    const Fixture& fixture = Fixture::shared();
    if (!fixture.isValid()) {
        state.SkipWithError("the recording could not be made (ffmpeg)");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const bool ok = once(fixture);
        seconds += wall.nsecsElapsed() / 1e9;
        if (!ok) {
            state.SkipWithError(failure);
            return;
        }
    }
    state.counters["seconds"] = seconds / double(state.iterations());
    state.counters["mb"] = QFileInfo(fixture.output(name)).size() / 1e6;
}

// `drawn`: the playback's progress text drawn over every frame (the program leaves it off
// unless asked), so that each frame takes the way through RGB.
void runVelmo(benchmark::State& state, int format, const QString& name, bool hardware = false, bool drawn = false)
{
    timeRuns(state, "the export failed", name, [&](const Fixture& fixture) {
        JuxPlaybackTrackManager manager(fixture.folder(), true);
        manager.setProgressEnabled(drawn);
        PlaybackExportParams params;
        params.playbackManager = &manager;
        params.format = format;
        params.fps = kFps;
        params.quality = 90;
        params.useHardwareEncoder = hardware;
        params.outputPath = fixture.output(name);
        return (runPlaybackExport(params, nullptr) & 1) != 0;
    });
}

void runFfmpeg(benchmark::State& state, const QStringList& encoding, const QString& name)
{
    timeRuns(state, "ffmpeg failed", name, [&](const Fixture& fixture) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error", "-y", "-i", fixture.video()}
                                                   << encoding << fixture.output(name));
        return ffmpeg.waitForFinished(600000) && ffmpeg.exitCode() == 0;
    });
}

const QStringList kFfmpegMp4 = {"-an",
                                "-c:v",
                                "libx264",
                                "-preset",
                                "veryfast",
                                "-tune",
                                "zerolatency",
                                "-crf",
                                "20",
                                "-g",
                                QString::number(kFps),
                                "-bf",
                                "0",
                                "-x264-params",
                                "scenecut=0",
                                "-pix_fmt",
                                "yuv420p"};
// One palette for the whole file, as Velmo makes it (ffmpeg keeps every picture until the
// palette is ready); and a palette per picture, as Velmo made it before.
const QStringList kFfmpegGif = {
    "-filter_complex", "split[a][b];[a]palettegen=max_colors=233[p];[b][p]paletteuse=dither=sierra2_4a", "-r",
    QString::number(kFps)};
const QStringList kFfmpegGifPerPicture = {
    "-filter_complex",
    "split[a][b];[a]palettegen=stats_mode=single:max_colors=233[p];[b][p]paletteuse=new=1:dither=sierra2_4a",
    "-r", QString::number(kFps)};

// Peers side by side, in this order, each timed over two exports.
const int kRegistered = [] {
    const std::pair<const char*, std::function<void(benchmark::State&)>> runs[] = {
        {"BM_Export/velmo_mp4",
         [](benchmark::State& s) { runVelmo(s, PlaybackExportParams::Mp4, "velmo.mp4"); }},
        {"BM_Export/velmo_mp4_hw",
         [](benchmark::State& s) { runVelmo(s, PlaybackExportParams::Mp4, "velmo_hw.mp4", true); }},
        {"BM_Export/velmo_mp4_drawn",
         [](benchmark::State& s) { runVelmo(s, PlaybackExportParams::Mp4, "velmo_drawn.mp4", false, true); }},
        {"BM_Export/ffmpeg_mp4", [](benchmark::State& s) { runFfmpeg(s, kFfmpegMp4, "ffmpeg.mp4"); }},
        {"BM_Export/velmo_gif",
         [](benchmark::State& s) { runVelmo(s, PlaybackExportParams::Gif, "velmo.gif"); }},
        {"BM_Export/ffmpeg_gif", [](benchmark::State& s) { runFfmpeg(s, kFfmpegGif, "ffmpeg.gif"); }},
        {"BM_Export/ffmpeg_gif_per_picture",
         [](benchmark::State& s) { runFfmpeg(s, kFfmpegGifPerPicture, "ffmpeg_per_picture.gif"); }},
    };
    for (const auto& run : runs)
        benchmark::RegisterBenchmark(run.first, run.second)
            ->Unit(benchmark::kSecond)
            ->Iterations(2)
            ->UseRealTime();
    return 0;
}();

} // namespace MovieBench
