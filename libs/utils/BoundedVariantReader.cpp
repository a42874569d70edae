#include "utils/BoundedVariantReader.h"

#include <QDataStream>
#include <QDateTime>
#include <QTimeZone>
#include <QIODevice>
#include <QMetaType>
#include <QPainterPath>
#include <QVariantHash>

#include <cmath>

namespace BoundedVariantReaderDetail {
// Nesting deeper than any stored value; a hostile stream must not exhaust the call stack.
constexpr int kMaxDepth = 32;
// Smallest encodings: a variant is its type (4) and null flag (1); a string its length (4).
constexpr qint64 kMinVariantBytes = 5;
constexpr qint64 kMinStringBytes = 4;
// A painter path element is its type and two doubles; after them come the start of the last
// figure and the fill rule.
constexpr qint64 kPathTrailerBytes = 4 + 4;
// A font is its family and style names, then fixed fields: point size (8), pixel size (4), style
// hint (1), strategy (2), character set, weight and bits (3), stretch (2), more bits (1), letter
// and word spacing (8), hinting (1) and capitalisation (1); then its list of families.
constexpr int kFontFixedBytes = 31;

// QPainterPath drops coordinates past this itself (with a warning).
bool isPathCoordinate(double value)
{
    return std::isfinite(value) && std::fabs(value) < 1e128;
}
} // namespace BoundedVariantReaderDetail

BoundedVariantReader::BoundedVariantReader(QDataStream& in) : mIn(in) {}

bool BoundedVariantReader::readVariantList(const QByteArray& bytes, QVariantList* out)
{
    QDataStream in(bytes);
    return BoundedVariantReader(in).readVariantList(out);
}

bool BoundedVariantReader::readVariantMap(const QByteArray& bytes, QVariantMap* out)
{
    QDataStream in(bytes);
    return BoundedVariantReader(in).readVariantMap(out);
}

bool BoundedVariantReader::readVariantList(QVariantList* out)
{
    quint32 count = 0;
    if (!readCount(BoundedVariantReaderDetail::kMinVariantBytes, &count)) {
        return false;
    }
    QVariantList list;
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QVariant item;
        if (!readVariant(&item)) {
            return false;
        }
        list.append(item);
    }
    *out = list;
    return true;
}

bool BoundedVariantReader::readVariantMap(QVariantMap* out)
{
    QVariantMap map;
    if (!readEntries(&map)) {
        return false;
    }
    *out = map;
    return true;
}

bool BoundedVariantReader::readEntries(QVariantMap* out)
{
    quint32 count = 0;
    if (!readCount(BoundedVariantReaderDetail::kMinStringBytes + BoundedVariantReaderDetail::kMinVariantBytes,
                   &count)) {
        return false;
    }
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        mIn >> key;
        QVariant value;
        if (mIn.status() != QDataStream::Ok || !readVariant(&value)) {
            return fail();
        }
        // Qt writes the last key first; a plain insert keeps one value per key, the last one read,
        // which is the one Qt's value() gives for a repeated key.
        out->insert(key, value);
    }
    return true;
}

bool BoundedVariantReader::readVariant(QVariant* out)
{
    if (mDepth >= BoundedVariantReaderDetail::kMaxDepth) {
        return fail();
    }
    const qint64 start = mIn.device()->pos();
    quint32 typeId = 0;
    qint8 isNull = 0;
    mIn >> typeId >> isNull;
    if (mIn.status() != QDataStream::Ok || typeId > QMetaType::User) {
        return fail();
    }
    int resolved = int(typeId);
    if (typeId == QMetaType::User) {
        QByteArray name;
        mIn >> name;
        if (mIn.status() != QDataStream::Ok) {
            return fail();
        }
        resolved = QMetaType::type(name.constData());
        if (resolved == QMetaType::UnknownType) {
            return fail();
        }
    }
    ++mDepth;
    const bool read = readValue(resolved, out);
    --mDepth;
    if (!read) {
        return false;
    }
    if (out->isValid() || resolved == QMetaType::UnknownType) {
        return true;
    }
    // Left to Qt: read the whole value again from its start.
    mIn.device()->seek(start);
    QVariant value;
    mIn >> value;
    if (mIn.status() != QDataStream::Ok) {
        return fail();
    }
    // A zone id Qt does not know reads as a time in an invalid zone, which Qt cannot write back:
    // saving it would crash.
    if (value.userType() == QMetaType::QDateTime) {
        const QDateTime time = value.toDateTime();
        if (time.timeSpec() == Qt::TimeZone && !time.timeZone().isValid()) {
            return fail();
        }
    }
    *out = value;
    return true;
}

bool BoundedVariantReader::readValue(int typeId, QVariant* out)
{
    *out = QVariant();
    switch (typeId) {
    case QMetaType::QVariantList: {
        QVariantList list;
        if (!readVariantList(&list)) {
            return false;
        }
        *out = list;
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readEntries(&map)) {
            return false;
        }
        *out = map;
        return true;
    }
    case QMetaType::QVariantHash: {
        QVariantMap map;
        if (!readEntries(&map)) {
            return false;
        }
        QVariantHash hash;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            hash.insert(it.key(), it.value());
        }
        *out = hash;
        return true;
    }
    case QMetaType::QVariant:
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
    case QMetaType::QEasingCurve:
    case QMetaType::QCborValue:
    case QMetaType::QCborArray:
    case QMetaType::QCborMap:
    case QMetaType::QColorSpace:
        // Stored data holds none of these, and their Qt readers loop over or reserve inner
        // counts unchecked (images may also inflate to any size).
        return fail();
    case QMetaType::QFont: {
        // Qt reserves the family list's count at once.
        QString family;
        QString styleName;
        mIn >> family >> styleName;
        if (mIn.status() != QDataStream::Ok || mIn.skipRawData(BoundedVariantReaderDetail::kFontFixedBytes) !=
                                                   BoundedVariantReaderDetail::kFontFixedBytes) {
            return fail();
        }
        return peekCountFits(BoundedVariantReaderDetail::kMinStringBytes, 1);
    }
    case QMetaType::QDateTime: {
        // After the date (8) and time (4) comes the time spec; Qt keeps one out of range as it
        // stands, and such a value does not write back as it was read.
        qint8 spec = 0;
        mIn.skipRawData(8 + 4);
        mIn >> spec;
        if (mIn.status() != QDataStream::Ok || spec < Qt::LocalTime || spec > Qt::TimeZone) {
            return fail();
        }
        return true;
    }
    case QMetaType::QBitArray:
        // A count of bits.
        return peekCountFits(1, 8);
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
        return peekCountFits(BoundedVariantReaderDetail::kMinStringBytes, 1);
    case QMetaType::QPolygon:
        return peekCountFits(2 * 4, 1);
    case QMetaType::QPolygonF:
        return peekCountFits(2 * 8, 1);
    default:
        break;
    }
    if (typeId < QMetaType::User) {
        return true;
    }
    if (qstrcmp(QMetaType::typeName(typeId), "QPainterPath") == 0) {
        return readPainterPath(out, typeId);
    }
    // The program's own types and containers begin with a count (of a vector, a byte array or a
    // fixed size) that their readers may reserve at once.
    return peekCountFits(1, 1);
}

bool BoundedVariantReader::readPainterPath(QVariant* out, int typeId)
{
    QPainterPath path;
    if (!readPainterPath(&path)) {
        return false;
    }
    *out = QVariant(typeId, &path);
    return true;
}

bool BoundedVariantReader::readPainterPath(QPainterPath* out)
{
    using namespace BoundedVariantReaderDetail;
    qint32 count = 0;
    mIn >> count;
    const qint64 elementBytes =
        4 + 2 * (mIn.floatingPointPrecision() == QDataStream::SinglePrecision ? 4 : 8);
    if (mIn.status() != QDataStream::Ok || count < 0 ||
        qint64(count) * elementBytes + (count > 0 ? kPathTrailerBytes : 0) > bytesLeft()) {
        return fail();
    }
    // The path is rebuilt through its own API, so a damaged element order or figure start cannot
    // reach the painter; a cubic is its curve element and two data elements.
    QPainterPath path;
    QPointF control[2];
    int pendingData = 0;
    for (qint32 i = 0; i < count; ++i) {
        qint32 type = 0;
        double x = 0;
        double y = 0;
        mIn >> type >> x >> y;
        if (mIn.status() != QDataStream::Ok || !isPathCoordinate(x) || !isPathCoordinate(y)) {
            return fail();
        }
        const QPointF point(x, y);
        const bool curveData = type == QPainterPath::CurveToDataElement;
        if (curveData != (pendingData > 0) || (i == 0 && type != QPainterPath::MoveToElement)) {
            return fail();
        }
        switch (type) {
        case QPainterPath::MoveToElement:
            path.moveTo(point);
            break;
        case QPainterPath::LineToElement:
            path.lineTo(point);
            break;
        case QPainterPath::CurveToElement:
            control[0] = point;
            pendingData = 2;
            break;
        case QPainterPath::CurveToDataElement:
            if (pendingData == 2) {
                control[1] = point;
            } else {
                path.cubicTo(control[0], control[1], point);
            }
            --pendingData;
            break;
        default:
            return fail();
        }
    }
    if (pendingData > 0) {
        return fail();
    }
    if (count > 0) {
        qint32 figureStart = 0;
        qint32 fillRule = 0;
        mIn >> figureStart >> fillRule;
        if (mIn.status() != QDataStream::Ok || figureStart < 0 || figureStart >= count ||
            (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill)) {
            return fail();
        }
        path.setFillRule(Qt::FillRule(fillRule));
    }
    *out = path;
    return true;
}

bool BoundedVariantReader::readCount(qint64 minBytesPerItem, quint32* count)
{
    mIn >> *count;
    if (mIn.status() != QDataStream::Ok || qint64(*count) * minBytesPerItem > bytesLeft()) {
        return fail();
    }
    return true;
}

bool BoundedVariantReader::peekCountFits(qint64 minBytesPerItem, qint64 itemsPerByte)
{
    QIODevice* device = mIn.device();
    const qint64 at = device->pos();
    quint32 count = 0;
    mIn >> count;
    const bool read = mIn.status() == QDataStream::Ok;
    device->seek(at);
    if (!read) {
        return fail();
    }
    // No null count is let through: the counts peeked at are of containers and polygons, whose
    // Qt readers take 0xffffffff as four billion items (QPolygonF's loops without a status check).
    const qint64 left = bytesLeft() - 4;
    if (qint64(count) * minBytesPerItem > left * itemsPerByte) {
        return fail();
    }
    return true;
}

qint64 BoundedVariantReader::bytesLeft() const
{
    return mIn.device() ? mIn.device()->bytesAvailable() : 0;
}

bool BoundedVariantReader::fail()
{
    mIn.setStatus(QDataStream::ReadCorruptData);
    return false;
}
