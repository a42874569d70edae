#include "pins/BoundedStreamReader.h"

#include "utils/BoundedVariantReader.h"

#include <QDataStream>

#include <algorithm>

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

void BoundedStreamReader::refuse(QDataStream& in)
{
    if (in.status() == QDataStream::Ok) {
        in.setStatus(QDataStream::ReadCorruptData);
    }
}

qint64 BoundedStreamReader::doubleBytes(const QDataStream& in)
{
    return in.floatingPointPrecision() == QDataStream::SinglePrecision ? 4 : 8;
}

bool BoundedStreamReader::countFits(QDataStream& in, qint64 count, qint64 minItemBytes)
{
    QIODevice* device = in.device();
    if (!device || count < 0) {
        return false;
    }
    return count * std::max<qint64>(minItemBytes, 1) <= device->bytesAvailable();
}

namespace BoundedStreamReaderDetail {
// A vector of points, each two coordinates of Coord as the stream writes them.
template <class Points, class Point, class Coord>
bool readPoints(QDataStream& in, Points* out, qint64 pointBytes)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || !BoundedStreamReader::countFits(in, count, pointBytes)) {
        if (in.status() == QDataStream::Ok) {
            in.setStatus(QDataStream::ReadCorruptData);
        }
        return false;
    }
    Points points;
    points.reserve(static_cast<int>(count));
    for (quint32 i = 0; i < count; ++i) {
        Coord x = 0;
        Coord y = 0;
        in >> x >> y;
        points.append(Point(x, y));
    }
    if (in.status() != QDataStream::Ok) {
        return false;
    }
    *out = points;
    return true;
}
} // namespace BoundedStreamReaderDetail

bool BoundedStreamReader::readPolygon(QDataStream& in, QPolygon* out)
{
    return BoundedStreamReaderDetail::readPoints<QPolygon, QPoint, qint32>(in, out, 8);
}

bool BoundedStreamReader::readPolygonF(QDataStream& in, QPolygonF* out)
{
    return BoundedStreamReaderDetail::readPoints<QPolygonF, QPointF, double>(in, out, 2 * doubleBytes(in));
}

bool BoundedStreamReader::readPainterPath(QDataStream& in, QPainterPath* out)
{
    return BoundedVariantReader(in).readPainterPath(out);
}
