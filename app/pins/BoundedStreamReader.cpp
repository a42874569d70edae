#include "pins/BoundedStreamReader.h"

#include <QBuffer>
#include <QDataStream>
#include <QMetaType>
#include <QString>

namespace BoundedStreamReaderDetail {
constexpr int kMaxDepth = 32;
constexpr quint32 kNullCount = 0xffffffffu;
// Smallest encodings: a variant is its type (4) and null flag (1); a string its length (4).
constexpr qint64 kMinVariantBytes = 5;
constexpr qint64 kMinStringBytes = 4;
} // namespace BoundedStreamReaderDetail

bool BoundedStreamReader::readVariantMap(const QByteArray& bytes, QVariantMap* out)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    QVariantMap map;
    if (!readMapEntries(in, &map, 0)) {
        return false;
    }
    *out = map;
    return true;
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

bool BoundedStreamReader::readMapEntries(QDataStream& in, QVariantMap* out, int depth)
{
    quint32 count = 0;
    in >> count;
    const qint64 minEntry =
        BoundedStreamReaderDetail::kMinStringBytes + BoundedStreamReaderDetail::kMinVariantBytes;
    if (in.status() != QDataStream::Ok || qint64(count) * minEntry > in.device()->bytesAvailable()) {
        return false;
    }
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        in >> key;
        QVariant value;
        if (in.status() != QDataStream::Ok || !readVariant(in, &value, depth + 1)) {
            return false;
        }
        // Qt writes the last key first; insertMulti would keep duplicates, a plain insert the last.
        out->insert(key, value);
    }
    return true;
}

bool BoundedStreamReader::peekCountFits(QDataStream& in, qint64 minBytesPerItem, qint64 itemsPerByte)
{
    QIODevice* device = in.device();
    const qint64 at = device->pos();
    quint32 count = 0;
    in >> count;
    const bool read = in.status() == QDataStream::Ok;
    device->seek(at);
    if (!read) {
        return false;
    }
    if (count == BoundedStreamReaderDetail::kNullCount) {
        return true;
    }
    const qint64 left = device->bytesAvailable() - 4;
    return qint64(count) * minBytesPerItem <= left * itemsPerByte;
}

bool BoundedStreamReader::readVariant(QDataStream& in, QVariant* out, int depth)
{
    if (depth > BoundedStreamReaderDetail::kMaxDepth) {
        return false;
    }
    QIODevice* device = in.device();
    const qint64 start = device->pos();
    quint32 typeId = 0;
    qint8 isNull = 0;
    in >> typeId >> isNull;
    if (in.status() != QDataStream::Ok) {
        return false;
    }
    if (typeId == QMetaType::User) {
        QByteArray name;
        in >> name;
        if (in.status() != QDataStream::Ok || QMetaType::type(name.constData()) == QMetaType::UnknownType) {
            return false;
        }
    }
    switch (typeId) {
    case QMetaType::QVariantList: {
        quint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok ||
            qint64(count) * BoundedStreamReaderDetail::kMinVariantBytes > device->bytesAvailable()) {
            return false;
        }
        QVariantList list;
        for (quint32 i = 0; i < count; ++i) {
            QVariant item;
            if (!readVariant(in, &item, depth + 1)) {
                return false;
            }
            list.append(item);
        }
        *out = list;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readMapEntries(in, &map, depth)) {
            return false;
        }
        *out = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantMap map;
        if (!readMapEntries(in, &map, depth)) {
            return false;
        }
        QVariantHash hash;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            hash.insert(it.key(), it.value());
        }
        *out = hash;
        return true;
    }
    case QMetaType::QPen:
    case QMetaType::QBrush:
    case QMetaType::QTextFormat:
    case QMetaType::QPalette:
    case QMetaType::QRegion:
    case QMetaType::QImage:
    case QMetaType::QPixmap:
    case QMetaType::QBitmap:
    case QMetaType::QIcon:
    case QMetaType::QCursor:
        // Pin data holds none of these, and Qt reads their inner lists unchecked.
        return false;
    case QMetaType::QBitArray:
        // A count of bits.
        if (!peekCountFits(in, 1, 8)) {
            return false;
        }
        break;
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
    case QMetaType::QPolygon:
    case QMetaType::QPolygonF:
    case QMetaType::User:
        // These begin with a count that Qt reserves at once (for our own types: their vectors).
        if (!peekCountFits(in, 1, 1)) {
            return false;
        }
        break;
    default:
        break;
    }
    device->seek(start);
    QVariant value;
    in >> value;
    if (in.status() != QDataStream::Ok) {
        return false;
    }
    *out = value;
    return true;
}
