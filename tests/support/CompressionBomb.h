#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace velmo::test {

// A compressed body that inflates about a thousandfold: `prefix`, then a run of '0' bytes a
// mebibyte at a time. The stream is made of a head (the prefix), a unit repeated as often as
// wanted (each unit decodes to kUnitBytes) and a tail that ends it with its checksum, so an
// answer of any length, or without end, costs the server a kilobyte a mebibyte.
class CompressionBomb
{
public:
    enum class Coding
    {
        Gzip,    // Content-Encoding: gzip
        Deflate, // Content-Encoding: deflate (a zlib stream)
    };
    static constexpr qint64 kUnitBytes = qint64(1) << 20;

    CompressionBomb(Coding coding, const QByteArray& prefix);

    const QByteArray& head() const { return mHead; }
    const QByteArray& unit() const { return mUnit; }
    // The end of a stream that held `units` units.
    QByteArray tail(qint64 units) const;
    // A whole stream of `units` units (for small ones).
    QByteArray whole(qint64 units) const;
    // What a stream of `units` units decodes to, in bytes.
    qint64 decodedBytes(qint64 units) const { return mPrefix.size() + units * kUnitBytes; }
    static QByteArray encodingName(Coding coding);
    Coding coding() const { return mCoding; }

private:
    Coding mCoding;
    QByteArray mPrefix;
    QByteArray mHead;
    QByteArray mUnit;
    QByteArray mFinalBlock;
    quint32 mPrefixCheck = 0;
    quint32 mUnitCheck = 0;
};

} // namespace velmo::test
