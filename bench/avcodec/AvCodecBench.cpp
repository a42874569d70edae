// The codec layer, measured:
// - BM_EncodeScreen/velmo: 60 changing 1920x1080 pictures (two seconds at 30 fps) through
//   JuxAsyncEncoder with the screen track's settings (quality 100, a key frame and fragment every
//   10 pictures), from the first addFrame to a complete file; cpu_ms_per_recorded_s counts every
//   thread of the process.
// - BM_EncodeScreen/ffmpeg_program: the ffmpeg program on the same pictures (raw BGRA from a
//   file) with libx264 at the same preset, tune, rate factor and key-frame interval, writing a
//   fragmented MP4; its CPU time from the finished child. Goal: Velmo at most 1.2 times it.
// - BM_DecodeRandomFrame/N: one frame at a random index of a 300-picture full-HD recording with a
//   key frame every N pictures, as a jump in the playback does (the screen track writes one every
//   120: four seconds); BM_OpenDecoder: opening that recording.
#include "platform/media/avcodec/JuxAsyncEncoder.h"
#include "platform/media/avcodec/h264Decoder.h"

#include "bench/BenchScreen.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <random>

namespace AvCodecBench {

constexpr int kFrames = 60;
constexpr int kFps = 30;
const QSize kSize(1920, 1080);

struct Pictures : velmo::bench::ScreenPictures
{
    Pictures() : ScreenPictures(kSize, kFrames) {}
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

using velmo::bench::cpuSeconds;

void BM_EncodeScreen_velmo(benchmark::State& state)
{
    Pictures& p = pictures();
    const QString out = p.dir.filePath("velmo.mp4");
    const double before = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        JuxAsyncEncoder::Params params;
        params.frameSize = kSize;
        params.outputPath = out;
        params.frameRate = kFps;
        params.quality = 100;
        params.keyframeInterval = 10;
        params.framesPerFragment = 10;
        JuxAsyncEncoder encoder(params);
        for (int i = 0; i < kFrames;) {
            if (encoder.addFrame(i, p.images[i]) == JuxAsyncEncoder::Refused) {
                QThread::usleep(200);
                continue;
            }
            ++i;
        }
        encoder.waitForClosed();
    }
    const double seconds = double(kFrames) / kFps;
    state.counters["cpu_ms_per_recorded_s"] =
        1000.0 * (cpuSeconds(RUSAGE_SELF) - before) / double(state.iterations()) / seconds;
    state.counters["bytes"] = double(QFile(out).size());
}
BENCHMARK(BM_EncodeScreen_velmo)->Name("BM_EncodeScreen/velmo")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EncodeScreen_ffmpeg(benchmark::State& state)
{
    Pictures& p = pictures();
    const QString out = p.dir.filePath("ffmpeg.mp4");
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v",
                                                "error",
                                                "-y",
                                                "-f",
                                                "rawvideo",
                                                "-pix_fmt",
                                                "bgra",
                                                "-s",
                                                "1920x1080",
                                                "-r",
                                                "30",
                                                "-i",
                                                p.rawPath,
                                                "-c:v",
                                                "libx264",
                                                "-preset",
                                                "veryfast",
                                                "-tune",
                                                "zerolatency",
                                                "-crf",
                                                "18",
                                                "-g",
                                                "10",
                                                "-x264-params",
                                                "scenecut=0",
                                                "-pix_fmt",
                                                "yuv420p",
                                                "-movflags",
                                                "+frag_keyframe+empty_moov+default_base_moof",
                                                out});
        ffmpeg.waitForFinished(300000);
    }
    const double seconds = double(kFrames) / kFps;
    state.counters["cpu_ms_per_recorded_s"] =
        1000.0 * (cpuSeconds(RUSAGE_CHILDREN) - before) / double(state.iterations()) / seconds;
    state.counters["bytes"] = double(QFile(out).size());
}
BENCHMARK(BM_EncodeScreen_ffmpeg)
    ->Name("BM_EncodeScreen/ffmpeg_program")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Ten seconds of full-HD recording with a key frame every `keyframeInterval` pictures, written once.
QString longVideo(int keyframeInterval = 10)
{
    Pictures& p = pictures();
    const QString video = p.dir.filePath(QStringLiteral("long-%1.mp4").arg(keyframeInterval));
    if (!QFile::exists(video)) {
        JuxAsyncEncoder::Params params;
        params.frameSize = kSize;
        params.outputPath = video;
        params.frameRate = kFps;
        params.quality = 100;
        params.keyframeInterval = keyframeInterval;
        JuxAsyncEncoder encoder(params);
        for (int i = 0; i < 300;) {
            if (encoder.addFrame(i, p.images[i % kFrames]) == JuxAsyncEncoder::Refused) {
                QThread::usleep(200);
                continue;
            }
            ++i;
        }
        encoder.waitForClosed();
    }
    return video;
}

void BM_DecodeRandomFrame(benchmark::State& state)
{
    h264Decoder decoder(longVideo(int(state.range(0))), H264DecodeParams{});
    std::mt19937 random(3);
    std::uniform_int_distribution<int> index(0, decoder.getFrameCount() - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(decoder.decodeFrame(index(random)));
    }
}
BENCHMARK(BM_DecodeRandomFrame)->Arg(10)->Arg(60)->Arg(120)->Unit(benchmark::kMillisecond)->Iterations(30);

// Opening lists every packet of the file: the cost of a playback's start and of each re-open.
void BM_OpenDecoder(benchmark::State& state)
{
    const QString video = longVideo();
    for (auto _ : state) {
        h264Decoder decoder(video, H264DecodeParams{});
        benchmark::DoNotOptimize(decoder.getFrameCount());
    }
    state.counters["bytes"] = double(QFile(video).size());
}
BENCHMARK(BM_OpenDecoder)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace AvCodecBench
