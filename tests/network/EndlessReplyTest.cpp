// Answers that never end, met by every way JuxNetwork makes a request: one that comes as fast as
// loopback goes, plain or compressed a thousandfold, is dropped within a window of its bound, its
// connection closed and nothing more read, and the process's memory stays where it was; one that
// trickles a byte a second ends at its time limit, which the trickle does not stretch, on every
// attempt the request makes.
#include "NetworkTestSupport.h"
#include "ReplyOutcome.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "support/LoopbackHttpServer.h"
#include "support/PeakMemory.h"

#include <QHttpMultiPart>

#include <functional>
#include <gtest/gtest.h>

using velmo::test::CompressionBomb;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;
using velmo::test::PeakMemory;

namespace {

constexpr qint64 kBound = 4 * 1024 * 1024;
constexpr qint64 kMemorySlackKb = 200 * 1024;
// A compressed answer decodes into the body and no further: its bound and a few buffers.
constexpr qint64 kDecodedSlackKb = 2 * kBound / 1024 + 16 * 1024;

struct Answer
{
    const char* name;
    std::function<HttpResponse()> make;
    qint64 memorySlackKb;
};

// Compressed ones decode to 16 times the bound, more than the memory allowed: a client that
// inflates what it was sent whole, or a read at once, fails within it.
const Answer kAnswers[] = {
    {"plain", [] { return HttpResponse::endless(); }, kMemorySlackKb},
    {"gzip", [] { return HttpResponse::bomb(CompressionBomb::Coding::Gzip, 16 * kBound); }, kDecodedSlackKb},
    {"deflate", [] { return HttpResponse::bomb(CompressionBomb::Coding::Deflate, 16 * kBound); },
     kDecodedSlackKb},
};
constexpr int kTrickleTimeoutMs = 1500;

enum class Kind
{
    Get,
    Post,
    PostRetrying,
    PostMultipart,
    PostWithToken,
    GetFromEndpoint,
    GetRedirected,
};

struct Case
{
    const char* name;
    Kind kind;
    int attempts; // against an answer that never completes
};

const Case kCases[] = {
    {"GET", Kind::Get, 1},
    {"POST", Kind::Post, 1},
    {"POST retrying transient errors", Kind::PostRetrying, 1 + JuxNetworkReply::kMaxRetries},
    {"multipart POST", Kind::PostMultipart, 1},
    {"POST with a bearer token", Kind::PostWithToken, 1},
    {"GET of an endpoint with its bound", Kind::GetFromEndpoint, 1},
    {"GET that follows a redirect", Kind::GetRedirected, 1},
};

class EndlessReply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        client->registerVariableCallback(QStringLiteral("ENDLESS_ROOT"),
                                         [this](const QString&) { return server.url(""); });
        client->registerFetchJWTInterface([](QObject* parent) -> JuxNetworkInterfaceFetchJWT* {
            return new ScriptedJwtProvider(ScriptedJwtProvider::Mode::AnswerLater, QStringLiteral("tok"),
                                           parent);
        });
    }

    void TearDown() override { client->registerFetchJWTInterface({}); }

    JuxNetworkReply* start(const Case& c, const QString& path, int timeoutMs)
    {
        const QString url = server.url(path);
        if (c.kind == Kind::Get || c.kind == Kind::GetFromEndpoint || c.kind == Kind::GetRedirected) {
            JuxNetwork::GetParams params;
            params.api = url;
            params.maxBodyBytes = kBound;
            params.timeoutMs = timeoutMs;
            if (c.kind == Kind::GetFromEndpoint) {
                params.api = endpoint(path, false);
                params.maxBodyBytes = 0;
            }
            if (c.kind == Kind::GetRedirected) {
                const QByteArray from = path.toUtf8() + "/from";
                const QByteArray to = path.toUtf8();
                server.on(from, [to](const HttpRequest&) {
                    return HttpResponse::raw(302, "").header("Location", to);
                });
                params.api = server.url(QString::fromUtf8(from));
                params.followRedirects = true;
            }
            return client->get(params, nullptr);
        }
        JuxNetwork::PostParams params;
        params.api = c.kind == Kind::PostWithToken ? endpoint(path, true) : url;
        params.body = "{\"text\":\"endless\"}";
        params.maxBodyBytes = kBound;
        params.timeoutMs = timeoutMs;
        params.retryTransientErrors = c.kind == Kind::PostRetrying;
        if (c.kind == Kind::PostMultipart) {
            params.multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"file\""));
            part.setBody("picture");
            params.multiPart->append(part);
        }
        return client->post(params, nullptr);
    }

    QString endpoint(const QString& path, bool needJwt)
    {
        static int serial = 0;
        const QString name = QStringLiteral("endless-%1").arg(++serial);
        JuxNetwork::EndpointInfo info;
        info.url = QStringLiteral("{ENDLESS_ROOT}") + path;
        info.needJwtAuth = needJwt;
        info.maxReplyBytes = kBound;
        client->registerEndpoint(name, info);
        return name;
    }

    JuxNetwork* client = JuxNetwork::instance();
    LoopbackHttpServer server;
};

} // namespace

TEST_F(EndlessReply, AnAnswerAsFastAsLoopbackGoesIsDroppedAtItsBoundAndItsConnectionClosed)
{
    // Each kind several times: where the answer was cut used to vary from run to run.
    constexpr int kRuns = 4;
    for (const Answer& answer : kAnswers) {
        for (const Case& c : kCases) {
            for (int run = 0; run < kRuns; ++run) {
                SCOPED_TRACE(std::string(answer.name) + " " + c.name + " run " + std::to_string(run));
                const QString path = QStringLiteral("/endless/%1/%2/%3")
                                         .arg(QLatin1String(answer.name))
                                         .arg(int(c.kind))
                                         .arg(run);
                server.on(path.toUtf8(), [&answer](const HttpRequest&) { return answer.make(); });
                ASSERT_TRUE(PeakMemory::resetPeak());
                const qint64 residentBefore = PeakMemory::residentKb();
                ReplyOutcome outcome(start(c, path, 30000));
                ASSERT_TRUE(outcome.wait(60000));
                EXPECT_EQ(outcome.errorCount, 1);
                EXPECT_EQ(outcome.error, JuxNetworkReply::tooLargeText(kBound));
                // The connection is let go, and what came before that was no more than a window.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        const auto streams = server.streams(path.toUtf8());
                        return !streams.isEmpty() && streams.last().peerClosed;
                    },
                    15000));
                const auto streams = server.streams(path.toUtf8());
                ASSERT_EQ(streams.size(), 1);
                EXPECT_LE(streams.first().bytesSent, kBound + LoopbackHttpServer::kStreamReadSlack);
                EXPECT_LT(PeakMemory::peakKb() - residentBefore, answer.memorySlackKb);
            }
        }
    }
}

TEST_F(EndlessReply, AnAnswerThatTricklesEndsAtTheTimeLimitOfEveryAttempt)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/trickle/%1").arg(int(c.kind));
        server.on(path.toUtf8(), [](const HttpRequest&) { return HttpResponse::trickle(100); });
        ReplyOutcome outcome(start(c, path, kTrickleTimeoutMs));
        ASSERT_TRUE(outcome.wait(60000));
        EXPECT_EQ(outcome.errorCount, 1);
        EXPECT_EQ(outcome.error, QStringLiteral("Request timeout"));
        EXPECT_EQ(outcome.networkError, QNetworkReply::TimeoutError);
        // Every attempt ran to its time limit (give or take the timers' coarseness), which the
        // bytes that kept coming did not stretch, and let its connection go.
        ASSERT_TRUE(server.waitForStreamsClosed(15000));
        const auto streams = server.streams(path.toUtf8());
        EXPECT_EQ(streams.size(), c.attempts);
        for (const auto& s : streams) {
            EXPECT_GT(s.bytesSent, 0);
            EXPECT_TRUE(s.peerClosed);
            EXPECT_GE(s.closedAtMs - s.startedAtMs, kTrickleTimeoutMs / 2);
        }
    }
}
