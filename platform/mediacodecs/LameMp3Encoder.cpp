// WAV to MP3 through libmp3lame, in a library of its own that the program loads at the first
// use (platform/media/JuxAudioConverter forwards to it).
#include "platform/files/SafeFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

#include <lame/lame.h>

#include <memory>
#include <vector>

namespace LameMp3Encoder {

// Speech, mono or stereo: constant bit rate, LAME's "good and fast" quality.
constexpr int kBitRateKbps = 64;
constexpr int kQuality = 5;
// Frames handed to the encoder per call: a whole file in one call makes LAME convert all of it
// to floats first, which is far slower than feeding it in cache-sized pieces.
constexpr int kChunkFrames = 4608;

namespace WavRead {

struct Pcm
{
    int channels = 0;
    int sampleRate = 0;
    const uchar* samples = nullptr; // 16-bit little-endian, interleaved
    qint64 frames = 0;
};

bool read(const uchar* wav, qint64 size, Pcm* pcm)
{
    if (size < 12 || memcmp(wav, "RIFF", 4) != 0 || memcmp(wav + 8, "WAVE", 4) != 0) {
        return false;
    }
    int format = 0;
    int bits = 0;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const uchar* id = wav + pos;
        const quint32 chunk = qFromLittleEndian<quint32>(wav + pos + 4);
        const qint64 body = pos + 8;
        const qint64 available = qMin<qint64>(chunk, size - body);
        if (memcmp(id, "fmt ", 4) == 0 && available >= 16) {
            format = qFromLittleEndian<quint16>(wav + body);
            pcm->channels = qFromLittleEndian<quint16>(wav + body + 2);
            pcm->sampleRate = int(qFromLittleEndian<quint32>(wav + body + 4));
            bits = qFromLittleEndian<quint16>(wav + body + 14);
        } else if (memcmp(id, "data", 4) == 0) {
            pcm->samples = wav + body;
            pcm->frames = pcm->channels > 0 ? available / (2 * pcm->channels) : 0;
            break;
        }
        pos = body + chunk + (chunk & 1);
    }
    return format == 1 && bits == 16 && (pcm->channels == 1 || pcm->channels == 2) && pcm->sampleRate > 0 &&
           pcm->samples;
}

} // namespace WavRead

bool ConvertWavToMp3(const QString& wavPath, const QString& mp3Path, QString* error)
{
    QFile in(wavPath);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Failed to read generated audio");
        return false;
    }
    // Mapped, not read: the samples are passed to the encoder piece by piece without a copy of
    // the whole file.
    qint64 size = in.size();
    QByteArray readInstead;
    const uchar* wav = size > 0 ? in.map(0, size) : nullptr;
    if (!wav) {
        readInstead = in.readAll();
        wav = reinterpret_cast<const uchar*>(readInstead.constData());
        size = readInstead.size();
    }
    WavRead::Pcm pcm;
    if (!WavRead::read(wav, size, &pcm)) {
        *error = QStringLiteral("Generated audio has an invalid WAV format");
        return false;
    }
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), &lame_close);
    if (!lame) {
        *error = QStringLiteral("The MP3 encoder could not start");
        return false;
    }
    lame_set_num_channels(lame.get(), pcm.channels);
    lame_set_in_samplerate(lame.get(), pcm.sampleRate);
    lame_set_mode(lame.get(), pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame.get(), kBitRateKbps);
    lame_set_quality(lame.get(), kQuality);
    if (lame_init_params(lame.get()) < 0) {
        *error = QStringLiteral("The MP3 encoder rejected the audio format");
        return false;
    }
    velmo::platform::SafeFile file(mp3Path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Failed to write the selected file: ") + file.errorString();
        return false;
    }
    std::vector<short> samples(size_t(kChunkFrames) * size_t(pcm.channels));
    // LAME's own bound for one call's output: 1.25 times the samples plus 7200 bytes.
    std::vector<unsigned char> out(size_t(5 * kChunkFrames / 4 + 7200));
    const auto put = [&](int written) {
        return written >= 0 && file.write(reinterpret_cast<const char*>(out.data()), written) == written;
    };
    for (qint64 frame = 0; frame < pcm.frames; frame += kChunkFrames) {
        const int frames = int(qMin<qint64>(kChunkFrames, pcm.frames - frame));
        const uchar* from = pcm.samples + frame * 2 * pcm.channels;
        qFromLittleEndian<qint16>(from, qsizetype(frames) * pcm.channels, samples.data());
        const int written =
            pcm.channels == 1
                ? lame_encode_buffer(lame.get(), samples.data(), nullptr, frames, out.data(), int(out.size()))
                : lame_encode_buffer_interleaved(lame.get(), samples.data(), frames, out.data(), int(out.size()));
        if (written < 0) {
            *error = QStringLiteral("The MP3 encoder failed");
            return false;
        }
        if (!put(written)) {
            *error = QStringLiteral("Failed to write the selected file: ") + file.errorString();
            return false;
        }
    }
    const int tail = lame_encode_flush(lame.get(), out.data(), int(out.size()));
    if (tail < 0) {
        *error = QStringLiteral("The MP3 encoder failed");
        return false;
    }
    if (!put(tail)) {
        *error = QStringLiteral("Failed to write the selected file: ") + file.errorString();
        return false;
    }
    // The first frame was kept free for the tag that tells players the exact length (encoder
    // delay and padding); without it the file seems a frame or two longer than the speech.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), out.data(), out.size());
    if (tagSize > 0 && tagSize <= out.size() &&
        (!file.seek(0) || file.write(reinterpret_cast<const char*>(out.data()), qint64(tagSize)) != qint64(tagSize))) {
        *error = QStringLiteral("Failed to write the selected file: ") + file.errorString();
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("Failed to write the selected file: ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace LameMp3Encoder

extern "C" Q_DECL_EXPORT bool velmoConvertWavToMp3(const QString& wavPath, const QString& mp3Path, QString* error)
{
    return LameMp3Encoder::ConvertWavToMp3(wavPath, mp3Path, error);
}
