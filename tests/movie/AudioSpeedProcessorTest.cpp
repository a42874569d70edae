// Re-timing WAV files for an export at another speed: lengths, level, formats and bad headers.
#include "PlaybackAudioSupport.h"

#include "movie/export/JuxAudioSpeedProcessor.h"
#include "support/ChildProcess.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace playback_audio;

namespace {

class AudioSpeed : public testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    QString out() const { return dir.filePath(QStringLiteral("out.wav")); }

    QTemporaryDir dir;
    JuxAudioSpeedProcessor processor;
};

TEST_F(AudioSpeed, OutputLengthFollowsTheWindowCount)
{
    struct Case { int frames; double speed; int channels; int expectedFrames; };
    const Case cases[] = {
        {48000, 2.0, 1, 24064}, // hop 512: 94 windows
        {1000, 0.5, 2, 2048},   // hop 128: 8 windows
        {48000, 1.5, 2, 32000}, // hop 384: 125 windows
    };
    for (const Case& c : cases) {
        const QString in = write(QStringLiteral("in.wav"), wavBytes(sine(c.frames, c.channels, 0.5), c.channels, 48000, 16));
        ASSERT_TRUE(processor.process(in, c.speed, out())) << processor.lastError.toStdString();
        const WavContents wav = readWav(out());
        EXPECT_TRUE(wav.sizesMatchFile());
        EXPECT_EQ(wav.format.channels, c.channels);
        EXPECT_EQ(wav.samples().size(), c.expectedFrames * c.channels * 2) << c.frames << " " << c.speed;
    }
}

// A tone whose period (64 frames) divides every hop used here: the windows add up in phase, so
// its level shows the overlap-add's normalisation alone.
QVector<double> steadyTone(int frames, int channels, double amplitude)
{
    return sine(frames, channels, amplitude, 750, 48000);
}

// The overlap-add divides by the window sum: a steady tone keeps its level and does not clip.
TEST_F(AudioSpeed, SteadyToneKeepsItsLevel)
{
    for (const double speed : {0.5, 1.5, 2.0}) {
        const QString in = write(QStringLiteral("in.wav"), wavBytes(steadyTone(48000, 1, 0.9), 1, 48000, 16));
        ASSERT_TRUE(processor.process(in, speed, out()));
        const QByteArray samples = readWav(out()).samples();
        const qsizetype n = samples.size() / 2;
        // Away from the two edges, where fewer windows overlap.
        EXPECT_NEAR(rms16(samples, 2048, n - 2048), 0.9 / std::sqrt(2.0), 0.03) << speed;
    }
}

// Integer PCM of 8, 16 and 32 bits and 32-bit float all come out at the input's level.
TEST_F(AudioSpeed, EveryConvertibleFormatKeepsItsLevel)
{
    struct Case { int bits; quint16 tag; int outBits; };
    const Case cases[] = {{8, 1, 8}, {16, 1, 16}, {32, 1, 16}, {32, 3, 16}, {32, 0xFFFE, 16}};
    for (const Case& c : cases) {
        const QString in = write(QStringLiteral("in.wav"), wavBytes(steadyTone(24000, 2, 0.5), 2, 48000, c.bits, c.tag == 0xFFFE ? 1 : c.tag));
        ASSERT_TRUE(processor.process(in, 2.0, out())) << c.bits << " " << processor.lastError.toStdString();
        const WavContents wav = readWav(out());
        EXPECT_EQ(wav.format.bitsPerSample, c.outBits);
        EXPECT_EQ(wav.format.formatTag, 1);
        if (c.outBits == 16) {
            const qsizetype n = wav.samples().size() / 2;
            EXPECT_NEAR(rms16(wav.samples(), 4096, n - 4096), 0.5 / std::sqrt(2.0), 0.03) << c.bits << " tag " << c.tag;
        }
    }
}

TEST_F(AudioSpeed, FloatInputIsWrittenAsPcm16ThatSoxReads)
{
    const QString in = write(QStringLiteral("float.wav"), wavBytes(steadyTone(48000, 2, 0.7), 2, 48000, 32, 3));
    ASSERT_TRUE(processor.process(in, 2.0, out()));
    const auto bits = velmo::test::runChild(QStringLiteral("soxi"), {QStringLiteral("-b"), out()});
    EXPECT_EQ(bits.out.trimmed(), QStringLiteral("16"));
    const auto samples = velmo::test::runChild(QStringLiteral("soxi"), {QStringLiteral("-s"), out()});
    EXPECT_EQ(samples.out.trimmed(), QStringLiteral("24064"));
    const auto rate = velmo::test::runChild(QStringLiteral("soxi"), {QStringLiteral("-r"), out()});
    EXPECT_EQ(rate.out.trimmed(), QStringLiteral("48000"));
    // sox's own measure of the level: the RMS amplitude of the middle second.
    const auto stat = velmo::test::runChild(QStringLiteral("sox"),
                                            {out(), QStringLiteral("-n"), QStringLiteral("trim"), QStringLiteral("0.1"),
                                             QStringLiteral("0.25"), QStringLiteral("stat")});
    const QString rmsLine = stat.err.section(QStringLiteral("RMS     amplitude:"), 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_NEAR(rmsLine.trimmed().toDouble(), 0.7 / std::sqrt(2.0), 0.03) << stat.err.toStdString();
}

TEST_F(AudioSpeed, UnconvertibleFormatsAreRefused)
{
    struct Case { int bits; quint16 tag; const char* error; };
    const Case cases[] = {
        {24, 1, "Unsupported bits per sample: 24"},
        {16, 2, "Unsupported audio format: 2"},
        {16, 3, "Unsupported bits per sample: 16"},
    };
    for (const Case& c : cases) {
        const QByteArray samples(4096, '\x10');
        const QString in = write(QStringLiteral("odd.wav"),
                                 WavHeader::build(pcmFormat(1, 48000, quint16(c.bits), c.tag), quint64(samples.size())) + samples);
        QSignalSpy finished(&processor, &JuxAudioSpeedProcessor::processingFinished);
        EXPECT_FALSE(processor.process(in, 2.0, out()));
        EXPECT_EQ(processor.lastError, QLatin1String(c.error));
        EXPECT_TRUE(finished.isEmpty());
    }
}

TEST_F(AudioSpeed, SpeedOneCopiesTheFileByteForByte)
{
    const QByteArray bytes = wavBytes(sine(3000, 1, 0.3), 1, 48000, 16);
    const QString in = write(QStringLiteral("in.wav"), bytes);
    for (const double speed : {1.0, 1.0 + 1e-13}) {
        QSignalSpy finished(&processor, &JuxAudioSpeedProcessor::processingFinished);
        ASSERT_TRUE(processor.process(in, speed, out()));
        EXPECT_EQ(readWav(out()).bytes, bytes);
        ASSERT_EQ(finished.size(), 1);
        EXPECT_TRUE(finished.first().first().toBool());
    }
}

TEST_F(AudioSpeed, ArgumentsAndMissingFilesAreRefusedWithTheirText)
{
    const QString missing = dir.filePath(QStringLiteral("missing.wav"));
    struct Case { QString in; double speed; QString out; QString error; };
    const Case cases[] = {
        {QString(), 2.0, out(), QStringLiteral("Input or output path is empty")},
        {missing, 2.0, QString(), QStringLiteral("Input or output path is empty")},
        {missing, 0.0, out(), QStringLiteral("Invalid speed factor")},
        {missing, -1.0, out(), QStringLiteral("Invalid speed factor")},
        {missing, 2.0, out(), QStringLiteral("Cannot open WAV file: ") + missing},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(processor.process(c.in, c.speed, c.out));
        EXPECT_EQ(processor.lastError, c.error);
    }
}

// Every cut of a file gives one of the reader's texts; none crashes or reads past the end.
TEST_F(AudioSpeed, HeaderCutAtEveryByteGivesAReaderError)
{
    const QByteArray whole = wavBytes(sine(600, 1, 0.5), 1, 48000, 16);
    const QStringList texts = {QStringLiteral("Invalid WAV file: header too short"), QStringLiteral("Not a valid WAV file"),
                               QStringLiteral("No audio data found in WAV file")};
    for (int cut = 0; cut <= WavHeader::kSize; ++cut) {
        const QString in = write(QStringLiteral("cut.wav"), whole.left(cut));
        EXPECT_FALSE(processor.process(in, 2.0, out())) << cut;
        EXPECT_TRUE(texts.contains(processor.lastError)) << cut << " " << processor.lastError.toStdString();
    }
}

// A data size far beyond the file reads what is there, never allocating the declared size.
TEST_F(AudioSpeed, DataSizeBeyondTheFileReadsWhatIsThere)
{
    QByteArray bytes = wavBytes(sine(4800, 1, 0.5), 1, 48000, 16);
    qToLittleEndian<quint32>(0xFFFFFFF0u, bytes.data() + 40);
    const QString in = write(QStringLiteral("long.wav"), bytes);
    ASSERT_TRUE(processor.process(in, 2.0, out())) << processor.lastError.toStdString();
    EXPECT_EQ(readWav(out()).samples().size(), 2560 * 2); // 10 windows of the 4800 frames there
}

} // namespace
