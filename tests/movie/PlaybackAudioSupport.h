#pragma once

#include "WavTestSupport.h"

#include <QVector>

#include <cmath>

namespace playback_audio {

// Samples of a sine at `amplitude` (of full scale), `frames` frames of `channels` channels.
inline QVector<double> sine(int frames, int channels, double amplitude, double frequency = 440, double rate = 48000)
{
    QVector<double> v(frames * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            v[i * channels + c] = amplitude * std::sin(2 * M_PI * frequency * i / rate);
    return v;
}

// `values` in [-1, 1] encoded as `bits`-bit samples (tag 3: 32-bit float).
inline QByteArray encode(const QVector<double>& values, int bits, quint16 tag = 1)
{
    QByteArray out(values.size() * (bits / 8), '\0');
    char* p = out.data();
    for (const double v : values) {
        if (tag == 3) {
            qToLittleEndian<float>(float(v), p);
        } else if (bits == 8) {
            *p = char(quint8(std::lround(v * 127 + 128)));
        } else if (bits == 16) {
            qToLittleEndian<qint16>(qint16(std::lround(v * 32767)), p);
        } else if (bits == 24) {
            const qint32 s = qint32(std::lround(v * 8388607));
            p[0] = char(s);
            p[1] = char(s >> 8);
            p[2] = char(s >> 16);
        } else {
            qToLittleEndian<qint32>(qint32(std::llround(v * 2147483647.0)), p);
        }
        p += bits / 8;
    }
    return out;
}

inline QByteArray wavBytes(const QVector<double>& values, int channels, quint32 rate, int bits, quint16 tag = 1)
{
    const QByteArray samples = encode(values, bits, tag);
    return WavHeader::build(pcmFormat(quint16(channels), rate, quint16(bits), tag), quint64(samples.size())) + samples;
}

// Root mean square of 16-bit samples, as a fraction of full scale.
inline double rms16(const QByteArray& samples, qsizetype from = 0, qsizetype to = -1)
{
    const qsizetype n = samples.size() / 2;
    if (to < 0 || to > n)
        to = n;
    double sum = 0;
    for (qsizetype i = from; i < to; ++i) {
        const double x = qFromLittleEndian<qint16>(samples.constData() + 2 * i) / 32768.0;
        sum += x * x;
    }
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

} // namespace playback_audio
