// Speech, measured:
// - BM_SaveMp3/velmo: five minutes of speech in 10-second espeak-ng segments joined and saved as
//   MP3 through saveSpeechFiles (join, temporary WAV, encoder), beside BM_SaveMp3/lame_program:
//   the `lame` program on the same joined WAV with the settings the program's encoder uses
//   (64 kbit/s constant, -q 5), process start included. Goal: Velmo at most 1.2 times the program.
// - BM_SaveWav_velmo: the same join saved as WAV, the part of the MP3 save that is not encoding.
// - BM_SpeakCached: an unchanged text whose segments are all cached, from speakText to the first
//   file handed to the audio output (no synthesis, no request). Goal: under 50 ms.
#include "ocr/OcrSpeechAudioOutput.h"
#include "ocr/OcrSpeechCache.h"
#include "ocr/OcrSpeechFiles.h"
#include "ocr/OcrSpeechOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace SpeechBench {

constexpr int kSegments = 30; // of about 10 s each

QByteArray espeak(const QString& text)
{
    QProcess process;
    process.start(QStringLiteral("espeak-ng"), {QStringLiteral("--stdout"), text});
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// The segment files of five minutes of speech, made once.
struct Speech
{
    Speech()
    {
        QByteArray wav = espeak(QStringLiteral("The quick brown fox jumps over the lazy dog while the band plays on. ").repeated(3));
        OcrSpeechFiles::fixWavHeaderSizes(&wav);
        for (int i = 0; i < kSegments; ++i) {
            const QString path = dir.filePath(QStringLiteral("segment-%1.wav").arg(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(wav);
            files << path;
        }
        joinedWav = dir.filePath(QStringLiteral("joined.wav"));
        QString error;
        OcrSpeechFiles::saveSpeechFiles(files, joinedWav, &error);
    }
    QTemporaryDir dir;
    QStringList files;
    QString joinedWav;
};

Speech& speech()
{
    static Speech s;
    return s;
}

// User and system time of the finished child processes so far.
double childCpuSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void BM_SaveMp3_velmo(benchmark::State& state)
{
    Speech& s = speech();
    const QString out = s.dir.filePath(QStringLiteral("velmo.mp3"));
    for (auto _ : state) {
        QString error;
        if (!OcrSpeechFiles::saveSpeechFiles(s.files, out, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
    }
    state.counters["seconds_of_speech"] = double(QFile(s.joinedWav).size() - 44) / (22050 * 2);
}
BENCHMARK(BM_SaveMp3_velmo)->Unit(benchmark::kMillisecond)->Iterations(5);

// The join alone (the WAV the MP3 is made from), to see what the encoding leaves to it.
void BM_SaveWav_velmo(benchmark::State& state)
{
    Speech& s = speech();
    const QString out = s.dir.filePath(QStringLiteral("velmo.wav"));
    for (auto _ : state) {
        QString error;
        if (!OcrSpeechFiles::saveSpeechFiles(s.files, out, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_SaveWav_velmo)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveMp3_lame_program(benchmark::State& state)
{
    Speech& s = speech();
    const QString out = s.dir.filePath(QStringLiteral("lame.mp3"));
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        QProcess lame;
        lame.start(QStringLiteral("lame"), {QStringLiteral("--silent"), QStringLiteral("-q"), QStringLiteral("5"),
                                            QStringLiteral("-b"), QStringLiteral("64"), s.joinedWav, out});
        if (!lame.waitForFinished(120000) || lame.exitCode() != 0) {
            state.SkipWithError("lame failed");
            return;
        }
    }
    // The program's own processor time, comparable with the CPU column of the Velmo rows (the
    // wall time of both swings with the machine's load).
    state.counters["program_cpu_ms"] = 1000.0 * (childCpuSeconds() - cpuBefore) / double(state.iterations());
}
BENCHMARK(BM_SaveMp3_lame_program)->Unit(benchmark::kMillisecond)->Iterations(5);

// Notes the time of the first file it is asked to play.
class TimingOutput : public OcrSpeechAudioOutput
{
public:
    static qint64 firstPlayNs;
    static QElapsedTimer* clock;
    using OcrSpeechAudioOutput::OcrSpeechAudioOutput;
    void play(const QString&) override
    {
        if (firstPlayNs < 0) {
            firstPlayNs = clock->nsecsElapsed();
        }
    }
    void stop() override {}
};
qint64 TimingOutput::firstPlayNs = -1;
QElapsedTimer* TimingOutput::clock = nullptr;

void BM_SpeakCached(benchmark::State& state)
{
    QTemporaryDir dir;
    OcrSpeechAudioOutput::setFactory([](QObject* parent) { return new TimingOutput(parent); });
    QElapsedTimer clock;
    TimingOutput::clock = &clock;
    const QString text = QStringLiteral("An unchanged text, read aloud again. ").repeated(30);
    {
        // Fill the cache once (espeak-ng, no service configured).
        OcrSpeechOutput first(nullptr, OcrSpeechCache(dir.filePath(QStringLiteral("cache"))));
        first.speakText(text, QStringLiteral("en"));
        if (!QTest::qWaitFor([&] { return !first.isFetching(); }, 120000)) {
            state.SkipWithError("the cache was not filled");
            return;
        }
        first.stopSpeech();
    }
    for (auto _ : state) {
        // A new output each time, as a newly opened window has: nothing is remembered but the cache.
        OcrSpeechOutput speech(nullptr, OcrSpeechCache(dir.filePath(QStringLiteral("cache"))));
        TimingOutput::firstPlayNs = -1;
        clock.start();
        speech.speakText(text, QStringLiteral("en"));
        if (!QTest::qWaitFor([] { return TimingOutput::firstPlayNs >= 0; }, 10000)) {
            state.SkipWithError("playback did not start");
            break;
        }
        state.SetIterationTime(double(TimingOutput::firstPlayNs) / 1e9);
        speech.stopSpeech();
    }
    OcrSpeechAudioOutput::setFactory({});
}
BENCHMARK(BM_SpeakCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace SpeechBench
