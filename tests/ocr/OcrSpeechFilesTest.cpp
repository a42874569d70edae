// Speech files: suffixes, WAV headers left open by streaming synthesis, text weights, and real
// espeak-ng segments merged into one WAV or converted to MP3, checked with ffprobe.
#include "ocr/OcrSpeechFiles.h"
#include "ocr/SpeechSaveTarget.h"

#include "OcrTestSupport.h"

#include <QFile>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace OcrSpeechFilesTest {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// A typed audio suffix picks its format whatever the dialog's choice; any other name gets the
// chosen format's suffix.
TEST(SpeechSaveTarget, FollowsTheTypedSuffixElseTheChosenFormat)
{
    struct SuffixCase
    {
        const char* in;
        const char* filter;
        const char* out;
        bool mp3;
    };
    const SuffixCase cases[] = {{"a/speech", "MP3 Audio (*.mp3)", "a/speech.mp3", true},
                                {"speech.MP3", "MP3 Audio (*.mp3)", "speech.MP3", true},
                                {"speech.wav", "MP3 Audio (*.mp3)", "speech.wav", false},
                                {"speech.WAV", "WAV Audio (*.wav)", "speech.WAV", false},
                                {"speech.mp3", "WAV Audio (*.wav)", "speech.mp3", true},
                                {"speech.txt", "WAV Audio (*.wav)", "speech.txt.wav", false},
                                {"speech.txt", "MP3-Audio (*.mp3)", "speech.txt.mp3", true},
                                {"plain", "", "plain.wav", false}};
    for (const SuffixCase& c : cases) {
        const SpeechSaveTarget::Target target =
            SpeechSaveTarget::resolve(QLatin1String(c.in), QLatin1String(c.filter));
        EXPECT_EQ(target.path, QLatin1String(c.out)) << c.in << " " << c.filter;
        EXPECT_EQ(target.mp3, c.mp3) << c.in << " " << c.filter;
    }
}

TEST(OcrSpeechFiles, TextWeights)
{
    EXPECT_EQ(OcrSpeechFiles::textWeight(QStringLiteral("ab c")), 4);
    EXPECT_EQ(OcrSpeechFiles::textWeight(QString::fromUtf8("中文かナ한")), 10);
    EXPECT_EQ(OcrSpeechFiles::textWeight(QString()), 0);
}

TEST(OcrSpeechFiles, OpenHeaderSizesAreClosed)
{
    QByteArray wav = OcrTestSupport::spokenWav(QStringLiteral("header"));
    ASSERT_GT(wav.size(), 44);
    OcrSpeechFiles::fixWavHeaderSizes(&wav);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));

    for (const QByteArray& notWav :
         {QByteArray("RIFF"), QByteArray("RIFX0000WAVEdata"), QByteArray(40, 'x')}) {
        QByteArray copy = notWav;
        OcrSpeechFiles::fixWavHeaderSizes(&copy);
        EXPECT_EQ(copy, notWav);
    }
}

TEST(OcrSpeechFiles, SegmentsBecomeOneWavOrMp3)
{
    QTemporaryDir dir;
    const QStringList segments = {
        writeFile(dir, "1.wav", OcrTestSupport::spokenWav(QStringLiteral("first segment"))),
        writeFile(dir, "2.wav", OcrTestSupport::spokenWav(QStringLiteral("second segment")))};
    QString error;
    const QString wav = dir.filePath(QStringLiteral("out.wav"));
    ASSERT_TRUE(OcrSpeechFiles::saveSpeechFiles(segments, wav, &error)) << error.toStdString();
    const QStringList wavProbe = OcrTestSupport::probeAudio(wav);
    ASSERT_EQ(wavProbe.size(), 2);
    EXPECT_EQ(wavProbe[0], QStringLiteral("wav"));
    EXPECT_GT(wavProbe[1].toDouble(), 1.0);

    const QString mp3 = dir.filePath(QStringLiteral("out.Mp3"));
    ASSERT_TRUE(OcrSpeechFiles::saveSpeechFiles(segments, mp3, &error)) << error.toStdString();
    const QStringList mp3Probe = OcrTestSupport::probeAudio(mp3);
    ASSERT_EQ(mp3Probe.size(), 2);
    EXPECT_EQ(mp3Probe[0], QStringLiteral("mp3"));
    EXPECT_NEAR(mp3Probe[1].toDouble(), wavProbe[1].toDouble(), 0.2);
}

// The MP3 keeps the channels and, through its length tag, the length of the joined speech; a
// stereo file goes through the encoder's interleaved road, fed piece by piece like mono.
TEST(OcrSpeechFiles, Mp3KeepsChannelsAndLength)
{
    QTemporaryDir dir;
    const QByteArray mono = OcrTestSupport::spokenWav(QStringLiteral("a few words of speech"));
    OcrSpeechFiles::WavParts parts;
    ASSERT_TRUE(OcrSpeechFiles::parseWavParts(mono, &parts));
    for (int channels : {1, 2}) {
        QByteArray samples;
        for (int i = 0; i + 1 < parts.data.size(); i += 2) {
            for (int c = 0; c < channels; ++c) {
                samples += parts.data.mid(i, 2);
            }
        }
        const quint32 rate = qFromLittleEndian<quint32>(parts.fmt.constData() + 4);
        char fmt[16];
        qToLittleEndian<quint16>(1, fmt);
        qToLittleEndian<quint16>(quint16(channels), fmt + 2);
        qToLittleEndian<quint32>(rate, fmt + 4);
        qToLittleEndian<quint32>(rate * 2 * quint32(channels), fmt + 8);
        qToLittleEndian<quint16>(quint16(2 * channels), fmt + 12);
        qToLittleEndian<quint16>(16, fmt + 14);
        QByteArray wav =
            "RIFF0000WAVEfmt " + QByteArray::fromHex("10000000") + QByteArray(fmt, 16) + "data0000" + samples;
        OcrSpeechFiles::fixWavHeaderSizes(&wav);
        const QString source = writeFile(dir, QStringLiteral("%1.wav").arg(channels), wav);
        QString error;
        const QString mp3 = dir.filePath(QStringLiteral("%1.mp3").arg(channels));
        ASSERT_TRUE(OcrSpeechFiles::saveSpeechFiles({source, source}, mp3, &error)) << error.toStdString();
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {"-v", "error", "-show_entries", "stream=codec_name,channels,duration", "-of",
                     "default=noprint_wrappers=1:nokey=1", mp3});
        ASSERT_TRUE(probe.waitForFinished(30000));
        const QStringList fields =
            QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(fields.size(), 3) << channels;
        EXPECT_EQ(fields[0], QStringLiteral("mp3")) << channels;
        EXPECT_EQ(fields[1].toInt(), channels);
        const double seconds = 2.0 * samples.size() / (2.0 * channels * rate);
        EXPECT_NEAR(fields[2].toDouble(), seconds, 0.1) << channels;
    }
}

TEST(OcrSpeechFiles, MergeFailures)
{
    QTemporaryDir dir;
    const QString good = writeFile(dir, "good.wav", OcrTestSupport::spokenWav(QStringLiteral("fine")));
    QByteArray resampled = OcrTestSupport::spokenWav(QStringLiteral("rate"));
    // The sample rate of the format chunk (bytes 24 to 27) becomes 8000.
    resampled.replace(24, 4, QByteArray::fromHex("401f0000"));
    const QString otherRate = writeFile(dir, "rate.wav", resampled);
    const QString notWav = writeFile(dir, "text.wav", "just text");
    struct MergeCase
    {
        const char* name;
        QStringList files;
        const char* error;
    };
    const MergeCase cases[] = {
        {"nothing", {}, "No audio data is available"},
        {"missing file", {dir.filePath("none.wav")}, "Failed to read generated audio"},
        {"not a WAV", {good, notWav}, "Generated audio has an invalid WAV format"},
        {"another sample rate", {good, otherRate}, "Generated audio segments use incompatible formats"},
    };
    for (const MergeCase& c : cases) {
        QString error;
        const QString target = dir.filePath(QStringLiteral("target.wav"));
        EXPECT_FALSE(OcrSpeechFiles::saveSpeechFiles(c.files, target, &error)) << c.name;
        EXPECT_EQ(error, QLatin1String(c.error)) << c.name;
        EXPECT_FALSE(QFile::exists(target)) << c.name;
    }
    QString error;
    EXPECT_FALSE(OcrSpeechFiles::saveSpeechFiles({good}, dir.filePath("no/such/folder/x.wav"), &error));
    EXPECT_TRUE(
        error.startsWith(QStringLiteral("Failed to write the selected file: No such file or directory")))
        << error.toStdString();
}

// RIFF chunks of odd size carry a pad byte; a merged file without it misplaces every later chunk.
TEST(OcrSpeechFiles, OddChunksKeepTheirPadByteWhenMerged)
{
    QByteArray format = QByteArray::fromHex("01000100401f0000803e00000200100000"); // 17 bytes
    QByteArray wav("RIFF....WAVEfmt ");
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(quint32(format.size()), size.data());
    wav += size + format + QByteArray(1, '\0') + "data";
    qToLittleEndian<quint32>(3, size.data());
    wav += size + QByteArray("abc") + QByteArray(1, '\0');
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);

    QString error;
    const QByteArray merged = OcrSpeechFiles::mergeSpeechWavs({wav, wav}, &error);
    ASSERT_FALSE(merged.isEmpty()) << error.toStdString();
    EXPECT_EQ(merged.size() % 2, 0);
    EXPECT_EQ(merged.mid(12 + 8 + 18, 4), QByteArray("data"));
    EXPECT_EQ(OcrSpeechFiles::mergeSpeechWavs({merged}, &error), merged);
}

// A small WAV of chunks given as (id, payload) pairs, each padded to an even length.
QByteArray riff(const QList<QPair<QByteArray, QByteArray>>& chunks)
{
    QByteArray wav("RIFF....WAVE");
    for (const auto& chunk : chunks) {
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(quint32(chunk.second.size()), size.data());
        wav += chunk.first + size + chunk.second + QByteArray(chunk.second.size() & 1, '\0');
    }
    qToLittleEndian<quint32>(quint32(wav.size() - 8), wav.data() + 4);
    return wav;
}

const QByteArray kFormat = QByteArray::fromHex("01000100401f0000803e000002001000");

TEST(OcrSpeechFiles, WavIsTakenApart)
{
    struct PartsCase
    {
        const char* name;
        QByteArray wav;
        bool ok;
        int dataSizePos;
        QByteArray data;
    };
    QByteArray openSize = riff({{"fmt ", kFormat}, {"data", "abcd"}});
    qToLittleEndian<quint32>(0x7FFFFFFF, openSize.data() + 40);
    QByteArray pastEnd = riff({{"fmt ", kFormat}, {"LIST", "INFOx"}, {"data", "ab"}});
    qToLittleEndian<quint32>(100, pastEnd.data() + 40); // the LIST size
    const PartsCase cases[] = {
        {"plain", riff({{"fmt ", kFormat}, {"data", "abcd"}}), true, 40, "abcd"},
        {"LIST before data", riff({{"fmt ", kFormat}, {"LIST", "INFOx"}, {"data", "xyz"}}), true, 54, "xyz"},
        {"open data size", openSize, true, 40, "abcd"},
        {"no fmt", riff({{"data", "abcd"}}), false, -1, {}},
        {"empty fmt", riff({{"fmt ", {}}, {"data", "abcd"}}), false, -1, {}},
        {"no data", riff({{"fmt ", kFormat}, {"LIST", "INFO"}}), false, -1, {}},
        {"chunk past the end hides data", pastEnd, false, -1, {}},
        {"cut header", riff({{"fmt ", kFormat}}).left(10), false, -1, {}},
        {"not RIFF", QByteArray("RIFX....WAVEfmt "), false, -1, {}},
    };
    for (const PartsCase& c : cases) {
        OcrSpeechFiles::WavParts parts;
        const bool ok = OcrSpeechFiles::parseWavParts(c.wav, &parts);
        EXPECT_EQ(ok, c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(parts.fmt, kFormat) << c.name;
            EXPECT_EQ(parts.dataSizePos, c.dataSizePos) << c.name;
            EXPECT_EQ(parts.data, c.data) << c.name;
            EXPECT_EQ(parts.header.size(), c.dataSizePos + 4) << c.name;
        } else {
            EXPECT_EQ(parts.dataSizePos, -1) << c.name;
        }
    }
    EXPECT_FALSE(OcrSpeechFiles::parseWavParts(riff({{"fmt ", kFormat}, {"data", "ab"}}), nullptr));
}

// The first segment's tags stay in the joined file; a joined odd length gets its pad byte.
TEST(OcrSpeechFiles, JoinKeepsTheFirstHeader)
{
    const QByteArray first = riff({{"fmt ", kFormat}, {"LIST", "INFOfirst"}, {"data", "ab"}});
    const QByteArray second = riff({{"fmt ", kFormat}, {"LIST", "INFOsecond"}, {"data", "cde"}});
    QString error;
    const QByteArray joined = OcrSpeechFiles::mergeSpeechWavs({first, second}, &error);
    ASSERT_FALSE(joined.isEmpty()) << error.toStdString();
    QByteArray expected = riff({{"fmt ", kFormat}, {"LIST", "INFOfirst"}, {"data", "abcde"}});
    EXPECT_EQ(joined.toHex(), expected.toHex());
    EXPECT_TRUE(joined.contains("INFOfirst"));
    EXPECT_FALSE(joined.contains("INFOsecond"));
    EXPECT_EQ(qFromLittleEndian<quint32>(joined.constData() + joined.indexOf("data") + 4), 5u);
    EXPECT_EQ(joined.right(1), QByteArray(1, '\0'));

    QByteArray otherFormat = kFormat;
    otherFormat[15] = 8;
    EXPECT_TRUE(
        OcrSpeechFiles::mergeSpeechWavs({first, riff({{"fmt ", otherFormat}, {"data", "cd"}})}, &error)
            .isEmpty());
    EXPECT_EQ(error, QStringLiteral("Generated audio segments use incompatible formats"));
}

TEST(OcrSpeechFiles, JoinedSizesOverThirtyTwoBitsAreRefused)
{
    EXPECT_EQ(OcrSpeechFiles::joinedWavLength(44, 5), 50);
    EXPECT_EQ(OcrSpeechFiles::joinedWavLength(44, 0xFFFFFFFFLL), -1);
    EXPECT_EQ(OcrSpeechFiles::joinedWavLength(44, 0x100000000LL), -1);
    EXPECT_EQ(OcrSpeechFiles::joinedWavLength(44, -1), -1);
}

} // namespace OcrSpeechFilesTest

namespace OcrSpeechFilesTest {

bool endsSentence(const QString& piece)
{
    return QStringLiteral(".!?\u3002\uFF01\uFF1F").contains(piece.back());
}

TEST(OcrSpeechSegments, LightTextIsOneUntouchedPiece)
{
    const QString text = QStringLiteral("  Hello there.  ") + QString(584, QLatin1Char('x'));
    EXPECT_EQ(OcrSpeechFiles::splitSpeechSegments(text, 600), QStringList{text});
}

TEST(OcrSpeechSegments, HeavyTextIsCutAfterSentenceEndsNearTheLimit)
{
    struct SegmentCase
    {
        QString sentence; // repeated until the text is heavy
        int repeat;
    };
    const SegmentCase cases[] = {
        {QString(39, QChar(0x6587)) + QChar(0x3002), 38}, // 1520 CJK units, weight 3002
        {QStringLiteral("The quick brown fox jumps over the lazy dog. "), 60},
        {QStringLiteral("Wie geht es dir heute? "), 80},
    };
    for (const SegmentCase& c : cases) {
        const QString text = c.sentence.repeated(c.repeat).trimmed();
        const QStringList pieces = OcrSpeechFiles::splitSpeechSegments(text, 600);
        const int weight = OcrSpeechFiles::textWeight(text);
        EXPECT_GE(pieces.size(), (weight + 599) / 600) << c.sentence.toStdString();
        QString joined;
        for (const QString& piece : pieces) {
            EXPECT_LE(OcrSpeechFiles::textWeight(piece), 600);
            EXPECT_TRUE(endsSentence(piece)) << piece.right(20).toStdString();
            joined += piece;
        }
        QString compact = text;
        compact.remove(QLatin1Char(' '));
        joined.remove(QLatin1Char(' '));
        EXPECT_EQ(joined, compact) << "no character is lost or repeated";
    }
}

TEST(OcrSpeechSegments, TextWithoutSentenceEndsIsCutAtTheHardLimit)
{
    const QString text = QString(1300, QLatin1Char('a'));
    const QStringList pieces = OcrSpeechFiles::splitSpeechSegments(text, 600);
    EXPECT_EQ(pieces, (QStringList{QString(600, QLatin1Char('a')), QString(600, QLatin1Char('a')),
                                   QString(100, QLatin1Char('a'))}));
}

TEST(OcrSpeechSegments, SurrogatePairsStayWholeAndTinyLimitsStillEnd)
{
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QStringList pieces =
        OcrSpeechFiles::splitSpeechSegments(QStringLiteral("a") + emoji.repeated(5), 2);
    for (const QString& piece : pieces) {
        EXPECT_FALSE(piece.back().isHighSurrogate());
        EXPECT_FALSE(piece.front().isLowSurrogate());
    }
    // A wide character heavier than the limit is a piece of its own, not an endless loop.
    EXPECT_EQ(OcrSpeechFiles::splitSpeechSegments(QString(3, QChar(0x6587)), 1).size(), 3);
}

} // namespace OcrSpeechFilesTest
