// Playback, measured beside its peers in the same run:
// - BM_PlaybackStep/velmo: every logical frame of a 60 s 1920x1080 recording (30 fps) stepped in
//   order with the screen, mouse (cursor, click and wheel effects), progress and key tracks
//   painting into one image, as an export renders; ms_per_frame is wall time, cpu_ms_per_frame
//   every thread of the process. Goal: under 16 ms a frame and at most 2.5 times ffmpeg's.
// - BM_PlaybackStep/ffmpeg_decode: the ffmpeg program decoding the same screen video to nothing
//   (`-f null`) with its default threads, and /ffmpeg_decode_1thread with one.
// - BM_AudioSpeed/velmo: JuxAudioSpeedProcessor at 1.5 on ten minutes of 48 kHz stereo;
//   BM_AudioSpeed/sox: `sox in out tempo 1.5` on the same file. Goal: no slower than sox.
#include "PlaybackFolder.h"
#include "RecordingRenderer.h"

#include "movie/export/JuxAudioSpeedProcessor.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace PlaybackBench {

double cpuSeconds(int who)
{
    rusage usage = {};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Wall and processor time of the measured part, per unit of work.
class Clock
{
public:
    explicit Clock(int who) : m_who(who), m_cpuBefore(cpuSeconds(who)) {}
    void start() { m_wall.start(); }
    void stop() { m_wallMs += m_wall.nsecsElapsed() / 1e6; }
    void report(benchmark::State& state, double units, const char* wallName, const char* cpuName) const
    {
        const double n = double(state.iterations()) * units;
        state.counters[wallName] = m_wallMs / n;
        state.counters[cpuName] = 1000.0 * (cpuSeconds(m_who) - m_cpuBefore) / n;
    }

private:
    int m_who;
    double m_cpuBefore;
    double m_wallMs = 0;
    QElapsedTimer m_wall;
};

void BM_PlaybackStep_velmo(benchmark::State& state)
{
    PlaybackFolder& folder = PlaybackFolder::shared();
    if (!folder.isValid()) {
        state.SkipWithError("the recording could not be made (ffmpeg)");
        return;
    }
    Clock clock(RUSAGE_SELF);
    int frames = 0;
    for (auto _ : state) {
        RecordingRenderer renderer;
        QString error;
        clock.start();
        if (!renderer.open(folder.path(), true, &error)) {
            state.SkipWithError(error.toLocal8Bit().constData());
            return;
        }
        QImage image = renderer.newImage();
        frames = renderer.frameCount();
        for (int f = 0; f < frames; ++f) {
            renderer.seek(f);
            renderer.paint(&image);
        }
        clock.stop();
        benchmark::DoNotOptimize(image.constBits());
    }
    clock.report(state, frames, "ms_per_frame", "cpu_ms_per_frame");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PlaybackStep_velmo)->Name("BM_PlaybackStep/velmo")->Unit(benchmark::kMillisecond)->Iterations(1);

void ffmpegDecode(benchmark::State& state, const QStringList& threads)
{
    PlaybackFolder& folder = PlaybackFolder::shared();
    if (!folder.isValid()) {
        state.SkipWithError("the recording could not be made (ffmpeg)");
        return;
    }
    Clock clock(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess ffmpeg;
        clock.start();
        ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-v", "error"} + threads +
                                                   QStringList{"-i", folder.video(), "-f", "null", "-"});
        ffmpeg.waitForFinished(600000);
        clock.stop();
    }
    clock.report(state, PlaybackFolder::kFrames, "ms_per_frame", "cpu_ms_per_frame");
}

void BM_PlaybackStep_ffmpeg(benchmark::State& state)
{
    ffmpegDecode(state, {});
}
BENCHMARK(BM_PlaybackStep_ffmpeg)
    ->Name("BM_PlaybackStep/ffmpeg_decode")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_PlaybackStep_ffmpeg1(benchmark::State& state)
{
    ffmpegDecode(state, {"-threads", "1"});
}
BENCHMARK(BM_PlaybackStep_ffmpeg1)
    ->Name("BM_PlaybackStep/ffmpeg_decode_1thread")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Ten minutes re-timed to 1.5 by `retime` (in, out; false with an error text) under `clock`.
template <typename Retime>
void audioSpeed(benchmark::State& state, const QString& outName, int who, Retime retime)
{
    PlaybackFolder& folder = PlaybackFolder::shared();
    const QString in = folder.wav();
    const QString out = folder.scratch(outName);
    Clock clock(who);
    for (auto _ : state) {
        QString error;
        clock.start();
        if (!retime(in, out, &error)) {
            state.SkipWithError(error.toLocal8Bit().constData());
            return;
        }
        clock.stop();
    }
    clock.report(state, 1, "wall_ms", "cpu_ms");
    state.counters["bytes"] = double(QFile(out).size());
}

void BM_AudioSpeed_velmo(benchmark::State& state)
{
    audioSpeed(state, QStringLiteral("velmo-1.5.wav"), RUSAGE_SELF,
               [](const QString& in, const QString& out, QString* error) {
                   JuxAudioSpeedProcessor processor;
                   const bool ok = processor.process(in, 1.5, out);
                   *error = processor.lastError;
                   return ok;
               });
}
BENCHMARK(BM_AudioSpeed_velmo)->Name("BM_AudioSpeed/velmo")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AudioSpeed_sox(benchmark::State& state)
{
    audioSpeed(state, QStringLiteral("sox-1.5.wav"), RUSAGE_CHILDREN,
               [](const QString& in, const QString& out, QString* error) {
                   QProcess sox;
                   sox.start(QStringLiteral("sox"), {in, out, "tempo", "1.5"});
                   const bool ok = sox.waitForFinished(600000) && sox.exitCode() == 0;
                   *error = QString::fromLocal8Bit(sox.readAllStandardError());
                   return ok;
               });
}
BENCHMARK(BM_AudioSpeed_sox)->Name("BM_AudioSpeed/sox")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace PlaybackBench
