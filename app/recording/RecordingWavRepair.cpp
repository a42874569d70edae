#include "RecordingWavRepair.h"

#include "platform/files/SafeFile.h"

#include <QFile>
#include <QtEndian>

namespace RecordingRecoveryManager {

namespace {

constexpr qint64 kRiffLimit = 0xFFFFFFFFLL;

WavRepairResult failed(const char* error)
{
    return {false, QString::fromLatin1(error)};
}

} // namespace

WavRepairResult repairWavFile(const QString& input, const QString& output)
{
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        return failed("Failed to open WAV file");
    }
    const qint64 size = in.size();
    const QByteArray riff = in.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") {
        return failed("Invalid RIFF/WAVE header");
    }
    if (size - 8 < 12) {
        return failed("Missing WAV format or data chunk");
    }
    qint64 p = 12;
    int blockAlign = 0;
    qint64 sizeFieldPos = -1;
    qint64 dataStart = -1;
    while (in.seek(p)) {
        const QByteArray head = in.read(8);
        if (head.size() < 8) {
            break;
        }
        const QByteArray id = head.left(4);
        const qint64 length = qFromLittleEndian<quint32>(head.constData() + 4);
        if (id == "fmt ") {
            if (length < 16 || !in.seek(p + 8)) {
                return failed("Invalid WAV format chunk");
            }
            const QByteArray format = in.read(16);
            if (format.size() < 16) {
                return failed("Incomplete WAV format chunk");
            }
            blockAlign = qFromLittleEndian<quint16>(format.constData() + 12);
        } else if (id == "data") {
            sizeFieldPos = p + 4;
            dataStart = p + 8;
            break;
        }
        const qint64 padded = length + (length & 1);
        if (padded > size - p - 8) {
            break;
        }
        p += padded + 8;
        if (p > size - 8) {
            break;
        }
    }
    if (blockAlign == 0 || dataStart < 0 || dataStart > size) {
        return failed("Missing WAV format or data chunk");
    }
    const qint64 tail = (size - dataStart) % blockAlign;
    const qint64 dataBytes = size - dataStart - tail;
    const qint64 riffSize = dataStart + dataBytes - 8;
    if (dataBytes > kRiffLimit || riffSize > kRiffLimit) {
        return failed("WAV data exceeds RIFF size limit");
    }
    if (!in.seek(sizeFieldPos)) {
        return failed("Failed to read WAV data size");
    }
    const QByteArray storedField = in.read(4);
    if (storedField.size() < 4) {
        return failed("Failed to read WAV data size");
    }
    const quint32 storedRiff = qFromLittleEndian<quint32>(riff.constData() + 4);
    const quint32 storedData = qFromLittleEndian<quint32>(storedField.constData());
    if (storedRiff == riffSize && storedData == dataBytes && dataStart + dataBytes == size) {
        return {};
    }
    if (!in.seek(0)) {
        return failed("Failed to seek WAV file");
    }
    QByteArray header = in.read(dataStart);
    if (header.size() < dataStart) {
        return failed("Failed to read WAV header");
    }
    qToLittleEndian<quint32>(quint32(riffSize), header.data() + 4);
    qToLittleEndian<quint32>(quint32(dataBytes), header.data() + sizeFieldPos);

    velmo::platform::SafeFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size()) {
        out.cancelWriting();
        return failed("Failed to write recovered WAV file");
    }
    for (qint64 left = dataBytes; left > 0;) {
        const QByteArray piece = in.read(qMin(left, kWavCopyChunkBytes));
        if (piece.isEmpty() || out.write(piece) != piece.size()) {
            out.cancelWriting();
            return failed("Failed to write recovered WAV file");
        }
        left -= piece.size();
    }
    if (!out.commit()) {
        return failed("Failed to write recovered WAV file");
    }
    return {true, QString()};
}

} // namespace RecordingRecoveryManager
