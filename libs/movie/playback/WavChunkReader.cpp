#include "WavChunkReader.h"

#include <QIODevice>
#include <QtEndian>

namespace {

constexpr quint16 kTagPcm = 1;
constexpr quint16 kTagFloat = 3;
constexpr quint16 kTagExtensible = 0xFFFE;
// Enough of a fmt chunk for the extensible sub-format's first two bytes.
constexpr qint64 kFmtBytesUsed = 26;

} // namespace

WavChunkReader::Status WavChunkReader::read(QIODevice* device, WavLayout* layout)
{
    *layout = WavLayout();
    if (!device->seek(0))
        return Status::NoRiffHeader;
    const QByteArray riff = device->read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return Status::NoRiffHeader;
    const qint64 end = device->size();
    bool haveFmt = false;
    bool haveData = false;
    while (!(haveFmt && haveData)) {
        const QByteArray head = device->read(8);
        if (head.size() != 8)
            break;
        const QByteArray id = head.left(4);
        const qint64 size = qFromLittleEndian<quint32>(head.constData() + 4);
        const qint64 start = device->pos();
        if (id == "fmt ") {
            const QByteArray fmt = device->read(qMin(size, kFmtBytesUsed));
            if (size < 16 || fmt.size() < 16)
                return Status::FmtTooSmall;
            const char* f = fmt.constData();
            layout->formatTag = qFromLittleEndian<quint16>(f);
            layout->channels = qFromLittleEndian<quint16>(f + 2);
            layout->sampleRate = qFromLittleEndian<quint32>(f + 4);
            layout->bitsPerSample = qFromLittleEndian<quint16>(f + 14);
            if (layout->formatTag == kTagExtensible && fmt.size() >= kFmtBytesUsed)
                layout->formatTag = qFromLittleEndian<quint16>(f + 24);
            else if (layout->formatTag == kTagExtensible)
                layout->formatTag = kTagPcm;
            haveFmt = true;
        } else if (id == "data") {
            layout->dataOffset = start;
            layout->dataSize = qBound<qint64>(0, qMin(size, end - start), size);
            haveData = true;
        }
        if (start + size > end || !device->seek(start + size))
            break;
    }
    return haveFmt && haveData ? Status::Ok : Status::MissingChunk;
}

QString WavChunkReader::unsupportedReason(const WavLayout& layout)
{
    const int bits = layout.bitsPerSample;
    if (layout.formatTag == kTagPcm) {
        if (bits != 8 && bits != 16 && bits != 32)
            return QStringLiteral("Unsupported bits per sample: %1").arg(bits);
    } else if (layout.formatTag == kTagFloat) {
        if (bits != 32)
            return QStringLiteral("Unsupported bits per sample: %1").arg(bits);
    } else {
        return QStringLiteral("Unsupported audio format: %1").arg(layout.formatTag);
    }
    if (layout.channels == 0 || layout.sampleRate == 0)
        return QStringLiteral("Invalid WAV file: no channels or no sample rate");
    return QString();
}
