#pragma once

#include "movie/record/WavHeader.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QtEndian>

#include <cmath>

// A WAV file as the tests read it back, field by field of the canonical header.
struct WavContents
{
    QByteArray bytes;
    quint32 riffSize = 0;
    quint32 dataSize = 0;
    velmo::platform::SoundFormat format;

    QByteArray samples() const { return bytes.mid(WavHeader::kSize); }
    bool sizesMatchFile() const
    {
        return bytes.size() >= WavHeader::kSize && riffSize == quint32(bytes.size() - 8)
               && dataSize == quint32(bytes.size() - WavHeader::kSize);
    }
};

inline WavContents readWav(const QString& path)
{
    WavContents wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    wav.bytes = file.readAll();
    if (wav.bytes.size() < WavHeader::kSize)
        return wav;
    const char* h = wav.bytes.constData();
    wav.riffSize = qFromLittleEndian<quint32>(h + 4);
    wav.format.formatTag = qFromLittleEndian<quint16>(h + 20);
    wav.format.channels = qFromLittleEndian<quint16>(h + 22);
    wav.format.sampleRate = qFromLittleEndian<quint32>(h + 24);
    wav.format.bitsPerSample = qFromLittleEndian<quint16>(h + 34);
    wav.dataSize = qFromLittleEndian<quint32>(h + 40);
    return wav;
}

inline velmo::platform::SoundFormat pcmFormat(quint16 channels, quint32 rate, quint16 bits = 16, quint16 tag = 1)
{
    velmo::platform::SoundFormat f;
    f.formatTag = tag;
    f.channels = channels;
    f.sampleRate = rate;
    f.bitsPerSample = bits;
    return f;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Files of `dir` matching `pattern`, sorted.
inline QStringList filesLike(const QString& dir, const QString& pattern)
{
    return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
}

// The strength of `frequency` in 16-bit samples of channel 0 (Goertzel), per sample.
inline double toneStrength(const WavContents& wav, double frequency)
{
    const QByteArray samples = wav.samples();
    const int stride = wav.format.blockAlign();
    if (stride == 0 || wav.format.bitsPerSample != 16)
        return 0;
    const double k = 2 * std::cos(2 * M_PI * frequency / wav.format.sampleRate);
    double s1 = 0;
    double s2 = 0;
    const int n = samples.size() / stride;
    for (int i = 0; i < n; ++i) {
        const double x = qFromLittleEndian<qint16>(samples.constData() + i * stride) / 32768.0;
        const double s0 = x + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return n == 0 ? 0 : std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / n;
}
