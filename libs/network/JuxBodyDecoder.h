#pragma once

#include "network/JuxNetworkGlobal.h"

#include <QByteArray>

#include <memory>

// An answer's body decoded from its Content-Encoding as it arrives, never past a bound: each
// piece is inflated into a small buffer and only what fits the bound is kept, so a compressed
// answer a thousand times its size costs no more memory than a plain one. Qt's own decoding
// inflates a whole read at once and is off whenever the request names its encodings itself.
class JUXNETWORK_EXPORT JuxBodyDecoder
{
public:
    enum class Status
    {
        Reading,
        TooLarge,    // the decoded body, or the encoded one, passed its bound
        Damaged,     // the compressed stream is broken or ended short
        Unsupported, // an encoding this decoder was never asked for
    };

    // What a request asks for: every encoding this class decodes.
    static QByteArray acceptedEncodings();
    // Compression never makes data much larger (a stored block adds 5 bytes in 64 KB): an encoded
    // body past this is refused whatever it decodes to, so empty blocks cannot stream forever.
    static qint64 encodedBound(qint64 maxBytes);

    // `contentEncoding` is the answer's header ("gzip", "deflate", "identity" or none).
    JuxBodyDecoder(const QByteArray& contentEncoding, qint64 maxBytes);
    ~JuxBodyDecoder();
    JuxBodyDecoder(const JuxBodyDecoder&) = delete;
    JuxBodyDecoder& operator=(const JuxBodyDecoder&) = delete;

    // Decodes the next bytes of the body; after a status other than Reading nothing more is read
    // (only counted).
    Status feed(const QByteArray& input);
    // The body has ended: Damaged when a compressed stream stopped before its end.
    Status finish();

    Status status() const { return mStatus; }
    bool isEncoded() const { return mCoding != Coding::Identity; }
    qint64 encodedBytes() const { return mEncodedBytes; }
    // The decoded bytes kept, at most the bound.
    const QByteArray& body() const { return mBody; }
    QByteArray takeBody();

private:
    enum class Coding
    {
        Identity,
        Gzip,
        Deflate,
        Unknown,
    };
    struct Stream;

    static Coding codingOf(const QByteArray& header);
    bool startInflate(const QByteArray& firstBytes);
    Status inflateSome(const char* data, qint64 size);
    bool keep(const char* data, qint64 size);

    Coding mCoding = Coding::Identity;
    qint64 mMaxBytes = 0;
    qint64 mEncodedBytes = 0;
    Status mStatus = Status::Reading;
    QByteArray mBody;
    // The first bytes of a body or of a gzip member, until its form can be told.
    QByteArray mHeld;
    std::unique_ptr<Stream> mStream;
    bool mStreamEnded = false;
    // A gzip member has ended; another may follow (its first bytes wait in mHeld).
    bool mBetweenMembers = false;
};
