#include "movie/playback/FrameIndexReader.h"

#include <QDataStream>

FrameIndexReader::Result FrameIndexReader::read(const QByteArray& bytes)
{
    Result result;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);

    qint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != 1) {
        result.error = QStringLiteral("Unsupported frame index file version: %1").arg(quint32(version));
        return result;
    }
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 1 || count > MaxCount) {
        result.error = QStringLiteral("Invalid frame count in file: %1").arg(quint32(count));
        return result;
    }
    result.declaredCount = count;
    // Reserve no more than the bytes can hold, so a lying count costs nothing.
    result.entries.reserve(int(qMin<qint64>(count, (bytes.size() - 8) / 4)));
    for (qint32 i = 0; i < count; ++i) {
        qint32 entry = 0;
        in >> entry;
        if (in.status() != QDataStream::Ok) {
            break;
        }
        result.entries.append(entry);
    }
    result.ok = true;
    return result;
}
