// Screen recording's processor cost and file size: a 1920x1080 area of a private Xvfb recorded at
// 30 fps for 20 s by the recordarea example (JuxRecordTrackManager, screen track only) and, in the
// same run on the same area, by `ffmpeg -f x11grab` with libx264 at `-preset ultrafast` and its
// other defaults (crf 23). Each recorder runs under `sh -c '...; times'`, so the shell reports its
// child's user+sys time alone; the window being filmed and Xvfb are not counted.
// BM_Recording/changing: the window repaints every 16 ms; repeated_ticks counts ticks of
// "frame_indexes.dat" that name the same picture as the tick before (goal at most 1 in 20);
// ffmpeg_dup is ffmpeg's own count of pictures it repeated; window_pictures_per_tick_* is how
// many pictures the window painted per recorded tick while each recorder ran (below 1, the
// window itself did not change every tick and some repeats are the screen's). BM_Recording/still: the window
// paints once. velmo_per_ffmpeg: ratio of processor seconds per recorded second (goals 1 changing,
// 0.25 still); velmo_per_ffmpeg_per_picture: the same per picture each recorder took (ticks not
// repeated, ffmpeg's frames not duplicated); size_per_ffmpeg: ratio of bytes per recorded second (goal 1.5). The recorders are
// pinned to RECORDING_BENCH_CORES (default 4-7); start the benchmark itself on other cores
// (taskset -c 0-3).
#include "XvfbSession.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kFps = 30;
constexpr int kSeconds = 20;

QString binDir()
{
    return QCoreApplication::applicationDirPath();
}

QString cores()
{
    const QString fromEnv = qEnvironmentVariable("RECORDING_BENCH_CORES");
    return fromEnv.isEmpty() ? QStringLiteral("4-7") : fromEnv;
}

QString shellQuote(const QString& word)
{
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

struct ChildRun
{
    bool ok = false;
    double cpuSeconds = 0;
    QByteArray output;
    QByteArray errors;
};

// `times` prints the shell's own times, then its children's: "0m12.34s 0m1.56s".
double childCpuFromTimes(const QByteArray& output)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    static const QRegularExpression time(QStringLiteral("(\\d+)m([\\d.]+)s\\s+(\\d+)m([\\d.]+)s"));
    const QRegularExpressionMatch m = time.match(QString::fromLatin1(lines.value(lines.size() - 1)));
    if (!m.hasMatch()) {
        return -1;
    }
    return m.captured(1).toDouble() * 60 + m.captured(2).toDouble() + m.captured(3).toDouble() * 60 +
           m.captured(4).toDouble();
}

ChildRun runMeasured(const XvfbSession& x, const QString& program, const QStringList& arguments,
                     int seconds = kSeconds)
{
    QStringList words{QStringLiteral("taskset"), QStringLiteral("-c"), cores(), program};
    words += arguments;
    QString command;
    for (const QString& w : words) {
        command += shellQuote(w) + QLatin1Char(' ');
    }
    command += QStringLiteral("; status=$?; times; exit $status");
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    shell.setProcessEnvironment(env);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    ChildRun run;
    if (!shell.waitForFinished((seconds + 60) * 1000)) {
        shell.kill();
        shell.waitForFinished(5000);
        return run;
    }
    run.errors = shell.readAllStandardError();
    run.output = shell.readAllStandardOutput();
    run.cpuSeconds = childCpuFromTimes(run.output);
    run.ok = shell.exitCode() == 0 && run.cpuSeconds >= 0;
    return run;
}

// `ffmpeg -f x11grab` of the whole screen with libx264: at `-preset ultrafast` and its defaults
// (the peer of the goals), or at a recorder's own settings: ultrafast with CABAC, zerolatency,
// crf 18 (quality 100), a key frame every `gop` pictures, no scene cuts, no B-frames, fragmented
// MP4 (fragments of `fragmentMicros` when above 0).
struct GrabSettings
{
    int fps;
    int seconds;
    int gop;
    bool drawMouse;
    qint64 fragmentMicros;
    bool recorderSettings = true;
};

QStringList x264Grab(const XvfbSession& x, const GrabSettings& grab, const QString& output)
{
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                     QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-framerate"),
                     QString::number(grab.fps), QStringLiteral("-video_size"),
                     QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), QStringLiteral("-draw_mouse"),
                     grab.drawMouse ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("-i"),
                     x.display() + QStringLiteral("+0,0"), QStringLiteral("-t"), QString::number(grab.seconds),
                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
                     QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    if (grab.recorderSettings) {
        args << QStringLiteral("-tune") << QStringLiteral("zerolatency") << QStringLiteral("-crf")
             << QStringLiteral("18") << QStringLiteral("-g") << QString::number(grab.gop) << QStringLiteral("-bf")
             << QStringLiteral("0") << QStringLiteral("-x264-params") << QStringLiteral("scenecut=0:cabac=1")
             << QStringLiteral("-movflags") << QStringLiteral("frag_keyframe+empty_moov+default_base_moof");
        if (grab.fragmentMicros > 0) {
            args << QStringLiteral("-frag_duration") << QString::number(grab.fragmentMicros);
        }
    }
    args << output;
    return args;
}

struct TickCount
{
    int ticks = 0;
    int repeated = 0;
};

// Version, count, then one picture number per tick, all big-endian 32-bit.
TickCount readFrameIndexes(const QString& path)
{
    QFile file(path);
    TickCount count;
    if (!file.open(QIODevice::ReadOnly)) {
        return count;
    }
    QDataStream in(&file);
    in.setByteOrder(QDataStream::BigEndian);
    qint32 version = 0;
    qint32 entries = 0;
    in >> version >> entries;
    qint32 previous = -1;
    for (qint32 i = 0; i < entries && in.status() == QDataStream::Ok; ++i) {
        qint32 entry = 0;
        in >> entry;
        count.repeated += i > 0 && entry == previous;
        previous = entry;
        ++count.ticks;
    }
    return count;
}

// The last value of `key` ("frame=", "dup=", "drop=") in ffmpeg's progress lines or in a
// log line of the quick recorder ("logicalFrames=", "droppedFrames=", "stop_to_mp4_ms=").
double lastNumber(const QByteArray& log, const QString& key)
{
    const QRegularExpression number(QRegularExpression::escape(key) + QStringLiteral("\\s*(\\d+)"));
    double value = 0;
    for (auto it = number.globalMatch(QString::fromLatin1(log)); it.hasNext();) {
        value = it.next().captured(1).toDouble();
    }
    return value;
}

qint64 paintedSoFar(const QString& countFile)
{
    QFile in(countFile);
    return in.open(QIODevice::ReadOnly) ? in.readAll().trimmed().toLongLong() : 0;
}

// Until the window has painted (and, when it repaints, painted again): a loaded machine took
// more than the two seconds once allowed, and the first recording filmed an empty screen.
bool waitForWindow(const QString& countFile, bool still)
{
    QElapsedTimer waited;
    waited.start();
    qint64 first = 0;
    while (waited.elapsed() < 60000) {
        const qint64 painted = paintedSoFar(countFile);
        if (painted > 0 && first == 0) {
            first = painted;
        }
        if (first > 0 && (still || painted > first)) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

void recordBoth(benchmark::State& state, bool still)
{
    QTemporaryDir dir;
    XvfbSession x(kWidth, kHeight);
    if (!x.isRunning()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    const QString countFile = dir.filePath(QStringLiteral("painted"));
    QStringList windowArgs{QStringLiteral("--count-file"), countFile};
    if (still) {
        windowArgs << QStringLiteral("--still");
    }
    x.startProgram(binDir() + QStringLiteral("/recording_repaint_window"), windowArgs);
    if (!waitForWindow(countFile, still)) {
        state.SkipWithError("The window did not paint");
        return;
    }
    const QString area = QStringLiteral("0,0,%1,%2").arg(kWidth).arg(kHeight);
    for (auto _ : state) {
        const qint64 paintedBeforeVelmo = paintedSoFar(countFile);
        const ChildRun velmo = runMeasured(
            x, binDir() + QStringLiteral("/recordarea"),
            {QStringLiteral("--area"), area, QStringLiteral("--out"), dir.filePath(QStringLiteral("velmo")),
             QStringLiteral("--seconds"), QString::number(kSeconds), QStringLiteral("--fps"), QString::number(kFps),
             QStringLiteral("--tracks"), QStringLiteral("screen")});
        const qint64 paintedBeforeFfmpeg = paintedSoFar(countFile);
        const ChildRun ffmpeg = runMeasured(x, QStringLiteral("ffmpeg"),
                                            x264Grab(x, {kFps, kSeconds, 0, false, 0, false},
                                                     dir.filePath(QStringLiteral("ffmpeg.mp4"))));
        const qint64 paintedAfterFfmpeg = paintedSoFar(countFile);
        if (!velmo.ok || !ffmpeg.ok) {
            const QByteArray why = velmo.ok ? QByteArray("ffmpeg failed: ") + ffmpeg.errors.right(300)
                                            : QByteArray("recordarea failed: ") + velmo.errors.right(300);
            state.SkipWithError(why.constData());
            break;
        }
        const TickCount ticks =
            readFrameIndexes(dir.filePath(QStringLiteral("velmo/Screen/frame_indexes.dat")));
        const double ffFrames = lastNumber(ffmpeg.errors, QStringLiteral("frame="));
        const double ffDup = lastNumber(ffmpeg.errors, QStringLiteral("dup="));
        const double velmoPerSecond = ticks.ticks ? velmo.cpuSeconds / (double(ticks.ticks) / kFps) : 0;
        const double ffmpegPerSecond = ffFrames ? ffmpeg.cpuSeconds / (ffFrames / kFps) : 0;
        state.counters["velmo_cpu_s"] = velmo.cpuSeconds;
        state.counters["velmo_ticks"] = ticks.ticks;
        state.counters["velmo_cpu_per_rec_s"] = velmoPerSecond;
        state.counters["repeated_ticks"] = ticks.repeated;
        state.counters["ffmpeg_cpu_s"] = ffmpeg.cpuSeconds;
        state.counters["ffmpeg_frames"] = ffFrames;
        state.counters["ffmpeg_dup"] = ffDup;
        state.counters["ffmpeg_cpu_per_rec_s"] = ffmpegPerSecond;
        state.counters["window_pictures_per_tick_velmo"] =
            ticks.ticks ? double(paintedBeforeFfmpeg - paintedBeforeVelmo) / ticks.ticks : 0;
        state.counters["window_pictures_per_tick_ffmpeg"] =
            ffFrames ? double(paintedAfterFfmpeg - paintedBeforeFfmpeg) / ffFrames : 0;
        state.counters["velmo_per_ffmpeg"] = ffmpegPerSecond > 0 ? velmoPerSecond / ffmpegPerSecond : 0;
        // Per picture each recorder really took: a recorder that falls behind repeats ticks, which
        // makes its processor time per recorded second look smaller.
        const double velmoPictures = ticks.ticks - ticks.repeated;
        const double ffmpegPictures = ffFrames - ffDup;
        const double velmoPerPicture = velmoPictures > 0 ? velmo.cpuSeconds / velmoPictures : 0;
        const double ffmpegPerPicture = ffmpegPictures > 0 ? ffmpeg.cpuSeconds / ffmpegPictures : 0;
        state.counters["velmo_cpu_per_picture_ms"] = velmoPerPicture * 1000;
        state.counters["ffmpeg_cpu_per_picture_ms"] = ffmpegPerPicture * 1000;
        state.counters["velmo_per_ffmpeg_per_picture"] =
            ffmpegPerPicture > 0 ? velmoPerPicture / ffmpegPerPicture : 0;
        // Bytes per recorded second, as the two recorded slightly different numbers of pictures.
        const double velmoBytes =
            ticks.ticks ? QFileInfo(dir.filePath(QStringLiteral("velmo/Screen/screen_record.mp4"))).size() /
                              (double(ticks.ticks) / kFps)
                        : 0;
        const double ffmpegBytes =
            ffFrames ? QFileInfo(dir.filePath(QStringLiteral("ffmpeg.mp4"))).size() / (ffFrames / kFps) : 0;
        state.counters["velmo_mb_per_rec_s"] = velmoBytes / 1e6;
        state.counters["ffmpeg_mb_per_rec_s"] = ffmpegBytes / 1e6;
        state.counters["size_per_ffmpeg"] = ffmpegBytes > 0 ? velmoBytes / ffmpegBytes : 0;
        QDir(dir.filePath(QStringLiteral("velmo"))).removeRecursively();
    }
}

void BM_Recording_changing(benchmark::State& state)
{
    recordBoth(state, false);
}
BENCHMARK(BM_Recording_changing)->Name("BM_Recording/changing")->Unit(benchmark::kSecond)->Iterations(1);

void BM_Recording_still(benchmark::State& state)
{
    recordBoth(state, true);
}
BENCHMARK(BM_Recording_still)->Name("BM_Recording/still")->Unit(benchmark::kSecond)->Iterations(1);

// Quick recording: the quick recorder (example quickrecord, cursor drawn) records the repainting
// window for 60 s and exports the MP4 (a copy: no sound), beside ffmpeg at its settings (a key
// frame and a fragment every max(4 x fps, 60) pictures, cursor drawn). quick_missing_pct counts
// the frames due by the recording's length that the video lacks (goal at most 2 %),
// quick_refusals the encoder's refusals as the recorder counts them, ffmpeg_drop_pct ffmpeg's own;
// stop_to_mp4_s is the time from the stop to the finished MP4 (goal below 2 s);
// quick_per_ffmpeg the ratio of processor seconds per recorded second (goal 1.2).
void quickBeside(benchmark::State& state)
{
    const int fps = int(state.range(0));
    constexpr int seconds = 60;
    QTemporaryDir dir;
    XvfbSession x(kWidth, kHeight);
    if (!x.isRunning()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    x.startProgram(binDir() + QStringLiteral("/recording_repaint_window"),
                   {QStringLiteral("--count-file"), dir.filePath(QStringLiteral("painted"))});
    if (!waitForWindow(dir.filePath(QStringLiteral("painted")), false)) {
        state.SkipWithError("The window did not paint");
        return;
    }
    const int interval = std::max(4 * fps, 60);
    for (auto _ : state) {
        const ChildRun quick = runMeasured(
            x, binDir() + QStringLiteral("/quickrecord"),
            {QStringLiteral("--area"), QStringLiteral("0,0,%1,%2").arg(kWidth).arg(kHeight), QStringLiteral("--out"),
             dir.filePath(QStringLiteral("QuickRecordTempFile")), QStringLiteral("--export"),
             dir.filePath(QStringLiteral("quick.mp4")), QStringLiteral("--seconds"), QString::number(seconds),
             QStringLiteral("--fps"), QString::number(fps)},
            seconds);
        const ChildRun ffmpeg = runMeasured(
            x, QStringLiteral("ffmpeg"),
            x264Grab(x, {fps, seconds, interval, true, qint64(interval) * 1000000 / fps},
                     dir.filePath(QStringLiteral("ffmpeg.mp4"))),
            seconds);
        if (!quick.ok || !ffmpeg.ok) {
            const QByteArray why = quick.ok ? QByteArray("ffmpeg failed: ") + ffmpeg.errors.right(300)
                                            : QByteArray("quickrecord failed: ") + quick.errors.right(300);
            state.SkipWithError(why.constData());
            break;
        }
        const double frames = lastNumber(quick.errors, QStringLiteral("logicalFrames="));
        // Indices due by the recording's length that never reached the video (the recorder's
        // own droppedFrames counts every refused attempt, the same index again on each tick).
        const double due = lastNumber(quick.errors, QStringLiteral("elapsedMs=")) * fps / 1000.0;
        const double missing = std::max(0.0, due - frames);
        const double ffFrames = lastNumber(ffmpeg.errors, QStringLiteral("frame="));
        const double ffDrop = lastNumber(ffmpeg.errors, QStringLiteral("drop="));
        const double quickPerSecond = frames > 0 ? quick.cpuSeconds / (frames / fps) : 0;
        const double ffmpegPerSecond = ffFrames > 0 ? ffmpeg.cpuSeconds / (ffFrames / fps) : 0;
        state.counters["quick_cpu_s"] = quick.cpuSeconds;
        state.counters["quick_frames"] = frames;
        state.counters["quick_cpu_per_rec_s"] = quickPerSecond;
        state.counters["quick_missing_pct"] = due > 0 ? 100.0 * missing / due : 0;
        state.counters["quick_refusals"] = lastNumber(quick.errors, QStringLiteral("droppedFrames="));
        state.counters["stop_to_mp4_s"] = lastNumber(quick.output, QStringLiteral("stop_to_mp4_ms=")) / 1000.0;
        state.counters["ffmpeg_cpu_s"] = ffmpeg.cpuSeconds;
        state.counters["ffmpeg_frames"] = ffFrames;
        state.counters["ffmpeg_cpu_per_rec_s"] = ffmpegPerSecond;
        state.counters["ffmpeg_drop_pct"] = ffFrames + ffDrop > 0 ? 100.0 * ffDrop / (ffFrames + ffDrop) : 0;
        state.counters["quick_per_ffmpeg"] = ffmpegPerSecond > 0 ? quickPerSecond / ffmpegPerSecond : 0;
    }
}
BENCHMARK(quickBeside)->Name("BM_QuickRecording")->Arg(24)->Arg(60)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
