#pragma once

#include <QByteArray>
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
};
