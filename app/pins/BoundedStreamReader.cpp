#include "pins/BoundedStreamReader.h"

#include "utils/BoundedVariantReader.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <iterator>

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
    qint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok) {
        return false;
    }
    if (size == 0) {
        *out = QPainterPath();
        return true;
    }
    // Each element: its type and two coordinates; then the subpath start and the fill rule.
    const qint64 elementBytes = 4 + 2 * doubleBytes(in);
    if (size < 0 || !in.device() || qint64(size) * elementBytes + 8 > in.device()->bytesAvailable()) {
        refuse(in);
        return false;
    }
    QPainterPath path;
    for (qint32 i = 0; i < size; ++i) {
        qint32 type = 0;
        double x = 0;
        double y = 0;
        in >> type >> x >> y;
        if (in.status() != QDataStream::Ok || !std::isfinite(x) || !std::isfinite(y)) {
            refuse(in);
            return false;
        }
        if (type == QPainterPath::MoveToElement) {
            path.moveTo(x, y);
        } else if (type == QPainterPath::LineToElement && i > 0) {
            path.lineTo(x, y);
        } else if (type == QPainterPath::CurveToElement && i > 0 && i + 2 < size) {
            double points[4] = {};
            for (double& value : points) {
                qint32 dataType = 0;
                if (&value == &points[0] || &value == &points[2]) {
                    in >> dataType;
                    if (dataType != QPainterPath::CurveToDataElement) {
                        refuse(in);
                        return false;
                    }
                }
                in >> value;
            }
            if (in.status() != QDataStream::Ok || !std::all_of(std::begin(points), std::end(points),
                                                                [](double v) { return std::isfinite(v); })) {
                refuse(in);
                return false;
            }
            path.cubicTo(QPointF(x, y), QPointF(points[0], points[1]), QPointF(points[2], points[3]));
            i += 2;
        } else {
            refuse(in);
            return false;
        }
    }
    qint32 subpathStart = 0;
    qint32 fillRule = 0;
    in >> subpathStart >> fillRule;
    if (in.status() != QDataStream::Ok || subpathStart < 0 || subpathStart >= size ||
        (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill)) {
        refuse(in);
        return false;
    }
    path.setFillRule(Qt::FillRule(fillRule));
    *out = path;
    return true;
}
