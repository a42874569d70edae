#include "JuxAudioSpeedProcessor.h"

#include "movie/playback/AudioChunkProcessor.h"
#include "movie/playback/WavChunkReader.h"
#include "platform/files/SafeFile.h"

#include <QDebug>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

float sampleAt(const char* p, const WavLayout& layout)
{
    switch (layout.bitsPerSample) {
    case 8:
        return (quint8(*p) - 128) / 128.0f;
    case 16:
        return qFromLittleEndian<qint16>(p) / 32768.0f;
    default:
        if (layout.isFloat()) {
            const float v = qFromLittleEndian<float>(p);
            return std::isfinite(v) ? v : 0.0f;
        }
        return float(qFromLittleEndian<qint32>(p) / 2147483648.0);
    }
}

} // namespace

JuxAudioSpeedProcessor::JuxAudioSpeedProcessor(QObject* parent)
    : QObject(parent)
{
}

bool JuxAudioSpeedProcessor::fail(const QString& error)
{
    lastError = error;
    qWarning() << "[JuxAudioSpeedProcessor::fail]" << error.section(QLatin1Char(':'), 0, 0);
    return false;
}

bool JuxAudioSpeedProcessor::process(const QString& inputPath, double speed, const QString& outputPath)
{
    lastError.clear();
    if (inputPath.isEmpty() || outputPath.isEmpty())
        return fail(QStringLiteral("Input or output path is empty"));
    if (!(speed > 0) || !std::isfinite(speed))
        return fail(QStringLiteral("Invalid speed factor"));
    if (AudioChunkProcessor::fuzzyEqual(speed, 1.0)) {
        QFile::remove(outputPath);
        const bool copied = QFile::copy(inputPath, outputPath);
        if (!copied)
            fail(QStringLiteral("Failed to copy input file"));
        emit processingFinished(copied);
        return copied;
    }
    Samples samples;
    if (!readWavFile(inputPath, &samples) || !stretch(&samples, speed) || !writeWavFile(outputPath, samples))
        return false;
    emit processingFinished(true);
    return true;
}

bool JuxAudioSpeedProcessor::readWavFile(const QString& path, Samples* out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot open WAV file: ") + path);
    if (file.size() < 44)
        return fail(QStringLiteral("Invalid WAV file: header too short"));
    WavLayout layout;
    switch (WavChunkReader::read(&file, &layout)) {
    case WavChunkReader::Status::NoRiffHeader:
        return fail(QStringLiteral("Not a valid WAV file"));
    case WavChunkReader::Status::FmtTooSmall:
        return fail(QStringLiteral("Invalid WAV file: fmt chunk too small"));
    case WavChunkReader::Status::MissingChunk:
        return fail(QStringLiteral("No audio data found in WAV file"));
    case WavChunkReader::Status::Ok:
        break;
    }
    const QString unsupported = WavChunkReader::unsupportedReason(layout);
    if (!unsupported.isEmpty())
        return fail(unsupported);
    if (layout.dataSize == 0)
        return fail(QStringLiteral("No audio data found in WAV file"));
    // Floats take as much room as the widest input sample, so a data chunk that fits a byte array
    // fits the converted samples too.
    if (layout.dataSize > std::numeric_limits<int>::max() / 2 || !file.seek(layout.dataOffset))
        return fail(QStringLiteral("No audio data found in WAV file"));
    const QByteArray data = file.read(layout.dataSize);
    const int width = layout.bitsPerSample / 8;
    const int count = data.size() / width;
    out->values.resize(count);
    for (int i = 0; i < count; ++i)
        out->values[i] = sampleAt(data.constData() + i * width, layout);
    out->channels = layout.channels;
    out->sampleRate = layout.sampleRate;
    out->bits = layout.bitsPerSample == 8 ? 8 : 16;
    return true;
}

bool JuxAudioSpeedProcessor::stretch(Samples* samples, double speed)
{
    if (samples->values.isEmpty())
        return fail(QStringLiteral("Empty input audio data"));
    const int c = samples->channels;
    const qint64 frames = c > 0 ? samples->values.size() / c : 0;
    if (frames <= 0)
        return fail(QStringLiteral("No audio frames found"));
    constexpr int kWindow = AudioChunkProcessor::kWindow;
    constexpr int kSynthesisHop = AudioChunkProcessor::kSynthesisHop;
    const qint64 analysisHop = std::max<qint64>(1, std::llround(speed * kSynthesisHop));
    const auto& window = AudioChunkProcessor::hannWindow();
    const qint64 capacity = qint64(std::ceil(double(frames) / speed)) + kWindow;
    if (capacity * c > std::numeric_limits<int>::max())
        return fail(QStringLiteral("No audio frames found"));
    QVector<float> acc(int(capacity * c), 0.0f);
    QVector<float> weight(int(capacity), 0.0f);
    const float* in = samples->values.constData();
    qint64 inPos = 0;
    qint64 outPos = 0;
    while (inPos < frames) {
        for (int i = 0; i < kWindow && outPos + i < capacity; ++i) {
            const qint64 src = inPos + i;
            if (src < frames) {
                for (int ch = 0; ch < c; ++ch)
                    acc[int((outPos + i) * c + ch)] += in[src * c + ch] * window[size_t(i)];
            }
            // The window sum, not the squared one: Hann windows at a quarter hop add up to a
            // constant, so a steady signal keeps its level.
            weight[int(outPos + i)] += window[size_t(i)];
        }
        inPos += analysisHop;
        outPos += kSynthesisHop;
        emit progressChanged(int(std::min<qint64>(99, inPos * 100 / frames)));
    }
    const qint64 outFrames = std::min(outPos, capacity);
    QVector<float> out(int(outFrames * c));
    for (qint64 j = 0; j < outFrames; ++j) {
        const float w = weight[int(j)] > 1e-6f ? weight[int(j)] : 1.0f;
        for (int ch = 0; ch < c; ++ch)
            out[int(j * c + ch)] = qBound(-1.0f, acc[int(j * c + ch)] / w, 1.0f);
    }
    samples->values = out;
    emit progressChanged(100);
    return true;
}

bool JuxAudioSpeedProcessor::writeWavFile(const QString& path, const Samples& samples)
{
    const int width = samples.bits / 8;
    const quint32 dataLength = quint32(samples.values.size() * width);
    char h[44];
    memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(dataLength + 36, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(quint16(samples.channels), h + 22);
    qToLittleEndian<quint32>(samples.sampleRate, h + 24);
    qToLittleEndian<quint32>(samples.sampleRate * quint32(width * samples.channels), h + 28);
    qToLittleEndian<quint16>(quint16(samples.channels * width), h + 32);
    qToLittleEndian<quint16>(quint16(samples.bits), h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(dataLength, h + 40);
    QByteArray bytes(44 + int(dataLength), Qt::Uninitialized);
    memcpy(bytes.data(), h, sizeof h);
    char* p = bytes.data() + 44;
    for (const float v : samples.values) {
        if (width == 1) {
            *p++ = char(quint8((v + 1.0f) * 127.5f));
        } else {
            qToLittleEndian<qint16>(qint16(qBound(-32768.0f, v * 32767.0f, 32767.0f)), p);
            p += 2;
        }
    }
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::writeAll(path, bytes, &failure))
        return fail(QStringLiteral("Failed to write the WAV file: ") + failure.detail);
    return true;
}
