#pragma once

#include <QFile>
#include <QVector>
#include <QtEndian>

namespace screentrack {

// "frame_indexes.dat" read byte by byte: version, count, entries, all signed 32-bit big-endian.
// `ok` is false when the version is not 1 or the size does not match the count.
struct FrameIndexFile
{
    bool ok = false;
    qint32 version = 0;
    QVector<qint32> entries;
};

inline FrameIndexFile readFrameIndexFile(const QString& path)
{
    FrameIndexFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 8) {
        return result;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    result.version = qFromBigEndian<qint32>(data);
    const qint32 count = qFromBigEndian<qint32>(data + 4);
    if (result.version != 1 || count < 0 || bytes.size() != 8 + 4 * qint64(count)) {
        return result;
    }
    for (qint32 i = 0; i < count; ++i) {
        result.entries.append(qFromBigEndian<qint32>(data + 8 + 4 * i));
    }
    result.ok = true;
    return result;
}

} // namespace screentrack
