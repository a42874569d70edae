#include "movie/playback/KeyMetaFile.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <limits>

bool KeyMetaFile::read(QIODevice* device, KeyMetaFile* out)
{
    *out = KeyMetaFile();
    char head[kHeaderSize];
    if (device->read(head, kHeaderSize) != kHeaderSize) {
        return false;
    }
    Header header;
    std::memcpy(header.magic, head, 4);
    header.count = qFromLittleEndian<quint32>(head + 4);
    header.frameRate = qFromLittleEndian<quint32>(head + 8);
    header.width = qFromLittleEndian<qint32>(head + 24);
    header.height = qFromLittleEndian<qint32>(head + 28);
    // 64-bit: a count near 2^32 must not wrap to a small expected size.
    const qint64 expected = kHeaderSize + kEntrySize * qint64(header.count);
    // The entries are read in one block, which a QByteArray must be able to hold.
    const qint64 largest = (std::numeric_limits<int>::max() - kHeaderSize) / kEntrySize;
    if (device->size() != expected || header.frameRate == 0 || qint64(header.count) > largest) {
        return false;
    }
    QVector<Entry> entries;
    if (header.count > 0) {
        const QByteArray block = device->read(kEntrySize * qint64(header.count));
        if (block.size() != kEntrySize * qint64(header.count)) {
            return false;
        }
        entries.resize(int(header.count));
        const char* p = block.constData();
        for (Entry& entry : entries) {
            entry.key = qFromLittleEndian<qint32>(p);
            entry.down = p[4] != 0;
            entry.frame = qFromLittleEndian<qint32>(p + 8);
            p += kEntrySize;
        }
    }
    out->header = header;
    out->entries = entries;
    return true;
}
