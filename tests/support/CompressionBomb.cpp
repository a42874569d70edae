#include "support/CompressionBomb.h"

#include <zlib.h>

namespace velmo::test {

namespace {

QByteArray deflateStep(z_stream& z, const QByteArray& input, int flush)
{
    QByteArray out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    z.avail_in = static_cast<uInt>(input.size());
    char buffer[64 * 1024];
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        deflate(&z, flush);
        out.append(buffer, int(sizeof buffer - z.avail_out));
    } while (z.avail_out == 0);
    return out;
}

void appendLittleEndian(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i) {
        out.append(char((value >> (8 * i)) & 0xff));
    }
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    for (int i = 3; i >= 0; --i) {
        out.append(char((value >> (8 * i)) & 0xff));
    }
}

} // namespace

CompressionBomb::CompressionBomb(Coding coding, const QByteArray& prefix) : mCoding(coding), mPrefix(prefix)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, coding == Coding::Gzip ? 15 + 16 : 15, 9, Z_DEFAULT_STRATEGY);
    // After a full flush the compressor forgets what came before: every unit is the same bytes.
    mHead = deflateStep(z, prefix, Z_FULL_FLUSH);
    const QByteArray zeros(int(kUnitBytes), '0');
    mUnit = deflateStep(z, zeros, Z_FULL_FLUSH);
    const QByteArray end = deflateStep(z, QByteArray(), Z_FINISH);
    deflateEnd(&z);
    mFinalBlock = end.left(end.size() - (coding == Coding::Gzip ? 8 : 4));
    const Bytef* prefixBytes = reinterpret_cast<const Bytef*>(prefix.constData());
    const Bytef* zeroBytes = reinterpret_cast<const Bytef*>(zeros.constData());
    if (coding == Coding::Gzip) {
        mPrefixCheck = quint32(crc32(crc32(0, nullptr, 0), prefixBytes, uInt(prefix.size())));
        mUnitCheck = quint32(crc32(crc32(0, nullptr, 0), zeroBytes, uInt(zeros.size())));
    } else {
        mPrefixCheck = quint32(adler32(adler32(0, nullptr, 0), prefixBytes, uInt(prefix.size())));
        mUnitCheck = quint32(adler32(adler32(0, nullptr, 0), zeroBytes, uInt(zeros.size())));
    }
}

QByteArray CompressionBomb::tail(qint64 units) const
{
    uLong check = mPrefixCheck;
    for (qint64 i = 0; i < units; ++i) {
        check = mCoding == Coding::Gzip ? crc32_combine(check, mUnitCheck, kUnitBytes)
                                        : adler32_combine(check, mUnitCheck, kUnitBytes);
    }
    QByteArray out = mFinalBlock;
    if (mCoding == Coding::Gzip) {
        appendLittleEndian(out, quint32(check));
        appendLittleEndian(out, quint32(decodedBytes(units) & 0xffffffffu));
    } else {
        appendBigEndian(out, quint32(check));
    }
    return out;
}

QByteArray CompressionBomb::whole(qint64 units) const
{
    QByteArray out = mHead;
    for (qint64 i = 0; i < units; ++i) {
        out += mUnit;
    }
    return out + tail(units);
}

QByteArray CompressionBomb::encodingName(Coding coding)
{
    return coding == Coding::Gzip ? QByteArrayLiteral("gzip") : QByteArrayLiteral("deflate");
}

} // namespace velmo::test
