// WAV to MP3 through libmp3lame, in a library of its own that the program loads at the first
// use (platform/media/JuxAudioConverter forwards to it).
#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <lame/lame.h>

#include <memory>
#include <vector>

namespace LameMp3Encoder {

namespace WavRead {

struct Pcm
{
    int channels = 0;
    int sampleRate = 0;
    QByteArray samples; // 16-bit little-endian, interleaved
};

bool read(const QByteArray& wav, Pcm* pcm)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        return false;
    }
    int format = 0;
    int bits = 0;
    qint64 pos = 12;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(int(pos), 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qint64 body = pos + 8;
        const qint64 available = qMin<qint64>(size, wav.size() - body);
        if (id == "fmt " && available >= 16) {
            format = qFromLittleEndian<quint16>(wav.constData() + body);
            pcm->channels = qFromLittleEndian<quint16>(wav.constData() + body + 2);
            pcm->sampleRate = int(qFromLittleEndian<quint32>(wav.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(wav.constData() + body + 14);
        } else if (id == "data") {
            pcm->samples = wav.mid(int(body), int(available));
            break;
        }
        pos = body + size + (size & 1);
    }
    return format == 1 && bits == 16 && (pcm->channels == 1 || pcm->channels == 2) && pcm->sampleRate > 0;
}

} // namespace WavRead

bool ConvertWavToMp3(const QString& wavPath, const QString& mp3Path, QString* error)
{
    QFile in(wavPath);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Failed to read generated audio");
        return false;
    }
    WavRead::Pcm pcm;
    if (!WavRead::read(in.readAll(), &pcm)) {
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
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) {
        *error = QStringLiteral("The MP3 encoder rejected the audio format");
        return false;
    }
    const int frames = pcm.samples.size() / (2 * pcm.channels);
    std::vector<short> samples(size_t(frames) * size_t(pcm.channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = qFromLittleEndian<qint16>(pcm.samples.constData() + 2 * i);
    }
    std::vector<unsigned char> out(size_t(1.25 * frames + 7200 + 7200));
    int written = pcm.channels == 1
                      ? lame_encode_buffer(lame.get(), samples.data(), nullptr, frames, out.data(), int(out.size()))
                      : lame_encode_buffer_interleaved(lame.get(), samples.data(), frames, out.data(), int(out.size()));
    if (written < 0) {
        *error = QStringLiteral("The MP3 encoder failed");
        return false;
    }
    const int tail = lame_encode_flush(lame.get(), out.data() + written, int(out.size()) - written);
    if (tail < 0) {
        *error = QStringLiteral("The MP3 encoder failed");
        return false;
    }
    QSaveFile file(mp3Path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(out.data()), written + tail) != written + tail || !file.commit()) {
        *error = QStringLiteral("Failed to write the selected file");
        return false;
    }
    return true;
}

} // namespace LameMp3Encoder

extern "C" Q_DECL_EXPORT bool velmoConvertWavToMp3(const QString& wavPath, const QString& mp3Path, QString* error)
{
    return LameMp3Encoder::ConvertWavToMp3(wavPath, mp3Path, error);
}
