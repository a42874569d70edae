#include "AudioChunkProcessor.h"

#include <QtEndian>
#include <QVector>

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kWindow = AudioChunkProcessor::kWindow;
constexpr int kSynthesisHop = AudioChunkProcessor::kSynthesisHop;

// Overlap-add of `frames` frames read through `in(frame, channel)`, written through `out`.
template <typename In, typename Out>
void overlapAdd(qint64 frames, int channels, double speed, qint64 outFrames, In in, Out out)
{
    const auto& w = AudioChunkProcessor::hannWindow();
    const qint64 analysisHop = std::max<qint64>(1, std::llround(speed * kSynthesisHop));
    QVector<float> acc(int(outFrames * channels), 0.0f);
    QVector<float> sum(int(outFrames), 0.0f);
    if (frames >= kWindow) {
        qint64 inPos = 0;
        for (qint64 outPos = 0; outPos + kWindow <= outFrames; outPos += kSynthesisHop) {
            for (int i = 0; i < kWindow; ++i) {
                for (int ch = 0; ch < channels; ++ch)
                    acc[int((outPos + i) * channels + ch)] += in(inPos + i, ch) * w[size_t(i)];
                sum[int(outPos + i)] += w[size_t(i)];
            }
            inPos += analysisHop;
            if (inPos + kWindow > frames)
                break;
        }
    }
    for (qint64 j = 0; j < outFrames; ++j) {
        const float s = sum[int(j)] > 0.01f ? sum[int(j)] : 1.0f;
        for (int ch = 0; ch < channels; ++ch)
            out(j, ch, acc[int(j * channels + ch)] / s);
    }
}

qint64 stretchedFrames(qint64 frames, double speed)
{
    return std::max<qint64>(1, qint64(double(frames) / speed));
}

// 16-bit samples are stretched as raw integers, floats as they are; both clamped to [low, high].
template <typename Sample>
QByteArray stretchSamples(const QByteArray& chunk, int channels, double speed, float low, float high)
{
    constexpr int width = int(sizeof(Sample));
    const qint64 frames = chunk.size() / (width * channels);
    const qint64 outFrames = stretchedFrames(frames, speed);
    QByteArray result(int(outFrames * channels * width), Qt::Uninitialized);
    const char* src = chunk.constData();
    char* dst = result.data();
    overlapAdd(
        frames, channels, speed, outFrames,
        [&](qint64 f, int ch) { return float(qFromLittleEndian<Sample>(src + (f * channels + ch) * width)); },
        [&](qint64 f, int ch, float v) {
            qToLittleEndian<Sample>(Sample(qBound(low, v, high)), dst + (f * channels + ch) * width);
        });
    return result;
}

} // namespace

const std::array<float, AudioChunkProcessor::kWindow>& AudioChunkProcessor::hannWindow()
{
    static const std::array<float, kWindow> table = [] {
        std::array<float, kWindow> w{};
        for (int i = 0; i < kWindow; ++i)
            w[size_t(i)] = float(0.5 * (1.0 - std::cos(2.0 * M_PI * i / (kWindow - 1))));
        return w;
    }();
    return table;
}

bool AudioChunkProcessor::fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

float AudioChunkProcessor::softClip(float x, float threshold)
{
    // A ceiling under full scale: in single precision tanh reaches 1 for loud input, and a
    // limited signal must never touch full scale.
    const float k = kLimiterCeiling - threshold;
    if (x > threshold)
        return threshold + k * std::tanh((x - threshold) / k);
    if (x < -threshold)
        return -threshold - k * std::tanh((-x - threshold) / k);
    return x;
}

QByteArray AudioChunkProcessor::stretchInt16(const QByteArray& chunk, int channels, double speed)
{
    return stretchSamples<qint16>(chunk, channels, speed, -32768.0f, 32767.0f);
}

QByteArray AudioChunkProcessor::stretchFloat(const QByteArray& chunk, int channels, double speed)
{
    return stretchSamples<float>(chunk, channels, speed, -1.0f, 1.0f);
}

QByteArray AudioChunkProcessor::process(const QByteArray& chunk, const QAudioFormat& format, double* currentGain,
                                        double targetGain, bool muted, double speed)
{
    if (chunk.isEmpty() || !format.isValid())
        return chunk;
    *currentGain += (targetGain - *currentGain) * 0.95;
    const double gain = *currentGain;
    if (muted || std::abs(gain) <= 1e-12)
        return QByteArray(chunk.size(), '\0');
    if (fuzzyEqual(gain, 1.0) && fuzzyEqual(speed, 1.0))
        return chunk;
    QByteArray out = chunk;
    char* p = out.data();
    const bool limit = gain > 1.0;
    if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 16) {
        for (int i = 0; i + 2 <= out.size(); i += 2) {
            float x = float(qFromLittleEndian<qint16>(p + i) / 32768.0 * gain);
            if (limit)
                x = softClip(x, 0.95f);
            qToLittleEndian<qint16>(qint16(qBound(-32768.0f, x * 32768.0f, 32767.0f)), p + i);
        }
    } else if (format.sampleType() == QAudioFormat::Float) {
        for (int i = 0; i + 4 <= out.size(); i += 4) {
            float x = float(qFromLittleEndian<float>(p + i) * gain);
            if (limit)
                x = softClip(x, 0.95f);
            qToLittleEndian<float>(qBound(-1.0f, x, 1.0f), p + i);
        }
    } else {
        return chunk;
    }
    const int channels = format.channelCount();
    if (!fuzzyEqual(speed, 1.0) && format.sampleSize() / 8 * channels > 0) {
        out = format.sampleType() == QAudioFormat::Float ? stretchFloat(out, channels, speed)
                                                         : stretchInt16(out, channels, speed);
    }
    return out;
}
