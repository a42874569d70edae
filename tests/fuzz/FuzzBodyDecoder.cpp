// Fuzz target: an answer's body as a service sends it, in an encoding the first byte picks
// (none, gzip, deflate) and pieces the second byte sizes. The decoder never keeps more than its
// bound, never reads on after it refused, and the same bytes in other pieces decode the same.
#include "FuzzSupport.h"

#include "network/JuxBodyDecoder.h"

namespace {

constexpr qint64 kBound = 256 * 1024;

struct Outcome
{
    JuxBodyDecoder::Status status;
    QByteArray body;
};

Outcome decode(const QByteArray& encoding, const QByteArray& body, int piece)
{
    JuxBodyDecoder decoder(encoding, kBound);
    for (int at = 0; at < body.size(); at += piece) {
        const JuxBodyDecoder::Status before = decoder.status();
        const qint64 kept = decoder.body().size();
        decoder.feed(body.mid(at, piece));
        VELMO_FUZZ_CHECK(decoder.body().size() <= kBound);
        if (before != JuxBodyDecoder::Status::Reading) {
            VELMO_FUZZ_CHECK(decoder.status() == before && decoder.body().size() == kept);
        }
    }
    const JuxBodyDecoder::Status status = decoder.finish();
    return {status, decoder.takeBody()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    static const char* const kEncodings[] = {"", "gzip", "deflate", "identity, gzip"};
    const QByteArray encoding = kEncodings[data[0] % 4];
    const int piece = 1 + data[1];
    const QByteArray body = velmo_fuzz::inputBytes(data + 2, size - 2);
    const Outcome inPieces = decode(encoding, body, piece);
    const Outcome whole = decode(encoding, body, qMax(1, body.size()));
    VELMO_FUZZ_CHECK(inPieces.status == whole.status);
    VELMO_FUZZ_CHECK(inPieces.body == whole.body);
    if (encoding.isEmpty()) {
        VELMO_FUZZ_CHECK(whole.body == body.left(int(kBound)));
    }
    return 0;
}
