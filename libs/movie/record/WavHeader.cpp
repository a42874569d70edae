#include "movie/record/WavHeader.h"

#include <QIODevice>
#include <QtEndian>

#include <limits>

namespace {

void putLe32(QByteArray* bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes->data() + offset);
}

void putLe16(QByteArray* bytes, int offset, quint16 value)
{
    qToLittleEndian(value, bytes->data() + offset);
}

} // namespace

quint32 WavHeader::sizeField(quint64 value)
{
    return value > std::numeric_limits<quint32>::max() ? std::numeric_limits<quint32>::max() : quint32(value);
}

QByteArray WavHeader::build(const velmo::platform::SoundFormat& format, quint64 dataLength)
{
    QByteArray h(kSize, '\0');
    h.replace(0, 4, "RIFF");
    putLe32(&h, 4, sizeField(dataLength + 36));
    h.replace(8, 4, "WAVE");
    h.replace(12, 4, "fmt ");
    putLe32(&h, 16, 16);
    putLe16(&h, 20, format.formatTag);
    putLe16(&h, 22, format.channels);
    putLe32(&h, 24, format.sampleRate);
    putLe32(&h, 28, format.bytesPerSecond());
    putLe16(&h, 32, format.blockAlign());
    putLe16(&h, 34, format.bitsPerSample);
    h.replace(36, 4, "data");
    putLe32(&h, 40, sizeField(dataLength));
    return h;
}

bool WavHeader::isCanonical(const QByteArray& header)
{
    return header.size() >= kSize && header.startsWith("RIFF") && header.mid(8, 8) == "WAVEfmt "
           && qFromLittleEndian<quint32>(header.constData() + 16) == 16 && header.mid(36, 4) == "data";
}

bool WavHeader::write(QIODevice* device, const velmo::platform::SoundFormat& format)
{
    QByteArray header = build(format, 0);
    putLe32(&header, 4, 0);
    return device->write(header) == kSize;
}

bool WavHeader::finalise(QIODevice* device, quint64 dataLength)
{
    QByteArray riff(4, '\0');
    QByteArray data(4, '\0');
    putLe32(&riff, 0, sizeField(dataLength + 36));
    putLe32(&data, 0, sizeField(dataLength));
    const qint64 end = device->pos();
    const bool ok = device->seek(4) && device->write(riff) == 4 && device->seek(40) && device->write(data) == 4;
    device->seek(qMax(end, qint64(kSize)));
    return ok;
}
