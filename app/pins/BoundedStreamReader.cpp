#include "pins/BoundedStreamReader.h"

#include "utils/BoundedVariantReader.h"

#include <QDataStream>

namespace BoundedStreamReaderDetail {
// The smallest byte array is its length (4).
constexpr qint64 kMinStringBytes = 4;
} // namespace BoundedStreamReaderDetail

bool BoundedStreamReader::readVariantMap(const QByteArray& bytes, QVariantMap* out)
{
    return BoundedVariantReader::readVariantMap(bytes, out);
}

bool BoundedStreamReader::readByteArrayVector(const QByteArray& bytes, QVector<QByteArray>* out)
{
    QDataStream in(bytes);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok ||
        qint64(count) * BoundedStreamReaderDetail::kMinStringBytes > in.device()->bytesAvailable()) {
        return false;
    }
    QVector<QByteArray> items;
    for (quint32 i = 0; i < count; ++i) {
        QByteArray item;
        in >> item;
        if (in.status() != QDataStream::Ok) {
            return false;
        }
        items.append(item);
    }
    *out = items;
    return true;
}
