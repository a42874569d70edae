// An answer's body decoded from its encoding as it arrives: what each encoding decodes to, fed
// whole or in pieces of any size, where it stops at its bound, and which bodies it refuses; then
// the same answers through a request of the client, decoded for its caller.
#include "NetworkTestSupport.h"
#include "ReplyOutcome.h"
#include "network/JuxBodyDecoder.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "support/CompressionBomb.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <zlib.h>

using velmo::test::CompressionBomb;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;
using Status = JuxBodyDecoder::Status;

namespace {

enum class Form
{
    Gzip,
    Zlib,
    RawDeflate,
};

QByteArray compressed(const QByteArray& data, Form form)
{
    const int windowBits = form == Form::Gzip ? 15 + 16 : form == Form::Zlib ? 15 : -15;
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray text(int bytes)
{
    QByteArray out;
    for (int i = 0; out.size() < bytes; ++i) {
        out += "{\"line\":" + QByteArray::number(i) + ",\"text\":\"velmo\"}\n";
    }
    return out.left(bytes);
}

struct Fed
{
    Status status;
    QByteArray body;
};

// Fed in pieces of `piece` bytes, then finished.
Fed feedAll(const QByteArray& encoding, qint64 bound, const QByteArray& input, int piece)
{
    JuxBodyDecoder decoder(encoding, bound);
    for (int at = 0; at < input.size() && decoder.status() == Status::Reading; at += piece) {
        decoder.feed(input.mid(at, piece));
    }
    return {decoder.finish(), decoder.takeBody()};
}

const int kPieces[] = {1, 2, 7, 4096, 1 << 30};

} // namespace

TEST(BodyDecoder, EachEncodingDecodesToTheBodyInPiecesOfAnySize)
{
    const QByteArray body = text(300 * 1024);
    const QByteArray gzipTwice =
        compressed(body.left(1000), Form::Gzip) + compressed(body.mid(1000), Form::Gzip);
    const struct
    {
        const char* what;
        QByteArray encoding;
        QByteArray input;
    } cases[] = {
        {"no encoding", "", body},
        {"identity", "identity", body},
        {"gzip", "gzip", compressed(body, Form::Gzip)},
        {"x-gzip, upper case, spaced", " X-GZIP ", compressed(body, Form::Gzip)},
        {"gzip after identity", "identity, gzip", compressed(body, Form::Gzip)},
        {"gzip of two members", "gzip", gzipTwice},
        {"deflate as zlib", "deflate", compressed(body, Form::Zlib)},
        {"deflate as bare data", "deflate", compressed(body, Form::RawDeflate)},
    };
    for (const auto& c : cases) {
        for (const int piece : kPieces) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            const Fed fed = feedAll(c.encoding, body.size(), c.input, piece);
            EXPECT_EQ(fed.status, Status::Reading);
            EXPECT_EQ(fed.body, body);
        }
    }
}

TEST(BodyDecoder, NothingIsKeptPastTheBound)
{
    constexpr qint64 kBound = 64 * 1024;
    const QByteArray body = text(int(kBound) + 1);
    const QByteArray prefix = "{\"a\":\"";
    const CompressionBomb gzip(CompressionBomb::Coding::Gzip, prefix);
    const CompressionBomb deflate(CompressionBomb::Coding::Deflate, prefix);
    const QByteArray zeros = prefix + QByteArray(int(kBound), '0');
    const struct
    {
        const char* what;
        QByteArray encoding;
        QByteArray input;
        QByteArray decodes; // what it decodes to, as far as the bound
        Status status;
    } cases[] = {
        {"plain, a byte over", "", body, body, Status::TooLarge},
        {"plain, at the bound", "", body.left(int(kBound)), body, Status::Reading},
        {"gzip, a byte over", "gzip", compressed(body, Form::Gzip), body, Status::TooLarge},
        {"gzip, at the bound", "gzip", compressed(body.left(int(kBound)), Form::Gzip), body, Status::Reading},
        {"gzip a thousandfold", "gzip", gzip.whole(64), zeros, Status::TooLarge},
        {"deflate a thousandfold", "deflate", deflate.whole(64), zeros, Status::TooLarge},
    };
    for (const auto& c : cases) {
        for (const int piece : kPieces) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            const Fed fed = feedAll(c.encoding, kBound, c.input, piece);
            EXPECT_EQ(fed.status, c.status);
            // What fits is kept, nothing more.
            EXPECT_EQ(fed.body, c.decodes.left(int(kBound)));
        }
    }
}

// The bombs of the loopback server decode to what they say, checksum and all.
TEST(BodyDecoder, TheServersCompressedAnswersAreWholeStreams)
{
    for (const auto coding : {CompressionBomb::Coding::Gzip, CompressionBomb::Coding::Deflate}) {
        SCOPED_TRACE(CompressionBomb::encodingName(coding).toStdString());
        const CompressionBomb bomb(coding, "{\"translatedText\":\"");
        const QByteArray whole = bomb.whole(3);
        EXPECT_LT(whole.size(), 8 * 1024) << "a kilobyte or so a mebibyte";
        const Fed fed = feedAll(CompressionBomb::encodingName(coding), bomb.decodedBytes(3), whole, 1000);
        EXPECT_EQ(fed.status, Status::Reading);
        EXPECT_EQ(fed.body, "{\"translatedText\":\"" + QByteArray(int(3 * CompressionBomb::kUnitBytes), '0'));
    }
}

TEST(BodyDecoder, BrokenStreamsAndUnknownEncodingsAreRefused)
{
    const QByteArray body = text(100 * 1024);
    const QByteArray gzip = compressed(body, Form::Gzip);
    QByteArray flipped = gzip;
    flipped[gzip.size() / 2] = char(~flipped.at(gzip.size() / 2));
    QByteArray badCheck = gzip;
    badCheck[gzip.size() - 6] = char(~badCheck.at(gzip.size() - 6));
    // Deflate blocks that hold nothing, without end: the encoded body has its bound too.
    QByteArray emptyBlocks;
    for (int i = 0; i < 200000; ++i) {
        emptyBlocks += QByteArray("\x00\x00\x00\xff\xff", 5);
    }
    const struct
    {
        const char* what;
        QByteArray encoding;
        QByteArray input;
        Status status;
    } cases[] = {
        {"gzip cut short", "gzip", gzip.left(gzip.size() / 2), Status::Damaged},
        {"gzip with a flipped byte", "gzip", flipped, Status::Damaged},
        {"gzip with a wrong checksum", "gzip", badCheck, Status::Damaged},
        {"plain bytes said to be gzip", "gzip", body, Status::Damaged},
        {"one byte of gzip", "gzip", gzip.left(1), Status::Damaged},
        {"deflate of empty blocks without end", "deflate", emptyBlocks, Status::TooLarge},
        {"br", "br", body, Status::Unsupported},
        {"two encodings", "gzip, deflate", gzip, Status::Unsupported},
    };
    for (const auto& c : cases) {
        for (const int piece : kPieces) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            const Fed fed = feedAll(c.encoding, body.size(), c.input, piece);
            EXPECT_EQ(fed.status, c.status);
            EXPECT_LE(fed.body.size(), body.size());
        }
    }
    // An empty body is an empty body, whatever it says it is.
    for (const char* encoding : {"", "gzip", "deflate"}) {
        JuxBodyDecoder decoder(encoding, 10);
        EXPECT_EQ(decoder.finish(), Status::Reading) << encoding;
        EXPECT_TRUE(decoder.body().isEmpty());
    }
}

// Through the client: it names the encodings it takes, hands its caller the decoded body, and
// fails a body it cannot decode with its own text.
TEST(BodyDecoder, TheClientAsksForCompressionAndAnswersWithTheDecodedBody)
{
    LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    const QByteArray body = "{\"translatedText\":\"" + text(200 * 1024).toBase64() + "\"}";
    const QByteArray gzip = compressed(body, Form::Gzip);
    const struct
    {
        const char* what;
        QByteArray encoding;
        QByteArray sent;
        bool decoded;
        int status = 200;
    } cases[] = {
        {"plain", "", body, true},
        {"gzip", "gzip", gzip, true},
        {"deflate", "deflate", compressed(body, Form::Zlib), true},
        {"gzip cut short", "gzip", gzip.left(gzip.size() - 10), false},
        {"an encoding never asked for", "br", body, false},
        // A failed request says why it failed, whatever its body is.
        {"a refusal in an encoding never asked for", "br", body, false, 404},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray path = "/decoded/" + QByteArray::number(++serial);
        server.on(path, [&c](const HttpRequest&) {
            HttpResponse response = HttpResponse::raw(c.status, c.sent, "application/json");
            if (!c.encoding.isEmpty()) {
                response.header("Content-Encoding", c.encoding);
            }
            return response;
        });
        JuxNetwork::GetParams params;
        params.api = server.url(QString::fromLatin1(path));
        ReplyOutcome outcome(JuxNetwork::instance()->get(params, nullptr));
        ASSERT_TRUE(outcome.wait(30000));
        ASSERT_EQ(server.requests(path).size(), 1);
        EXPECT_EQ(server.requests(path).first().header("Accept-Encoding"),
                  JuxBodyDecoder::acceptedEncodings());
        if (c.decoded) {
            EXPECT_EQ(outcome.finishedCount, 1) << outcome.error.toStdString();
            EXPECT_EQ(outcome.body, body);
        } else {
            EXPECT_EQ(outcome.errorCount, 1);
            EXPECT_EQ(outcome.error == JuxNetworkReply::unreadableText(), c.status == 200)
                << outcome.error.toStdString();
            EXPECT_EQ(outcome.networkError == QNetworkReply::ContentNotFoundError, c.status == 404);
        }
    }
}
