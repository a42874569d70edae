#include "NetworkTestSupport.h"
#include "ReplyOutcome.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "network/JuxRequestHeaders.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "utils/JuxMetaDataClass.h"

#include <QApplication>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSysInfo>
#include <QVersionNumber>
#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LogCapture;
using velmo::test::LoopbackHttpServer;

namespace {

class NetworkRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isListening());
        client->registerVariableCallback(QStringLiteral("LB_ROOT"),
                                         [this](const QString&) { return server.url(""); });
        server.setFallback([](const HttpRequest&) { return HttpResponse::json({{"ok", true}}); });
        ASSERT_TRUE(client->setSignatureKey(plainXxh64KeyText()));
    }

    void TearDown() override
    {
        client->setSignatureKey(
            JuxRequestHeaders::signatureKeyToText(JuxRequestHeaders::defaultSignatureKey()));
        client->registerFetchJWTInterface({});
        qApp->setProperty("AppLanguage", QVariant());
        qApp->setProperty("AppDistRegion", QVariant());
    }

    // A fresh endpoint on the loopback server.
    QString endpoint(const QString& path, bool needJwt = false,
                     std::function<QString(QString&)> transform = {},
                     std::function<QString(QString&)> preset = {})
    {
        const QString name = uniqueName("ep");
        JuxNetwork::EndpointInfo info;
        info.url = QStringLiteral("{LB_ROOT}") + path;
        info.needJwtAuth = needJwt;
        info.errorTextTransform = std::move(transform);
        info.presetJwtProvider = std::move(preset);
        client->registerEndpoint(name, info);
        return name;
    }

    JuxNetworkReply* get(const QString& api, QUrlQuery query = {})
    {
        JuxNetwork::GetParams params;
        params.api = api;
        params.query = std::move(query);
        return client->get(params, nullptr);
    }

    JuxNetworkReply* post(const QString& api, const QByteArray& body, bool retry = false)
    {
        JuxNetwork::PostParams params;
        params.api = api;
        params.body = body;
        params.retryTransientErrors = retry;
        return client->post(params, nullptr);
    }

    JuxNetwork* client = JuxNetwork::instance();
    LoopbackHttpServer server;
};

} // namespace

// ---- headers ------------------------------------------------------------------------------

TEST_F(NetworkRequest, UserAgentAndSignatureAreExact)
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));
    qApp->setProperty("AppLanguage", QStringLiteral("de-de"));
    // The region metadata publishes the region the services should see.
    JuxMetaDataClass region([] { return QLocale::China; });
    ASSERT_EQ(region.region(), JuxMetaDataClass::MainlandChina);
    const QByteArray body = "{\"text\":\"hello\"}";
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("lang"), QStringLiteral("en"));
    query.addQueryItem(QStringLiteral("q"), QStringLiteral("a b"));
    JuxNetwork::PostParams params;
    params.api = endpoint(QStringLiteral("/v1/translate"));
    params.body = body;
    params.query = query;
    ReplyOutcome outcome(client->post(params, nullptr));
    ASSERT_TRUE(outcome.wait());
    ASSERT_EQ(server.requestCount(), 1);
    const HttpRequest request = server.requests().first();

    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    const QString expectedAgent = QStringLiteral("Velmo;2.5.1;de-de;Linux %1.%2.%3;%4;cn;de-de")
                                      .arg(kernel.majorVersion())
                                      .arg(kernel.minorVersion())
                                      .arg(kernel.microVersion())
                                      .arg(QSysInfo::currentCpuArchitecture());
    EXPECT_EQ(request.header("User-Agent"), expectedAgent.toUtf8());
    EXPECT_EQ(request.header("x-hash"),
              QByteArray::number(xxhsumOf("/v1/translate?lang=en&q=a b" + body), 16));
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json"));
}

TEST_F(NetworkRequest, UserAgentFallbacks)
{
    qApp->setProperty("AppLanguage", QString());
    const QString agent = JuxRequestHeaders::userAgentText();
    const QStringList fields = agent.split(QLatin1Char(';'));
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[2], QStringLiteral("en-us"));
    EXPECT_EQ(fields[6], QStringLiteral("en-us"));
    EXPECT_TRUE(agent.contains(QStringLiteral(";;en-us"))); // no region: an empty fifth field
    // Nothing is cached: a change shows at once.
    qApp->setProperty("AppLanguage", QStringLiteral("ja-jp"));
    EXPECT_TRUE(JuxRequestHeaders::userAgentText().endsWith(QStringLiteral(";ja-jp")));
}

TEST_F(NetworkRequest, CallerHeadersAgentAndContentType)
{
    JuxNetwork::PostParams params;
    params.api = server.url("/plain");
    params.body = "a=1";
    params.headers.insert(QStringLiteral("user-agent"), QStringLiteral("custom-agent"));
    params.headers.insert(QStringLiteral("x-hash"), QStringLiteral("forged"));
    params.headers.insert(QStringLiteral("Content-Type"),
                          QStringLiteral("application/x-www-form-urlencoded"));
    params.headers.insert(QStringLiteral("X-Trace"), QStringLiteral("t1"));
    ReplyOutcome outcome(client->post(params, nullptr));
    ASSERT_TRUE(outcome.wait());
    const HttpRequest request = server.requests().value(0);
    EXPECT_EQ(request.header("User-Agent"), QByteArray("custom-agent"));
    EXPECT_EQ(request.header("x-hash"), QByteArray::number(xxhsumOf("/plain" + QByteArray("a=1")), 16));
    EXPECT_EQ(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(request.header("X-Trace"), QByteArray("t1"));
}

// ---- endpoints and URL variables -----------------------------------------------------------

struct TemplateCase
{
    const char* label;
    QString path;        // after {LB_ROOT}
    QByteArray expected; // decoded path the server sees
    int callbackCalls;   // of the counting variable V
};

TEST_F(NetworkRequest, UrlVariablesAreResolvedPerMatch)
{
    int calls = 0;
    client->registerVariableCallback(QStringLiteral("V"), [&calls](const QString& name) {
        ++calls;
        return QStringLiteral("v%1-%2").arg(calls).arg(name);
    });
    client->registerVariableCallback(QStringLiteral("BRACED"),
                                     [](const QString&) { return QStringLiteral("{V}"); });
    client->registerVariableCallback(QStringLiteral("a{b"),
                                     [](const QString&) { return QStringLiteral("odd"); });
    const TemplateCase cases[] = {
        {"once", QStringLiteral("/x/{V}"), "/x/v1-V", 1},
        // Both occurrences take the first value; the callback still runs per match.
        {"twice", QStringLiteral("/{V}/{V}"), "/v1-V/v1-V", 2},
        {"empty braces are no variable", QStringLiteral("/e{}"), "/e{}", 0},
        {"nested brace belongs to the name", QStringLiteral("/{a{b}"), "/odd", 0},
        {"a value is not searched again", QStringLiteral("/{BRACED}"), "/{V}", 0},
        {"unless the template holds it later", QStringLiteral("/{BRACED}/{V}"), "/v1-V/v1-V", 1},
    };
    for (const auto& c : cases) {
        calls = 0;
        server.clearRequests();
        ReplyOutcome outcome(get(endpoint(c.path)));
        ASSERT_TRUE(outcome.wait()) << c.label;
        EXPECT_EQ(QUrl::fromPercentEncoding(server.requests().value(0).path()).toUtf8(), c.expected)
            << c.label;
        EXPECT_EQ(calls, c.callbackCalls) << c.label;
    }
}

TEST_F(NetworkRequest, LiteralUrlsResolveVariablesToo)
{
    ReplyOutcome outcome(get(QStringLiteral("{LB_ROOT}/nope")));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.error, QStringLiteral("Endpoint not found: {LB_ROOT}/nope"));

    client->registerVariableCallback(QStringLiteral("PORT"),
                                     [this](const QString&) { return QString::number(server.port()); });
    ReplyOutcome literal(get(QStringLiteral("http://127.0.0.1:{PORT}/lit")));
    ASSERT_TRUE(literal.wait());
    EXPECT_EQ(literal.finishedCount, 1);
    EXPECT_EQ(server.requests().value(0).path(), QByteArray("/lit"));
}

TEST_F(NetworkRequest, RegistrationRules)
{
    LogCapture log;
    const QString name = uniqueName("reg");
    JuxNetwork::EndpointInfo first;
    first.url = QStringLiteral("{LB_ROOT}/first");
    JuxNetwork::EndpointInfo second;
    second.url = QStringLiteral("{LB_ROOT}/second");
    second.needJwtAuth = true;
    client->registerEndpoint(name, first);
    client->registerEndpoint(name, second);
    EXPECT_TRUE(log.contains(
        QStringLiteral("[JuxNetwork::registerEndpoint] Endpoint already registered: \"%1\"").arg(name)));
    EXPECT_TRUE(client->hasEndpoint(name));
    EXPECT_EQ(client->getEndpointInfo(name).url, first.url);
    EXPECT_FALSE(client->getEndpointInfo(name).needJwtAuth);

    const JuxNetwork::EndpointInfo& missing = client->getEndpointInfo(QStringLiteral("no-such-endpoint"));
    EXPECT_TRUE(missing.url.isEmpty());
    EXPECT_FALSE(missing.errorTextTransform);
    EXPECT_TRUE(log.contains(QStringLiteral("Endpoint not found: \"no-such-endpoint\"")));

    client->registerVariableCallback(QStringLiteral("W"),
                                     [](const QString&) { return QStringLiteral("one"); });
    client->registerVariableCallback(QStringLiteral("W"),
                                     [](const QString&) { return QStringLiteral("two"); });
    ReplyOutcome outcome(get(endpoint(QStringLiteral("/{W}"))));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(server.requests().value(0).path(), QByteArray("/two"));
}

// ---- bad input ends in one clear error ------------------------------------------------------

TEST_F(NetworkRequest, UnknownEndpointNameFailsWithASignal)
{
    for (const bool usePost : {false, true}) {
        LogCapture log;
        JuxNetworkReply* reply = usePost ? post(QStringLiteral("missing-endpoint"), "{}")
                                         : get(QStringLiteral("missing-endpoint"));
        ASSERT_NE(reply, nullptr);
        ReplyOutcome outcome(reply);
        ASSERT_TRUE(outcome.wait());
        EXPECT_EQ(outcome.errorCount, 1);
        EXPECT_EQ(outcome.finishedCount, 0);
        EXPECT_EQ(outcome.error, QStringLiteral("Endpoint not found: missing-endpoint"));
        EXPECT_TRUE(log.contains(usePost ? QStringLiteral("POST: Endpoint not found: \"missing-endpoint\"")
                                         : QStringLiteral("GET: Endpoint not found: \"missing-endpoint\"")));
    }
    // A scheme in capitals is no literal URL.
    ReplyOutcome capitals(get(server.url("/x").replace(QStringLiteral("http"), QStringLiteral("HTTP"))));
    ASSERT_TRUE(capitals.wait());
    EXPECT_TRUE(capitals.error.startsWith(QStringLiteral("Endpoint not found: HTTP://")));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(NetworkRequest, MalformedTemplateFailsBeforeSending)
{
    for (const QString& url : {QStringLiteral("{LB_ROOT/v1/ocr"), QStringLiteral("ftp://127.0.0.1/x"),
                               QStringLiteral("/relative/only")}) {
        const QString name = uniqueName("bad");
        JuxNetwork::EndpointInfo info;
        info.url = url;
        client->registerEndpoint(name, info);
        LogCapture log;
        ReplyOutcome outcome(get(name));
        ASSERT_TRUE(outcome.wait()) << url.toStdString();
        EXPECT_EQ(outcome.errorCount, 1);
        EXPECT_EQ(outcome.error, QStringLiteral("Invalid request URL"));
        EXPECT_TRUE(log.contains(QStringLiteral("[JuxNetworkReply::startRequest] Invalid request URL")));
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(NetworkRequest, UnregisteredVariableWarnsTheUserAndStillSends)
{
    QString title;
    QString text;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start();
    LogCapture log;
    ReplyOutcome outcome(get(endpoint(QStringLiteral("/{NOT_REGISTERED}/x"))));
    closer.stop();
    EXPECT_EQ(title, QStringLiteral("Network Error"));
    EXPECT_EQ(
        text,
        QStringLiteral("URL variable '{NOT_REGISTERED}' is not registered. Please check the configuration."));
    EXPECT_TRUE(log.contains(
        QStringLiteral("[JuxNetwork::resolveUrlVariables] Variable callback not found: \"NOT_REGISTERED\"")));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(QUrl::fromPercentEncoding(server.requests().value(0).path()),
              QStringLiteral("/{NOT_REGISTERED}/x"));
}

TEST_F(NetworkRequest, AnswerThatSaysJsonButIsNot)
{
    server.on("/broken",
              [](const HttpRequest&) { return HttpResponse::raw(200, "<html>oops", "application/json"); });
    server.on("/text",
              [](const HttpRequest&) { return HttpResponse::raw(200, "plain words", "text/plain"); });
    LogCapture log;
    ReplyOutcome broken(get(endpoint(QStringLiteral("/broken"), false,
                                     [](QString& t) -> QString { return QStringLiteral("shown: ") + t; })));
    ASSERT_TRUE(broken.wait());
    EXPECT_EQ(broken.errorCount, 1);
    EXPECT_EQ(broken.error, QStringLiteral("shown: Invalid JSON in reply"));
    EXPECT_TRUE(
        log.contains(QStringLiteral("[JuxNetworkReply::onNetworkReplyFinished] Reply is not valid JSON")));

    // A body that does not claim to be JSON is the caller's business.
    ReplyOutcome text(get(server.url("/text")));
    ASSERT_TRUE(text.wait());
    EXPECT_EQ(text.finishedCount, 1);
    EXPECT_EQ(text.body, QByteArray("plain words"));
}

// ---- outcomes --------------------------------------------------------------------------------

struct JsonErrorCase
{
    const char* label;
    QByteArray body;
    int status;
    bool checkJsonError;
    bool expectError;
    QString expectedText;
};

TEST_F(NetworkRequest, JsonErrorMemberDecidesTheOutcome)
{
    const JsonErrorCase cases[] = {
        {"text error", R"({"error":"quota exceeded"})", 200, true, true, QStringLiteral("T(quota exceeded)")},
        {"error is a number", R"({"error":42})", 200, true, true, QStringLiteral("T()")},
        {"check switched off", R"({"error":"quota exceeded"})", 200, false, false, QString()},
        {"no error member", R"({"result":"fine"})", 200, true, false, QString()},
        {"an array is no object", R"(["error"])", 200, true, false, QString()},
        // The JSON text wins over the HTTP error's own text.
        {"json error with HTTP 400", R"({"error":"bad image"})", 400, true, true,
         QStringLiteral("T(bad image)")},
    };
    for (const auto& c : cases) {
        const QByteArray path = "/json-" + QByteArray::number(qHash(QByteArray(c.label)));
        server.on(path, [c](const HttpRequest&) {
            return HttpResponse::raw(c.status, c.body, "application/json");
        });
        JuxNetwork::GetParams params;
        params.api = endpoint(QString::fromLatin1(path), false,
                              [](QString& t) -> QString { return QStringLiteral("T(%1)").arg(t); });
        params.checkJsonError = c.checkJsonError;
        ReplyOutcome outcome(client->get(params, nullptr));
        ASSERT_TRUE(outcome.wait()) << c.label;
        EXPECT_EQ(outcome.outcomes(), 1) << c.label;
        if (c.expectError) {
            EXPECT_EQ(outcome.errorCount, 1) << c.label;
            EXPECT_EQ(outcome.error, c.expectedText) << c.label;
        } else {
            EXPECT_EQ(outcome.finishedCount, 1) << c.label;
            EXPECT_EQ(outcome.body, c.body) << c.label;
        }
    }
}

TEST_F(NetworkRequest, HttpErrorTextGoesThroughTheTransform)
{
    server.on("/gone", [](const HttpRequest&) { return HttpResponse::raw(404, "nothing", "text/plain"); });
    ReplyOutcome outcome(
        get(endpoint(QStringLiteral("/gone"), false, [](QString& t) -> QString { return "T:" + t; })));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.errorCount, 1);
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("T:"))) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("Not Found")));
    EXPECT_EQ(outcome.networkError, QNetworkReply::ContentNotFoundError);
    EXPECT_FALSE(outcome.retryableInSlot);
}

TEST_F(NetworkRequest, TwoTransientFailuresThenSuccessWithBackoff)
{
    server.onSequence("/flaky", {HttpResponse::raw(503, "busy"), HttpResponse::raw(503, "busy"),
                                 HttpResponse::json({{"ok", true}})});
    LogCapture log;
    ReplyOutcome outcome(post(endpoint(QStringLiteral("/flaky")), "{}", true));
    ASSERT_TRUE(outcome.wait(8000));
    EXPECT_EQ(outcome.finishedCount, 1);
    EXPECT_EQ(outcome.errorCount, 0);
    EXPECT_EQ(outcome.body, QByteArray(R"({"ok":true})"));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    // 500 ms, then 1000 ms (coarse timers may fire up to 5 % early).
    EXPECT_GE(requests[1].receivedAtMs - requests[0].receivedAtMs, 475);
    EXPECT_GE(requests[2].receivedAtMs - requests[1].receivedAtMs, 950);
    EXPECT_EQ(log.count(QStringLiteral(
                  "[JuxNetworkReply::scheduleTransientRetry] Scheduling transient error retry")),
              2);
    EXPECT_TRUE(log.contains(QStringLiteral("retry=2 maxRetries=2 delayMs=1000")));
}

TEST_F(NetworkRequest, RetriesRunOutOrDoNotApply)
{
    const HttpResponse busy = HttpResponse::raw(503, "busy");
    const HttpResponse jsonError = HttpResponse::json({{"error", "quota"}});
    struct Case
    {
        const char* label;
        bool usePost;
        bool retry;
        HttpResponse answer;
        int expectedRequests;
        QNetworkReply::NetworkError expectedError;
    } cases[] = {
        {"POST with retries gives up after three attempts", true, true, busy, 3,
         QNetworkReply::ServiceUnavailableError},
        {"POST without retries", true, false, busy, 1, QNetworkReply::ServiceUnavailableError},
        {"GET never retries", false, true, busy, 1, QNetworkReply::ServiceUnavailableError},
        {"a JSON error alone is never retried", true, true, jsonError, 1, QNetworkReply::NoError},
    };
    for (const auto& c : cases) {
        server.clearRequests();
        const QString name = endpoint(QStringLiteral("/down"));
        server.on("/down", [c](const HttpRequest&) { return c.answer; });
        JuxNetworkReply* reply = c.usePost ? post(name, "{}", c.retry) : get(name);
        ReplyOutcome outcome(reply);
        ASSERT_TRUE(outcome.wait(8000)) << c.label;
        EXPECT_EQ(outcome.errorCount, 1) << c.label;
        EXPECT_EQ(outcome.finishedCount, 0) << c.label;
        EXPECT_EQ(outcome.networkError, c.expectedError) << c.label;
        EXPECT_EQ(outcome.retryableInSlot, c.expectedError != QNetworkReply::NoError) << c.label;
        EXPECT_EQ(server.requestCount(), c.expectedRequests) << c.label;
    }
}

TEST_F(NetworkRequest, RedirectsOnlyWhenAsked)
{
    server.on("/old", [this](const HttpRequest&) {
        return HttpResponse::raw(302, "moved", "text/plain")
            .header("Location", server.url("/new").toLatin1());
    });
    server.on("/new", [](const HttpRequest&) { return HttpResponse::json({{"where", "new"}}); });
    for (const bool follow : {false, true}) {
        server.clearRequests();
        JuxNetwork::GetParams params;
        params.api = server.url("/old");
        params.followRedirects = follow;
        ReplyOutcome outcome(client->get(params, nullptr));
        ASSERT_TRUE(outcome.wait()) << follow;
        EXPECT_EQ(outcome.finishedCount, 1) << follow;
        EXPECT_EQ(server.requestCount(), follow ? 2 : 1) << follow;
        EXPECT_EQ(outcome.body, follow ? QByteArray(R"({"where":"new"})") : QByteArray("moved")) << follow;
    }
}

TEST_F(NetworkRequest, DroppedConnectionIsAnErrorNotAnAnswer)
{
    HttpResponse cut = HttpResponse::json({{"result", "long answer"}});
    cut.truncateBodyAt = 5;
    server.on("/cut", [cut](const HttpRequest&) { return cut; });
    ReplyOutcome outcome(get(server.url("/cut")));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.errorCount, 1);
    EXPECT_EQ(outcome.networkError, QNetworkReply::RemoteHostClosedError);
}

TEST_F(NetworkRequest, MultipartBodyIsSentOnceWithoutRetries)
{
    server.on("/upload", [](const HttpRequest&) { return HttpResponse::raw(503, "busy"); });
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"file\""));
    part.setBody("payload-bytes");
    multiPart->append(part);
    QPointer<QHttpMultiPart> guard(multiPart);
    LogCapture log;
    JuxNetwork::PostParams params;
    params.api = endpoint(QStringLiteral("/upload"));
    params.multiPart = multiPart;
    params.retryTransientErrors = true;
    ReplyOutcome outcome(client->post(params, nullptr));
    EXPECT_TRUE(log.contains(QStringLiteral("Transient retries are disabled for multipart requests")));
    ASSERT_TRUE(outcome.wait(4000));
    EXPECT_EQ(outcome.errorCount, 1);
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(server.requests().value(0).body.contains("payload-bytes"));
    EXPECT_TRUE(server.requests().value(0).header("Content-Type").startsWith("multipart/form-data"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 2000));
}

TEST_F(NetworkRequest, TimeoutEndsWithRequestTimeout)
{
    server.on("/slow", [](const HttpRequest&) { return HttpResponse::hang(); });
    JuxNetwork::GetParams params;
    params.api = endpoint(QStringLiteral("/slow"), false,
                          [](QString& t) -> QString { return QStringLiteral("T:") + t; });
    params.timeoutMs = 200;
    ReplyOutcome outcome(client->get(params, nullptr));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.error, QStringLiteral("T:Request timeout"));
    EXPECT_EQ(outcome.networkError, QNetworkReply::TimeoutError);
    // The hanging connection was aborted by the client.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 2000));
}

TEST_F(NetworkRequest, ATimedOutPostIsRetried)
{
    server.onSequence("/slow-then-ok", {HttpResponse::hang(), HttpResponse::json({{"ok", true}})});
    JuxNetwork::PostParams params;
    params.api = endpoint(QStringLiteral("/slow-then-ok"));
    params.timeoutMs = 200;
    params.retryTransientErrors = true;
    ReplyOutcome outcome(client->post(params, nullptr));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.finishedCount, 1);
    EXPECT_EQ(server.requestCount(), 2);
}

// ---- exactly one signal ----------------------------------------------------------------------

TEST_F(NetworkRequest, AbortFromTheSlotEndsQuietly)
{
    LogCapture log;
    JuxNetworkReply* reply = get(server.url("/ok"));
    QPointer<JuxNetworkReply> guard(reply);
    int finished = 0;
    int errors = 0;
    QObject::connect(reply, &JuxNetworkReply::replyFinished, [&, reply] {
        ++finished;
        reply->abortAndDeleteLater();
        reply->abortAndDeleteLater();
    });
    QObject::connect(reply, &JuxNetworkReply::replyError, [&] { ++errors; });
    // Once the reply is gone nothing more of it can come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 5000));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(log.count(QStringLiteral("[JuxNetworkReply::abortAndDeleteLater] Aborting request")), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("[JuxNetworkReply::finishAndDeleteLater] Finishing")));
}

TEST_F(NetworkRequest, DeleteFromTheSlotIsSafe)
{
    server.on("/err", [](const HttpRequest&) { return HttpResponse::json({{"error", "x"}}); });
    for (const char* path : {"/ok", "/err"}) {
        JuxNetworkReply* reply = get(server.url(QString::fromLatin1(path)));
        QPointer<JuxNetworkReply> guard(reply);
        int outcomes = 0;
        auto destroy = [&outcomes, reply] {
            ++outcomes;
            delete static_cast<QObject*>(reply); // a reply is an ordinary QObject to its callers
        };
        QObject::connect(reply, &JuxNetworkReply::replyFinished, destroy);
        QObject::connect(reply, &JuxNetworkReply::replyError, destroy);
        // Once the reply is gone nothing more of it can come.
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, 5000)) << path;
        EXPECT_EQ(outcomes, 1) << path;
    }
}

TEST_F(NetworkRequest, AbortBeforeTheStartSendsNothing)
{
    JuxNetworkReply* reply = get(server.url("/never"));
    ReplyOutcome outcome(reply);
    reply->abortAndDeleteLater();
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.reply.isNull(); }, 2000));
    EXPECT_EQ(outcome.outcomes(), 0);
    // A request made after it has been answered: one sent before would have come first.
    ReplyOutcome later(get(server.url("/later")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.outcomes() > 0; }, 5000));
    EXPECT_EQ(server.requests("/never").size(), 0);
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(NetworkRequest, AbortWhileRunningClosesTheConnection)
{
    server.on("/hang", [](const HttpRequest&) { return HttpResponse::hang(); });
    ReplyOutcome outcome(get(server.url("/hang")));
    ASSERT_TRUE(server.waitForRequests(1));
    outcome.reply->abortAndDeleteLater();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return outcome.reply.isNull() && server.openConnections() == 0; }, 3000));
    EXPECT_EQ(outcome.outcomes(), 0);
}

TEST_F(NetworkRequest, DestroyedParentTakesTheReplyWithoutASignal)
{
    auto* parent = new QObject;
    JuxNetwork::GetParams params;
    params.api = server.url("/p");
    ReplyOutcome outcome(client->get(params, parent));
    delete parent;
    EXPECT_TRUE(outcome.reply.isNull());
    EXPECT_EQ(outcome.outcomes(), 0);
    // A request made after it has been answered: one sent before would have come first.
    ReplyOutcome later(get(server.url("/later")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.outcomes() > 0; }, 5000));
    EXPECT_EQ(server.requests("/p").size(), 0);
    EXPECT_EQ(server.requestCount(), 1);
}

// ---- bearer tokens -----------------------------------------------------------------------------

struct TokenCase
{
    const char* label;
    ScriptedJwtProvider::Mode mode;
    bool expectSuccess;
    QString expectedError;
};

TEST_F(NetworkRequest, TokenProviderOutcomes)
{
    const TokenCase cases[] = {
        {"answer inside fetchJwt", ScriptedJwtProvider::Mode::AnswerAtOnce, true, {}},
        {"answer later", ScriptedJwtProvider::Mode::AnswerLater, true, {}},
        {"answer twice makes one request", ScriptedJwtProvider::Mode::AnswerTwice, true, {}},
        {"the provider's own words are the failure", ScriptedJwtProvider::Mode::Fail, false,
         QStringLiteral("signed out")},
    };
    for (const auto& c : cases) {
        server.clearRequests();
        JwtFactoryScope factory(c.mode, QStringLiteral("tok-123"));
        LogCapture log;
        ReplyOutcome outcome(
            get(endpoint(QStringLiteral("/me"), true, [](QString& t) -> QString { return "T:" + t; })));
        ASSERT_TRUE(outcome.wait()) << c.label;
        EXPECT_EQ(outcome.outcomes(), 1) << c.label;
        EXPECT_EQ(factory.made, 1) << c.label;
        if (c.expectSuccess) {
            EXPECT_EQ(outcome.finishedCount, 1) << c.label;
            ASSERT_EQ(server.requestCount(), 1) << c.label;
            EXPECT_EQ(server.requests().first().header("Authorization"), QByteArray("Bearer tok-123"))
                << c.label;
            EXPECT_TRUE(log.contains(QStringLiteral("JWT fetched"))) << c.label;
            EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("tok-123"))) << c.label;
        } else {
            EXPECT_EQ(outcome.error, c.expectedError) << c.label;
            EXPECT_EQ(server.requestCount(), 0) << c.label;
        }
    }
}

TEST_F(NetworkRequest, NoTokenProviderRegistered)
{
    client->registerFetchJWTInterface({});
    EXPECT_EQ(client->createFetchJWTInterface(nullptr), nullptr);
    ReplyOutcome outcome(
        get(endpoint(QStringLiteral("/me"), true, [](QString& t) -> QString { return "T:" + t; })));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.error, QStringLiteral("Signing in is not available"));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(NetworkRequest, AuthorizationOnlyWhereTheEndpointNeedsIt)
{
    JwtFactoryScope factory(ScriptedJwtProvider::Mode::AnswerAtOnce, QStringLiteral("tok"));
    struct Case
    {
        const char* label;
        QString api;
        bool expectAuthorization;
    } cases[] = {
        {"endpoint that needs a token", endpoint(QStringLiteral("/a"), true), true},
        {"endpoint that does not", endpoint(QStringLiteral("/b"), false), false},
        {"literal URL on the same host", server.url("/a"), false},
    };
    for (const auto& c : cases) {
        server.clearRequests();
        ReplyOutcome outcome(get(c.api));
        ASSERT_TRUE(outcome.wait()) << c.label;
        EXPECT_EQ(server.requests().value(0).hasHeader("Authorization"), c.expectAuthorization) << c.label;
    }
    EXPECT_EQ(factory.made, 1);
}

TEST_F(NetworkRequest, PresetTokenOfPostSkipsTheProvider)
{
    JwtFactoryScope factory(ScriptedJwtProvider::Mode::AnswerAtOnce, QStringLiteral("from-provider"));
    QString seenUrl;
    const QString name = endpoint(QStringLiteral("/preset"), true, {}, [&seenUrl](QString& url) {
        seenUrl = url;
        url += QStringLiteral("?moved=1");
        return QStringLiteral("preset-token");
    });
    ReplyOutcome posted(post(name, "{}"));
    ASSERT_TRUE(posted.wait());
    EXPECT_EQ(seenUrl, server.url("/preset"));
    EXPECT_EQ(server.requests().value(0).header("Authorization"), QByteArray("Bearer preset-token"));
    EXPECT_EQ(server.requests().value(0).query(), QByteArray("moved=1"));
    EXPECT_EQ(factory.made, 0);

    // GET does not ask the preset function.
    server.clearRequests();
    ReplyOutcome fetched(get(name));
    ASSERT_TRUE(fetched.wait());
    EXPECT_EQ(server.requests().value(0).header("Authorization"), QByteArray("Bearer from-provider"));
    EXPECT_EQ(factory.made, 1);

    // An empty preset leaves the token to the provider.
    const QString emptyPreset = endpoint(QStringLiteral("/p2"), true, {}, [](QString&) { return QString(); });
    server.clearRequests();
    ReplyOutcome viaProvider(post(emptyPreset, "{}"));
    ASSERT_TRUE(viaProvider.wait());
    EXPECT_EQ(server.requests().value(0).header("Authorization"), QByteArray("Bearer from-provider"));
}

TEST_F(NetworkRequest, TokenPhaseTimeoutAsksANewProviderPerAttempt)
{
    JwtFactoryScope factory(ScriptedJwtProvider::Mode::Silent, QString());
    JuxNetwork::PostParams params;
    params.api = endpoint(QStringLiteral("/t"), true);
    params.timeoutMs = 150;
    params.retryTransientErrors = true;
    ReplyOutcome outcome(client->post(params, nullptr));
    ASSERT_TRUE(outcome.wait(6000));
    EXPECT_EQ(outcome.error, QStringLiteral("Request timeout"));
    EXPECT_EQ(factory.made, 3);
    EXPECT_EQ(server.requestCount(), 0);
}

// ---- TLS ---------------------------------------------------------------------------------------

TEST_F(NetworkRequest, TlsErrorsAreNeverIgnoredForAuthorizedRequests)
{
    QSslCertificate certificate;
    QSslKey key;
    ASSERT_TRUE(LoopbackHttpServer::makeSelfSignedCertificate(&certificate, &key));
    LoopbackHttpServer tls;
    tls.enableTls(certificate, key);
    tls.setFallback([](const HttpRequest&) { return HttpResponse::json({{"ok", true}}); });
    client->registerVariableCallback(QStringLiteral("TLS_ROOT"),
                                     [&tls](const QString&) { return tls.url(""); });
    JwtFactoryScope factory(ScriptedJwtProvider::Mode::AnswerAtOnce, QStringLiteral("tok"));
    const QString authorized = uniqueName("tls");
    JuxNetwork::EndpointInfo info;
    info.url = QStringLiteral("{TLS_ROOT}/secure");
    info.needJwtAuth = true;
    client->registerEndpoint(authorized, info);

    struct Case
    {
        const char* label;
        QString api;
        bool ignore;
        QMap<QString, QString> headers;
        bool expectSuccess;
    } cases[] = {
        {"self-signed without ignoring", tls.url("/open"), false, {}, false},
        {"ignored for an anonymous request", tls.url("/open"), true, {}, true},
        {"not ignored with a bearer token", authorized, true, {}, false},
        {"not ignored with a caller's Authorization",
         tls.url("/open"),
         true,
         {{QStringLiteral("authorization"), QStringLiteral("Basic abc")}},
         false},
    };
    for (const auto& c : cases) {
        tls.clearRequests();
        LogCapture log;
        JuxNetwork::GetParams params;
        params.api = c.api;
        params.ignoreSslErrors = c.ignore;
        params.headers = c.headers;
        ReplyOutcome outcome(client->get(params, nullptr));
        ASSERT_TRUE(outcome.wait()) << c.label;
        if (c.expectSuccess) {
            EXPECT_EQ(outcome.finishedCount, 1) << c.label;
            EXPECT_TRUE(log.contains(QStringLiteral("Ignoring SSL errors"))) << c.label;
        } else {
            EXPECT_EQ(outcome.errorCount, 1) << c.label;
            EXPECT_EQ(outcome.networkError, QNetworkReply::SslHandshakeFailedError) << c.label;
            // The server never saw the request, so no token left the process.
            EXPECT_EQ(tls.requestCount(), 0) << c.label;
        }
    }
}

// ---- helpers -----------------------------------------------------------------------------------

TEST(NetworkHelpers, RetryableErrorTable)
{
    using E = QNetworkReply::NetworkError;
    for (E e : {QNetworkReply::ConnectionRefusedError, QNetworkReply::RemoteHostClosedError,
                QNetworkReply::HostNotFoundError, QNetworkReply::TimeoutError,
                QNetworkReply::TemporaryNetworkFailureError, QNetworkReply::NetworkSessionFailedError,
                QNetworkReply::ProxyConnectionRefusedError, QNetworkReply::ProxyConnectionClosedError,
                QNetworkReply::ProxyNotFoundError, QNetworkReply::ProxyTimeoutError,
                QNetworkReply::ServiceUnavailableError}) {
        EXPECT_TRUE(JuxNetworkReply::isRetryableNetworkError(e, 0)) << e;
        EXPECT_TRUE(JuxNetworkReply::isRetryableNetworkError(e, 503)) << e;
    }
    EXPECT_TRUE(JuxNetworkReply::isRetryableNetworkError(QNetworkReply::UnknownNetworkError, 0));
    EXPECT_FALSE(JuxNetworkReply::isRetryableNetworkError(QNetworkReply::UnknownNetworkError, 500));
    for (E e : {QNetworkReply::NoError, QNetworkReply::OperationCanceledError,
                QNetworkReply::SslHandshakeFailedError, QNetworkReply::ContentNotFoundError,
                QNetworkReply::AuthenticationRequiredError, QNetworkReply::InternalServerError,
                QNetworkReply::ProtocolUnknownError}) {
        EXPECT_FALSE(JuxNetworkReply::isRetryableNetworkError(e, 0)) << e;
    }
}

TEST(NetworkHelpers, ImageToBase64)
{
    EXPECT_EQ(JuxNetwork::imageToBase64(QImage()), QString());
    EXPECT_EQ(JuxNetwork::imageToBase64Url(QImage()), QStringLiteral("data:image/jpeg;base64,"));

    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString url = JuxNetwork::imageToBase64Url(image);
    ASSERT_TRUE(url.startsWith(QStringLiteral("data:image/jpeg;base64,")));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(QByteArray::fromBase64(url.mid(23).toLatin1()), "JPEG"));
    EXPECT_EQ(decoded.size(), image.size());
    EXPECT_NEAR(decoded.pixelColor(4, 4).red(), 255, 8);
}

// Every answer has a bound: the request's, else its endpoint's, else the client's default. A
// body beyond it ends the request with an error as soon as it shows, announced or not.
TEST_F(NetworkRequest, EveryAnswerIsReadOnlyUpToItsBound)
{
    const qint64 defaultBound = JuxNetwork::kDefaultMaxReplyBytes;
    const struct Case
    {
        const char* name;
        qint64 requestBound; // 0: none
        qint64 endpointBound; // 0: none; -1: a literal URL, no endpoint
        qint64 bodySize;
        enum
        {
            Whole,     // announced and sent
            CutShort,  // announced, then the connection hangs half way
            Unannounced // chunked: only the bytes show the size
        } sending;
        qint64 expectedBound; // 0: read whole
    } cases[] = {
        {"request bound, above", 1000, 5000, 4000, Case::Whole, 1000},
        {"request bound, within", 1000, 0, 900, Case::Whole, 0},
        {"endpoint bound, above", 0, 2000, 4000, Case::Whole, 2000},
        {"endpoint bound, within", 0, 5000, 4000, Case::Whole, 0},
        {"default bound, above", 0, 0, defaultBound + 1, Case::Whole, defaultBound},
        {"default bound, exactly", 0, 0, defaultBound, Case::Whole, 0},
        {"literal URL, default bound", 0, -1, defaultBound + 1, Case::Whole, defaultBound},
        {"announced, cut short", 0, 2000, 8000, Case::CutShort, 2000},
        {"unannounced, above", 0, 2000, 8000, Case::Unannounced, 2000},
        {"unannounced, within", 0, 9000, 8000, Case::Unannounced, 0},
    };
    for (const bool usePost : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (usePost ? " (POST)" : " (GET)"));
            const QString path = QStringLiteral("/sized/") + uniqueName("p");
            const qint64 size = c.bodySize;
            const auto sending = c.sending;
            server.on(path.toUtf8(), [size, sending](const HttpRequest&) {
                HttpResponse r = HttpResponse::raw(200, QByteArray(int(size), 'x'));
                if (sending == Case::CutShort) {
                    r.truncateBodyAt = size / 2;
                    r.hangAfterTruncate = true;
                } else if (sending == Case::Unannounced) {
                    QByteArray chunked;
                    for (qint64 sent = 0; sent < size; sent += 1000) {
                        chunked += QByteArray::number(qMin<qint64>(1000, size - sent), 16) + "\r\n" +
                                   QByteArray(int(qMin<qint64>(1000, size - sent)), 'x') + "\r\n";
                    }
                    r.body = chunked + "0\r\n\r\n";
                    r.header("Transfer-Encoding", "chunked");
                    r.chunkSize = 1000;
                }
                return r;
            });
            QString api = server.url(path);
            if (c.endpointBound >= 0) {
                api = uniqueName("ep");
                JuxNetwork::EndpointInfo info;
                info.url = QStringLiteral("{LB_ROOT}") + path;
                info.maxReplyBytes = c.endpointBound;
                client->registerEndpoint(api, info);
            }
            JuxNetworkReply* reply = nullptr;
            if (usePost) {
                JuxNetwork::PostParams params;
                params.api = api;
                params.checkJsonError = false;
                params.maxBodyBytes = c.requestBound;
                reply = client->post(params, nullptr);
            } else {
                JuxNetwork::GetParams params;
                params.api = api;
                params.checkJsonError = false;
                params.maxBodyBytes = c.requestBound;
                reply = client->get(params, nullptr);
            }
            ReplyOutcome outcome(reply);
            ASSERT_TRUE(outcome.wait());
            if (c.expectedBound > 0) {
                EXPECT_EQ(outcome.errorCount, 1);
                EXPECT_EQ(outcome.error, JuxNetworkReply::tooLargeText(c.expectedBound));
            } else {
                EXPECT_EQ(outcome.finishedCount, 1);
                EXPECT_EQ(outcome.body.size(), c.bodySize);
            }
        }
    }
}

TEST(NetworkHelpers, TooLargeTextNamesTheBound)
{
    EXPECT_EQ(JuxNetworkReply::tooLargeText(256 * 1024), "The service's answer was larger than 256 KB and was not read.");
    EXPECT_EQ(JuxNetworkReply::tooLargeText(4 * 1024 * 1024), "The service's answer was larger than 4 MB and was not read.");
    EXPECT_EQ(JuxNetworkReply::tooLargeText(100), "The service's answer was larger than 1 KB and was not read.");
}

// A service's error message is shown in a label or a message box: it arrives as a line.
TEST_F(NetworkRequest, AServicesErrorMessageArrivesAsALine)
{
    const QString longMessage(100000, QLatin1Char('A'));
    server.on("/long-error", [longMessage](const HttpRequest&) {
        return HttpResponse::json({{"error", longMessage}}, 200);
    });
    ReplyOutcome outcome(get(server.url("/long-error")));
    ASSERT_TRUE(outcome.wait());
    EXPECT_EQ(outcome.errorCount, 1);
    EXPECT_EQ(outcome.error, QString(500, QLatin1Char('A')) + QStringLiteral(" \u2026"));
}
