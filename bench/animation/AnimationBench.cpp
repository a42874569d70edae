// The animation encoders, measured on 100 changing 1280x720 screen pictures (4 s at 25 fps),
// from the first addFrame to a complete file; CPU time of every thread, and the file's size:
// - BM_Gif/velmo: juxGifEncoder at quality 90 (a palette per picture, error diffusion).
// - BM_Gif/ffmpeg_program: the ffmpeg program on the same pictures (raw BGRA from a file) with
//   the palettegen and paletteuse filters as people write them: one palette for the whole
//   stream, which holds every picture until the end. Goal: Velmo at most twice its time.
// - BM_Apng/velmo and BM_Apng/ffmpeg_program: the apng encoder, the program with its defaults.
// - BM_WebP/velmo and BM_WebP/img2webp_program: lossy quality 85 (the export's middle level);
//   img2webp reads one PNG per picture, written before the clock starts.
#include "platform/media/animation/juxGifEncoder.h"
#include "platform/media/animation/pngEncoder.h"
#include "platform/media/animation/webpEncoder.h"

#include "bench/BenchScreen.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace AnimationBench {

constexpr int kFrames = 100;
constexpr int kFps = 25;
const QSize kSize(1280, 720);

struct Pictures : velmo::bench::ScreenPictures
{
    Pictures() : ScreenPictures(kSize, kFrames) {}
    // The pictures as PNG files, for img2webp.
    QStringList pngs()
    {
        if (pngPaths.isEmpty()) {
            for (int i = 0; i < kFrames; ++i) {
                pngPaths << dir.filePath(QStringLiteral("frame%1.png").arg(i, 3, 10, QLatin1Char('0')));
                images[i].save(pngPaths.last());
            }
        }
        return pngPaths;
    }
    QStringList pngPaths;
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

using velmo::bench::cpuSeconds;

void report(benchmark::State& state, double cpuBefore, int who, const QString& out)
{
    state.counters["cpu_ms"] = 1000.0 * (cpuSeconds(who) - cpuBefore) / double(state.iterations());
    state.counters["bytes"] = double(QFile(out).size());
}

template <typename Encoder> void encodeWithVelmo(benchmark::State& state, const char* name, int quality)
{
    Pictures& p = pictures();
    const QString out = p.dir.filePath(QString::fromLatin1(name));
    const double before = cpuSeconds(RUSAGE_SELF);
    for (auto _ : state) {
        Encoder encoder(kSize, out, kFps, quality);
        for (int i = 0; i < kFrames; ++i) {
            encoder.addFrame(quint64(i), p.images[i]);
        }
        if (!encoder.close()) {
            state.SkipWithError("encoding failed");
        }
    }
    report(state, before, RUSAGE_SELF, out);
}

void runProgram(benchmark::State& state, const QString& program, const QStringList& args, const QString& out)
{
    const double before = cpuSeconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        QProcess process;
        process.start(program, args);
        if (!process.waitForFinished(600000) || process.exitCode() != 0) {
            state.SkipWithError(qPrintable(program + QStringLiteral(" failed")));
        }
    }
    report(state, before, RUSAGE_CHILDREN, out);
}

QStringList rawInput()
{
    return {"-v",
            "error",
            "-y",
            "-f",
            "rawvideo",
            "-pix_fmt",
            "bgra",
            "-s",
            "1280x720",
            "-r",
            QString::number(kFps),
            "-i",
            pictures().rawPath};
}

void BM_Gif_velmo(benchmark::State& state)
{
    encodeWithVelmo<juxGifEncoder>(state, "velmo.gif", 90);
}
BENCHMARK(BM_Gif_velmo)->Name("BM_Gif/velmo")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Gif_ffmpeg(benchmark::State& state)
{
    const QString out = pictures().dir.filePath(QStringLiteral("ffmpeg.gif"));
    runProgram(state, QStringLiteral("ffmpeg"),
               rawInput() +
                   QStringList{"-filter_complex", "split[a][b];[a]palettegen[p];[b][p]paletteuse", out},
               out);
}
BENCHMARK(BM_Gif_ffmpeg)->Name("BM_Gif/ffmpeg_program")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Apng_velmo(benchmark::State& state)
{
    encodeWithVelmo<pngEncoder>(state, "velmo.apng", 90);
}
BENCHMARK(BM_Apng_velmo)->Name("BM_Apng/velmo")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Apng_ffmpeg(benchmark::State& state)
{
    const QString out = pictures().dir.filePath(QStringLiteral("ffmpeg.apng"));
    runProgram(state, QStringLiteral("ffmpeg"), rawInput() + QStringList{"-plays", "0", "-f", "apng", out},
               out);
}
BENCHMARK(BM_Apng_ffmpeg)->Name("BM_Apng/ffmpeg_program")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebP_velmo(benchmark::State& state)
{
    encodeWithVelmo<webpEncoder>(state, "velmo.webp", 85);
}
BENCHMARK(BM_WebP_velmo)->Name("BM_WebP/velmo")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WebP_img2webp(benchmark::State& state)
{
    const QString out = pictures().dir.filePath(QStringLiteral("img2webp.webp"));
    const QStringList args =
        QStringList{"-loop", "0", "-lossy", "-q", "85", "-d", QString::number(1000 / kFps)} +
        pictures().pngs() + QStringList{"-o", out};
    runProgram(state, QStringLiteral("img2webp"), args, out);
}
BENCHMARK(BM_WebP_img2webp)->Name("BM_WebP/img2webp_program")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace AnimationBench
