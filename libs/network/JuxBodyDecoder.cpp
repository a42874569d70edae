#include "network/JuxBodyDecoder.h"

#include <QList>

#include <zlib.h>

#include <utility>

namespace {

// What each inflate step may write before it is cut to the bound.
constexpr uInt kStepBytes = 64 * 1024;

bool isGzipMember(const char* data, qint64 size)
{
    return size >= 2 && static_cast<unsigned char>(data[0]) == 0x1f &&
           static_cast<unsigned char>(data[1]) == 0x8b;
}

// "deflate" is a zlib stream by the standard; some servers send the bare deflate data instead.
bool isZlibHeader(const QByteArray& bytes)
{
    const unsigned first = static_cast<unsigned char>(bytes.at(0));
    const unsigned second = static_cast<unsigned char>(bytes.at(1));
    return (first & 0x0f) == 8 && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
}

} // namespace

struct JuxBodyDecoder::Stream
{
    z_stream z{};
    bool open = false;
    ~Stream()
    {
        if (open) {
            inflateEnd(&z);
        }
    }
};

qint64 JuxBodyDecoder::encodedBound(qint64 maxBytes)
{
    return maxBytes + maxBytes / 8 + 64 * 1024;
}

QByteArray JuxBodyDecoder::acceptedEncodings()
{
    return QByteArrayLiteral("gzip, deflate");
}

JuxBodyDecoder::Coding JuxBodyDecoder::codingOf(const QByteArray& header)
{
    QList<QByteArray> codings;
    for (const QByteArray& part : header.split(',')) {
        const QByteArray coding = part.trimmed().toLower();
        if (!coding.isEmpty() && coding != "identity") {
            codings << coding;
        }
    }
    if (codings.isEmpty()) {
        return Coding::Identity;
    }
    if (codings.size() > 1) {
        return Coding::Unknown;
    }
    if (codings.first() == "gzip" || codings.first() == "x-gzip") {
        return Coding::Gzip;
    }
    return codings.first() == "deflate" ? Coding::Deflate : Coding::Unknown;
}

JuxBodyDecoder::JuxBodyDecoder(const QByteArray& contentEncoding, qint64 maxBytes)
    : mCoding(codingOf(contentEncoding)), mMaxBytes(qMax<qint64>(0, maxBytes))
{
    if (mCoding == Coding::Unknown) {
        mStatus = Status::Unsupported;
    }
}

JuxBodyDecoder::~JuxBodyDecoder() = default;

QByteArray JuxBodyDecoder::takeBody()
{
    QByteArray body;
    body.swap(mBody);
    return body;
}

bool JuxBodyDecoder::keep(const char* data, qint64 size)
{
    const qint64 room = mMaxBytes - mBody.size();
    if (size > room) {
        mBody.append(data, int(qMax<qint64>(0, room)));
        mStatus = Status::TooLarge;
        return false;
    }
    mBody.append(data, int(size));
    return true;
}

JuxBodyDecoder::Status JuxBodyDecoder::feed(const QByteArray& input)
{
    // Counted even once nothing more is read: the encoded body keeps its bound.
    mEncodedBytes += input.size();
    if (mStatus != Status::Reading || input.isEmpty()) {
        return mStatus;
    }
    if (mCoding == Coding::Identity) {
        keep(input.constData(), input.size());
        return mStatus;
    }
    if (mEncodedBytes > encodedBound(mMaxBytes)) {
        mStatus = Status::TooLarge;
        return mStatus;
    }
    if (mStreamEnded) {
        return mStatus; // bytes after the end of the stream are not part of the body
    }
    if (!mStream || mBetweenMembers) {
        mHeld += input;
        if (mHeld.size() < 2) {
            return mStatus;
        }
        const QByteArray first = std::exchange(mHeld, QByteArray());
        if (mBetweenMembers) {
            mBetweenMembers = false;
            if (!isGzipMember(first.constData(), first.size())) {
                mStreamEnded = true;
                return mStatus;
            }
            inflateReset(&mStream->z);
        } else if (!startInflate(first)) {
            mStatus = Status::Damaged;
            return mStatus;
        }
        return inflateSome(first.constData(), first.size());
    }
    return inflateSome(input.constData(), input.size());
}

bool JuxBodyDecoder::startInflate(const QByteArray& firstBytes)
{
    mStream = std::make_unique<Stream>();
    int windowBits = 15 + 16; // gzip
    if (mCoding == Coding::Deflate) {
        windowBits = isZlibHeader(firstBytes) ? 15 : -15;
    }
    mStream->open = inflateInit2(&mStream->z, windowBits) == Z_OK;
    return mStream->open;
}

JuxBodyDecoder::Status JuxBodyDecoder::inflateSome(const char* data, qint64 size)
{
    z_stream& z = mStream->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = static_cast<uInt>(size);
    char out[kStepBytes];
    while (mStatus == Status::Reading) {
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = kStepBytes;
        const uInt inputBefore = z.avail_in;
        const int result = inflate(&z, Z_NO_FLUSH);
        const qint64 produced = kStepBytes - z.avail_out;
        if (produced > 0 && !keep(out, produced)) {
            break;
        }
        if (result == Z_STREAM_END) {
            // A gzip body may hold several members, one after the other.
            const char* rest = reinterpret_cast<const char*>(z.next_in);
            if (mCoding == Coding::Gzip && isGzipMember(rest, z.avail_in)) {
                inflateReset(&z);
                continue;
            }
            if (mCoding == Coding::Gzip && z.avail_in < 2) {
                mBetweenMembers = true;
                mHeld = QByteArray(rest, int(z.avail_in));
            } else {
                mStreamEnded = true;
            }
            break;
        }
        if (result == Z_BUF_ERROR || (result == Z_OK && produced == 0 && z.avail_in == inputBefore) ||
            (result == Z_OK && z.avail_in == 0 && z.avail_out != 0)) {
            break; // all input taken: wait for more
        }
        if (result != Z_OK) {
            mStatus = Status::Damaged;
            break;
        }
    }
    z.next_in = nullptr;
    z.avail_in = 0;
    return mStatus;
}

JuxBodyDecoder::Status JuxBodyDecoder::finish()
{
    if (mStatus != Status::Reading || mCoding == Coding::Identity) {
        return mStatus;
    }
    // An empty encoded body is an empty body; a started stream must have reached its end.
    if (mBetweenMembers) {
        return mStatus;
    }
    if ((mStream && !mStreamEnded) || !mHeld.isEmpty()) {
        mStatus = Status::Damaged;
    }
    return mStatus;
}
