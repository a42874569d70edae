// Mixing recorded sound into the screen video: the video is copied bit for bit, the sound files
// are placed and cut as asked and encoded to AAC as long as the video; a failure leaves any
// earlier output as it was.
#include "platform/media/avcodec/MixAudioVideoTracks.h"
#include "platform/media/avcodec/h264Decoder.h"
#include "platform/media/avcodec/h264Encoder.h"

#include "AvTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kFps = 30;
constexpr int kFrames = 90; // three seconds

QString writeVideo(const QString& path)
{
    h264Encoder::Params params;
    params.frameSize = QSize(96, 64);
    params.outputPath = path;
    params.frameRate = kFps;
    params.fragmented = true;
    h264Encoder encoder(params);
    for (int i = 0; i < kFrames; ++i) {
        encoder.addFrame(quint64(i), avtest::patternFrame(i, params.frameSize));
    }
    return encoder.close() ? path : QString();
}

QString sineWav(const QString& path, int frequency, double seconds, int rate, int channels)
{
    avtest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                               QStringLiteral("sine=frequency=%1:sample_rate=%2:duration=%3").arg(frequency).arg(rate).arg(seconds),
                               "-ac", QString::number(channels), "-c:a", "pcm_s16le", "-y", path});
    return QFile::exists(path) ? path : QString();
}

// The output's sound as mono floats at 8 kHz.
std::vector<float> decodedSound(const QString& path)
{
    QTemporaryDir dir;
    const QString raw = dir.filePath("sound.f32");
    avtest::runTool("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a", "-ac", "1", "-ar", "8000", "-f", "f32le", raw});
    QFile file(raw);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    std::vector<float> samples(static_cast<size_t>(bytes.size()) / 4);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 4);
    return samples;
}

double rms(const std::vector<float>& samples, double from, double to)
{
    const size_t a = static_cast<size_t>(from * 8000);
    const size_t b = std::min(samples.size(), static_cast<size_t>(to * 8000));
    double sum = 0;
    for (size_t i = a; i < b; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
}

QString videoDigest(const QString& path)
{
    return avtest::runTool("ffmpeg", {"-v", "error", "-i", path, "-map", "0:v", "-c", "copy", "-f", "md5", "-"}).trimmed();
}

} // namespace

TEST(AudioMix, VideoCopiedAndSoundPlacedAndCutAsAsked)
{
    QTemporaryDir dir;
    const QString video = writeVideo(dir.filePath("screen_record.mp4"));
    const QString longTone = sineWav(dir.filePath("system_audio_1.wav"), 440, 5.0, 44100, 2);
    const QString shortTone = sineWav(dir.filePath("microphone_1.wav"), 880, 2.0, 22050, 1);
    // A microphone that gave nothing leaves a WAV of its header alone.
    const QString emptyWav = dir.filePath("microphone_2.wav");
    {
        QByteArray header("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0data\0\0\0\0", 44);
        QFile f(emptyWav);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(header), 44);
    }
    ASSERT_FALSE(video.isEmpty());
    ASSERT_FALSE(longTone.isEmpty());
    ASSERT_FALSE(shortTone.isEmpty());

    const struct Case {
        const char* name;
        QList<AudioTrack> tracks;
        // Seconds of the output where sound must be heard, and where it must not.
        QList<QPair<double, double>> loud;
        QList<QPair<double, double>> silent;
    } cases[] = {
        {"whole files", {{longTone, 0.0, -1.0, -1.0}, {shortTone, 0.0, -1.0, -1.0}}, {{0.1, 2.9}}, {}},
        {"placed and cut", {{shortTone, 1.0, 0.5, 1.0}}, {{1.05, 1.45}}, {{0.05, 0.95}, {1.55, 2.95}}},
        {"cut start only", {{shortTone, 0.0, 1.5, -1.0}}, {{0.05, 0.45}}, {{0.55, 2.95}}},
        {"no sound at all", {}, {}, {{0.05, 2.95}}},
        {"an empty sound file beside a tone", {{emptyWav, 0.0, -1.0, -1.0}, {shortTone, 0.0, -1.0, -1.0}}, {{0.05, 1.95}},
         {{2.05, 2.95}}},
    };
    for (const Case& c : cases) {
        const QString output = dir.filePath("mixed.mp4");
        QList<int> progress;
        ASSERT_TRUE(MixAudioVideoTracks(video, c.tracks, output, [&progress](int p) { progress.append(p); })) << c.name;
        const avtest::VideoProbe probe = avtest::probe(output);
        EXPECT_EQ(probe.codecs, (QStringList{"h264", "aac"})) << c.name;
        EXPECT_EQ(probe.videoFrames, kFrames) << c.name;
        EXPECT_NEAR(probe.duration, double(kFrames) / kFps, 0.1) << c.name;
        EXPECT_EQ(videoDigest(output), videoDigest(video)) << c.name;
        ASSERT_FALSE(progress.isEmpty()) << c.name;
        EXPECT_EQ(progress.last(), 100) << c.name;
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << c.name;

        // The export reads back frame by frame, its sound stream beside the pictures.
        h264Decoder decoder(output, H264DecodeParams{});
        ASSERT_EQ(decoder.getFrameCount(), kFrames) << c.name;
        for (int i : {89, 0, 45}) {
            EXPECT_LE(avtest::meanDifference(decoder.decodeFrame(i), avtest::patternFrame(i, QSize(96, 64))), 8.0)
                << c.name << " frame " << i;
        }

        const std::vector<float> sound = decodedSound(output);
        EXPECT_NEAR(sound.size() / 8000.0, 3.0, 0.1) << c.name;
        for (const auto& range : c.loud) {
            EXPECT_GT(rms(sound, range.first, range.second), 0.05) << c.name << " " << range.first;
        }
        for (const auto& range : c.silent) {
            EXPECT_LT(rms(sound, range.first, range.second), 0.005) << c.name << " " << range.first;
        }
    }
}

TEST(AudioMix, WavWithSaturatedSizesIsReadToItsEnd)
{
    // A recorder that passed 4 GiB writes 0xFFFFFFFF into both sizes; the data runs to the end.
    QTemporaryDir dir;
    const QString video = writeVideo(dir.filePath("screen_record.mp4"));
    const QString wav = sineWav(dir.filePath("system_audio_1.wav"), 440, 3.0, 48000, 2);
    ASSERT_FALSE(wav.isEmpty());
    QFile file(wav);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const int data = bytes.indexOf("data");
    ASSERT_GT(data, 0);
    qToLittleEndian<quint32>(0xFFFFFFFFu, bytes.data() + 4);
    qToLittleEndian<quint32>(0xFFFFFFFFu, bytes.data() + data + 4);
    file.seek(0);
    file.write(bytes);
    file.close();

    const QString output = dir.filePath("mixed.mp4");
    ASSERT_TRUE(MixAudioVideoTracks(video, {{wav, 0.0, -1.0, -1.0}}, output, nullptr));
    const std::vector<float> sound = decodedSound(output);
    EXPECT_GT(rms(sound, 2.5, 2.95), 0.05);
}

TEST(AudioMix, FailureKeepsThePreviousOutputAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString video = writeVideo(dir.filePath("screen_record.mp4"));
    const QString tone = sineWav(dir.filePath("tone.wav"), 440, 1.0, 44100, 1);
    const QString notSound = dir.filePath("notes.wav");
    {
        QFile f(notSound);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF....WAVEjunk");
    }
    // A video stream MP4 cannot hold: the output is begun, then abandoned.
    const QString lossless = dir.filePath("lossless.mkv");
    avtest::runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=10:duration=1", "-c:v",
                               "ffv1", lossless});
    ASSERT_TRUE(QFile::exists(lossless));
    const QString output = dir.filePath("export.mp4");
    {
        QFile f(output);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous export");
    }
    const struct Case {
        const char* name;
        QString video;
        QList<AudioTrack> tracks;
    } cases[] = {
        {"sound file missing", video, {{tone, 0, -1, -1}, {dir.filePath("gone.wav"), 0, -1, -1}}},
        {"sound file not sound", video, {{notSound, 0, -1, -1}}},
        {"video missing", dir.filePath("gone.mp4"), {{tone, 0, -1, -1}}},
        {"video is a sound file", tone, {{tone, 0, -1, -1}}},
        {"video codec MP4 cannot hold", lossless, {{tone, 0, -1, -1}}},
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const Case& c : cases) {
        EXPECT_FALSE(MixAudioVideoTracks(c.video, c.tracks, output, nullptr)) << c.name;
        QFile f(output);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(f.readAll(), QByteArray("previous export")) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before) << c.name;
    }
}
