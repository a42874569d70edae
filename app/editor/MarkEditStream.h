#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

class QDataStream;

// The mark-edit stream of one canvas: the kinds' shared parameter maps and the items' maps as
// Qt writes a QList<QVariantMap>, then the undo records and the position of the last done one
// (Qt 5.15 data stream, big-endian). The reader trusts no count: every element is checked
// against the bytes that are left before Qt's own readers see it, and only whole parts are
// handed out.
namespace MarkEditStream {

struct Record
{
    int type = 0; // 0 Add, 1 Change, 2 Delete
    QString itemId;
    QMap<QString, QVariant> params;
    qint64 time = 0;
};

struct Content
{
    QList<QMap<QString, QVariant>> maps;
    bool mapsRead = false;
    QVector<Record> records;
    int index = -1;
    // The records and the position were read whole and agree with each other.
    bool recordsRead = false;
};

constexpr int kMaxNesting = 32;

void writeMaps(QDataStream& out, const QList<QMap<QString, QVariant>>& maps);
void writeRecords(QDataStream& out, const QVector<Record>& records, int index);

// Reads a whole stream. An empty input is an empty canvas.
Content read(const QByteArray& bytes);

// The number of bytes one QVariant takes at `offset`, or -1 when its encoding is damaged or of
// a type the editor never stores. Exposed for tests.
qint64 scanVariant(const QByteArray& bytes, qint64 offset);

} // namespace MarkEditStream
