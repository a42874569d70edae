#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class QDataStream;
class QPainterPath;

// Reads QVariant values in Qt's data-stream form from bytes that may be damaged or hostile.
// Qt 5's own readers trust the counts they find: containers reserve the stored count at once
// (gigabytes, and Qt Gui cannot report the failure), and QPainterPath loops over its count
// without looking at the stream. Here every count is checked against the bytes left first,
// containers of variants and painter paths are read by this class, and a value type whose Qt
// reader cannot be bounded is refused. Any refusal leaves the stream in ReadCorruptData.
class JUXUTILS_EXPORT BoundedVariantReader
{
public:
    // The stream must be readable and seekable (a QBuffer or a file).
    explicit BoundedVariantReader(QDataStream& in);

    bool readVariant(QVariant* out);
    bool readVariantList(QVariantList* out);
    bool readVariantMap(QVariantMap* out);

    // A QPainterPath as QDataStream writes it, rebuilt through its own calls: a move first, a
    // cubic as its curve element and two data elements, finite coordinates, a known fill rule.
    // A refusal leaves *out untouched.
    bool readPainterPath(QPainterPath* out);

    // One container at the start of the bytes; what follows it is not looked at.
    static bool readVariantList(const QByteArray& bytes, QVariantList* out);
    static bool readVariantMap(const QByteArray& bytes, QVariantMap* out);

private:
    bool readValue(int typeId, QVariant* out);
    bool readEntries(QVariantMap* out);
    bool readPainterPath(QVariant* out, int typeId);
    bool readCount(qint64 minBytesPerItem, quint32* count);
    bool peekCountFits(qint64 minBytesPerItem, qint64 itemsPerByte);
    qint64 bytesLeft() const;
    bool fail();

    QDataStream& mIn;
    int mDepth = 0;
};
