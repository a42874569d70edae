#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

// Reads stored Qt streams whose counts may be damaged. Qt 5's container readers reserve the
// stored count before reading, so a broken count asks for gigabytes; here every count is
// first checked against the bytes left in the stream. Any error makes the whole read fail.
class BoundedStreamReader
{
public:
    // One QMap<QString, QVariant> in Qt's encoding, and nothing after it is required.
    static bool readVariantMap(const QByteArray& bytes, QVariantMap* out);
    // One QVector<QByteArray>.
    static bool readByteArrayVector(const QByteArray& bytes, QVector<QByteArray>* out);

    // Single values of the pin stream types, read where a stream holds them. Each refuses a count
    // that the bytes left cannot hold and any value Qt would accept but could not use; a refusal
    // leaves the stream in ReadCorruptData (or ReadPastEnd) and *out untouched.
    static bool readPolygon(QDataStream& in, QPolygon* out);
    static bool readPolygonF(QDataStream& in, QPolygonF* out);
    // Element types in order (a curve with its two control points), finite coordinates and a
    // known fill rule; the path is rebuilt through QPainterPath's own calls.
    static bool readPainterPath(QDataStream& in, QPainterPath* out);
    // A Qt list (quint32 count, then the items) whose items take at least minItemBytes each;
    // readItem reads one item.
    template <class T, class ReadItem>
    static bool readList(QDataStream& in, QList<T>* out, qint64 minItemBytes, ReadItem readItem);
    // Whether count items of at least minItemBytes fit in what is left of the stream.
    static bool countFits(QDataStream& in, qint64 count, qint64 minItemBytes);
    // Bytes of one double as the stream writes it now.
    static qint64 doubleBytes(const QDataStream& in);

private:
    static void refuse(QDataStream& in);
};

template <class T, class ReadItem>
bool BoundedStreamReader::readList(QDataStream& in, QList<T>* out, qint64 minItemBytes, ReadItem readItem)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || !countFits(in, count, minItemBytes)) {
        refuse(in);
        return false;
    }
    QList<T> items;
    for (quint32 i = 0; i < count; ++i) {
        T item;
        if (!readItem(in, &item) || in.status() != QDataStream::Ok) {
            refuse(in);
            return false;
        }
        items.append(item);
    }
    *out = items;
    return true;
}
