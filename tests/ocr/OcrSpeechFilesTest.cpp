// Speech files: suffixes, WAV headers left open by streaming synthesis, text weights, and real
// espeak-ng segments merged into one WAV or converted to MP3, checked with ffprobe.
#include "ocr/OcrSpeechFiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace OcrSpeechFilesTest {

// A segment spoken by espeak-ng to standard output: its header sizes are left open.
QByteArray spoken(const QString& text, const QStringList& extra = {})
{
    QProcess process;
    process.start(QStringLiteral("espeak-ng"), QStringList{QStringLiteral("--stdout")} + extra + QStringList{text});
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// ffprobe's format name and duration of a file.
QStringList probe(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                              QStringLiteral("format=format_name,duration"), QStringLiteral("-of"),
                                              QStringLiteral("csv=p=0"), path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char(','));
}

TEST(OcrSpeechFiles, AudioSuffixes)
{
    struct SuffixCase
    {
        const char* in;
        bool mp3;
        const char* out;
    };
    const SuffixCase cases[] = {{"a/speech", true, "a/speech.mp3"}, {"speech.MP3", true, "speech.MP3"},
                                {"speech.wav", true, "speech.mp3"}, {"speech.WAV", false, "speech.WAV"},
                                {"speech.mp3", false, "speech.wav"}, {"speech.txt", false, "speech.txt.wav"}};
    for (const SuffixCase& c : cases) {
        EXPECT_EQ(OcrSpeechFiles::ensureAudioSuffix(QLatin1String(c.in), c.mp3), QLatin1String(c.out)) << c.in;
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
    QByteArray wav = spoken(QStringLiteral("header"));
    ASSERT_GT(wav.size(), 44);
    OcrSpeechFiles::fixWavHeaderSizes(&wav);
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));

    for (const QByteArray& notWav : {QByteArray("RIFF"), QByteArray("RIFX0000WAVEdata"), QByteArray(40, 'x')}) {
        QByteArray copy = notWav;
        OcrSpeechFiles::fixWavHeaderSizes(&copy);
        EXPECT_EQ(copy, notWav);
    }
}

TEST(OcrSpeechFiles, SegmentsBecomeOneWavOrMp3)
{
    QTemporaryDir dir;
    const QStringList segments = {writeFile(dir, "1.wav", spoken(QStringLiteral("first segment"))),
                                  writeFile(dir, "2.wav", spoken(QStringLiteral("second segment")))};
    QString error;
    const QString wav = dir.filePath(QStringLiteral("out.wav"));
    ASSERT_TRUE(OcrSpeechFiles::saveSpeechFiles(segments, wav, &error)) << error.toStdString();
    const QStringList wavProbe = probe(wav);
    ASSERT_EQ(wavProbe.size(), 2);
    EXPECT_EQ(wavProbe[0], QStringLiteral("wav"));
    EXPECT_GT(wavProbe[1].toDouble(), 1.0);

    const QString mp3 = dir.filePath(QStringLiteral("out.Mp3"));
    ASSERT_TRUE(OcrSpeechFiles::saveSpeechFiles(segments, mp3, &error)) << error.toStdString();
    const QStringList mp3Probe = probe(mp3);
    ASSERT_EQ(mp3Probe.size(), 2);
    EXPECT_EQ(mp3Probe[0], QStringLiteral("mp3"));
    EXPECT_NEAR(mp3Probe[1].toDouble(), wavProbe[1].toDouble(), 0.2);
}

TEST(OcrSpeechFiles, MergeFailures)
{
    QTemporaryDir dir;
    const QString good = writeFile(dir, "good.wav", spoken(QStringLiteral("fine")));
    QByteArray resampled = spoken(QStringLiteral("rate"));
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
    EXPECT_EQ(error, QStringLiteral("Failed to write the selected file"));
}

} // namespace OcrSpeechFilesTest
