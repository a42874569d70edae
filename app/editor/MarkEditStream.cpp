#include "editor/MarkEditStream.h"

#include <QDataStream>
#include <QMetaType>
#include <QtEndian>

namespace MarkEditStreamDetail {

constexpr quint32 kNullLength = 0xFFFFFFFFu;
constexpr qint64 kColorBytes = 11;
constexpr qint64 kTransformBytes = 9 * 8;

// Walks the encoding of values without building them. Each step answers false as soon as the
// bytes run out or hold something the editor never writes.
class Scanner
{
public:
    Scanner(const QByteArray& bytes, qint64 offset) : mData(bytes.constData()), mSize(bytes.size()), mPos(offset) {}

    qint64 pos() const { return mPos; }
    qint64 left() const { return mSize - mPos; }

    bool skip(qint64 n)
    {
        if (n < 0 || n > left()) {
            return false;
        }
        mPos += n;
        return true;
    }

    bool u32(quint32* value)
    {
        if (left() < 4) {
            return false;
        }
        *value = qFromBigEndian<quint32>(mData + mPos);
        mPos += 4;
        return true;
    }

    bool u8(quint8* value)
    {
        if (left() < 1) {
            return false;
        }
        *value = static_cast<quint8>(mData[mPos]);
        ++mPos;
        return true;
    }

    // A count followed by elements of at least minBytes each.
    bool count(quint32* n, qint64 minBytes)
    {
        return u32(n) && qint64(*n) * minBytes <= left();
    }

    bool string()
    {
        quint32 length = 0;
        if (!u32(&length)) {
            return false;
        }
        if (length == kNullLength) {
            return true;
        }
        return (length % 2) == 0 && skip(length);
    }

    bool bytes()
    {
        quint32 length = 0;
        if (!u32(&length)) {
            return false;
        }
        return length == kNullLength || skip(length);
    }

    bool stringList()
    {
        quint32 n = 0;
        if (!count(&n, 4)) {
            return false;
        }
        for (quint32 i = 0; i < n; ++i) {
            if (!string()) {
                return false;
            }
        }
        return true;
    }

    bool map(int depth)
    {
        quint32 n = 0;
        if (!count(&n, 9)) {
            return false;
        }
        for (quint32 i = 0; i < n; ++i) {
            if (!string() || !variant(depth)) {
                return false;
            }
        }
        return true;
    }

    bool list(int depth)
    {
        quint32 n = 0;
        if (!count(&n, 5)) {
            return false;
        }
        for (quint32 i = 0; i < n; ++i) {
            if (!variant(depth)) {
                return false;
            }
        }
        return true;
    }

    bool fixedArray(qint64 elementBytes)
    {
        quint32 n = 0;
        return count(&n, elementBytes) && skip(qint64(n) * elementBytes);
    }

    bool brush()
    {
        quint8 style = 0;
        if (!u8(&style) || !skip(kColorBytes)) {
            return false;
        }
        if (style == Qt::TexturePattern) {
            return false; // images never sit in an annotation's pen
        }
        if (style == Qt::LinearGradientPattern || style == Qt::RadialGradientPattern ||
            style == Qt::ConicalGradientPattern) {
            quint32 type = 0;
            if (!u32(&type) || !skip(3 * 4) || !fixedArray(8 + kColorBytes)) {
                return false;
            }
            const qint64 geometry[] = {2 * 16, 2 * 16 + 8, 16 + 8};
            if (type > 2 || !skip(geometry[type])) {
                return false;
            }
        }
        return skip(kTransformBytes);
    }

    bool pen()
    {
        // style bits, cosmetic, width, brush, miter limit, dashes, dash offset, default width
        return skip(2 + 1 + 8) && brush() && skip(8) && fixedArray(8) && skip(8 + 1);
    }

    bool font()
    {
        return string() && string() && skip(8 + 4 + 19) && stringList();
    }

    bool painterPath()
    {
        quint32 n = 0;
        if (!count(&n, 20) || n > 0x7FFFFFFFu) {
            return false;
        }
        return n == 0 || (skip(qint64(n) * 20) && skip(8));
    }

    bool userType()
    {
        quint32 length = 0;
        if (!u32(&length) || length == kNullLength || length == 0 || length > 64 || qint64(length) > left()) {
            return false;
        }
        const QByteArray name(mData + mPos, int(length) - 1);
        if (mData[mPos + length - 1] != '\0') {
            return false;
        }
        mPos += length;
        if (QMetaType::type(name.constData()) == QMetaType::UnknownType) {
            return false;
        }
        if (name == "QPainterPath") {
            return painterPath();
        }
        if (name == "QVector<QPointF>" || name == "QPointFVec") {
            return fixedArray(16);
        }
        return false;
    }

    bool variant(int depth)
    {
        if (depth > MarkEditStream::kMaxNesting) {
            return false;
        }
        quint32 type = 0;
        quint8 isNull = 0;
        if (!u32(&type) || !u8(&isNull)) {
            return false;
        }
        switch (type) {
        case QMetaType::UnknownType:
            return true;
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QChar:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float: // written as a double
            return skip(8);
        case QMetaType::QSize:
        case QMetaType::QPoint:
            return skip(8);
        case QMetaType::QRect:
        case QMetaType::QLine:
        case QMetaType::QSizeF:
        case QMetaType::QPointF:
        case QMetaType::QUuid:
            return skip(16);
        case QMetaType::QRectF:
        case QMetaType::QLineF:
            return skip(32);
        case QMetaType::QColor:
            return skip(kColorBytes);
        case QMetaType::QTransform:
            return skip(kTransformBytes);
        case QMetaType::QString:
            return string();
        case QMetaType::QByteArray:
            return bytes();
        case QMetaType::QStringList:
            return stringList();
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            return map(depth + 1);
        case QMetaType::QVariantList:
            return list(depth + 1);
        case QMetaType::QPolygon:
            return fixedArray(8);
        case QMetaType::QPolygonF:
            return fixedArray(16);
        case QMetaType::QBrush:
            return brush();
        case QMetaType::QPen:
            return pen();
        case QMetaType::QFont:
            return font();
        default:
            return type >= QMetaType::User && userType();
        }
    }

private:
    const char* mData;
    qint64 mSize;
    qint64 mPos;
};

// Reads values with Qt's readers, each only after the scanner has found it whole.
class Reader
{
public:
    explicit Reader(const QByteArray& bytes) : mBytes(bytes) {}

    qint64 left() const { return mBytes.size() - mPos; }

    bool u32(quint32* value)
    {
        Scanner scanner(mBytes, mPos);
        if (!scanner.u32(value)) {
            return false;
        }
        mPos = scanner.pos();
        return true;
    }

    bool i64(qint64* value)
    {
        if (left() < 8) {
            return false;
        }
        *value = qFromBigEndian<qint64>(mBytes.constData() + mPos);
        mPos += 8;
        return true;
    }

    bool string(QString* value)
    {
        Scanner scanner(mBytes, mPos);
        return scanner.string() && decode(scanner.pos(), value);
    }

    bool variant(QVariant* value)
    {
        Scanner scanner(mBytes, mPos);
        return scanner.variant(0) && decode(scanner.pos(), value);
    }

    bool map(QMap<QString, QVariant>* value)
    {
        quint32 n = 0;
        Scanner bound(mBytes, mPos);
        if (!bound.count(&n, 9)) {
            return false;
        }
        mPos = bound.pos();
        value->clear();
        for (quint32 i = 0; i < n; ++i) {
            QString key;
            QVariant entry;
            if (!string(&key) || !variant(&entry)) {
                return false;
            }
            value->insert(key, entry);
        }
        return true;
    }

private:
    template <class T> bool decode(qint64 end, T* value)
    {
        const QByteArray slice = QByteArray::fromRawData(mBytes.constData() + mPos, int(end - mPos));
        QDataStream in(slice);
        in.setVersion(QDataStream::Qt_5_15);
        in >> *value;
        if (in.status() != QDataStream::Ok || !in.atEnd()) {
            return false;
        }
        mPos = end;
        return true;
    }

    const QByteArray& mBytes;
    qint64 mPos = 0;
};

} // namespace MarkEditStreamDetail

namespace MarkEditStream {

void writeMaps(QDataStream& out, const QList<QMap<QString, QVariant>>& maps)
{
    out << maps;
}

void writeRecords(QDataStream& out, const QVector<Record>& records, int index)
{
    out << qint32(records.size());
    for (const Record& record : records) {
        out << record.itemId << record.params << record.time << qint32(record.type);
    }
    out << qint32(index);
}

Content read(const QByteArray& bytes)
{
    Content content;
    if (bytes.isEmpty()) {
        content.mapsRead = true;
        content.recordsRead = true;
        return content;
    }
    MarkEditStreamDetail::Reader reader(bytes);
    quint32 mapCount = 0;
    if (!reader.u32(&mapCount) || qint64(mapCount) * 4 > reader.left()) {
        return content;
    }
    for (quint32 i = 0; i < mapCount; ++i) {
        QMap<QString, QVariant> map;
        if (!reader.map(&map)) {
            content.maps.clear();
            return content;
        }
        content.maps.append(map);
    }
    content.mapsRead = true;

    quint32 recordCount = 0;
    if (!reader.u32(&recordCount) || qint64(recordCount) * 20 > reader.left()) {
        return content;
    }
    QVector<Record> records;
    for (quint32 i = 0; i < recordCount; ++i) {
        Record record;
        quint32 type = 0;
        if (!reader.string(&record.itemId) || !reader.map(&record.params) || !reader.i64(&record.time) ||
            !reader.u32(&type) || type > 2) {
            return content;
        }
        record.type = int(type);
        records.append(record);
    }
    quint32 index = 0;
    if (!reader.u32(&index)) {
        return content;
    }
    const int position = int(qint32(index));
    if (position < -1 || position >= records.size()) {
        return content;
    }
    content.records = records;
    content.index = position;
    content.recordsRead = true;
    return content;
}

qint64 scanVariant(const QByteArray& bytes, qint64 offset)
{
    MarkEditStreamDetail::Scanner scanner(bytes, offset);
    return scanner.variant(0) ? scanner.pos() - offset : -1;
}

} // namespace MarkEditStream
