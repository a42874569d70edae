// The recognition client against a loopback service: the request it sends, how each kind of reply
// ends (formulas or an error text, exactly one signal), a request replaced by a later one, and the
// service name that is not registered.
#include "formularec/FormulaRecReply.h"
#include "formularec/FormulaRectApi.h"
#include "network/JuxNetwork.h"
#include "support/LoopbackHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

const QByteArray kPath = "/api2/ai/ocr/latexformula";

class FormulaRecClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh client per test: endpoints cannot be unregistered.
        delete JuxNetwork::instance();
        ASSERT_TRUE(server.isListening());
    }
    void TearDown() override { delete JuxNetwork::instance(); }

    void registerService()
    {
        JuxNetwork::EndpointInfo info;
        info.url = server.url(QString::fromLatin1(kPath));
        JuxNetwork::instance()->registerEndpoint(QStringLiteral("FormulaRec"), info);
    }

    static QImage picture(int width = 120, int height = 48)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    // Waits for the one signal of a request and a moment more, so a second one would be seen.
    void settle(QSignalSpy& results, QSignalSpy& errors)
    {
        QTRY_VERIFY_WITH_TIMEOUT(results.count() + errors.count() > 0, 10000);
        QTest::qWait(150);
    }

    LoopbackHttpServer server;
};

TEST_F(FormulaRecClient, SendsTheImageAsTheOnlyMemberAJpegDataUrl)
{
    registerService();
    server.on(kPath, [](const auto&) { return HttpResponse::json(QJsonObject{{"result", QJsonArray{}}}); });
    FormulaRectApi client;
    QSignalSpy results(&client, &JuxFormulaRecInterface::onRecognize);
    QSignalSpy errors(&client, &JuxFormulaRecInterface::onError);
    client.recognize(picture(173, 61));
    settle(results, errors);

    ASSERT_EQ(server.requestCount(kPath), 1);
    const auto request = server.requests(kPath).first();
    EXPECT_EQ(request.method, "POST");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.keys(), QStringList{"imageUrl"});
    const QString url = body.value("imageUrl").toString();
    const QString prefix = QStringLiteral("data:image/jpeg;base64,");
    ASSERT_TRUE(url.startsWith(prefix)) << url.left(40).toStdString();
    const QImage sent = QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()), "JPEG");
    EXPECT_EQ(sent.size(), QSize(173, 61));
    // Qt's indented form, one member per line.
    EXPECT_TRUE(request.body.startsWith("{\n    \"imageUrl\": ")) << request.body.left(30).constData();
}

struct ReplyCase
{
    const char* name;
    HttpResponse response;
    bool recognised;
    QStringList formulas;
    QString error; // empty: any non-empty text
};

TEST_F(FormulaRecClient, EachReplyEndsInExactlyOneSignal)
{
    const QString invalid = QStringLiteral("Invalid response format");
    const ReplyCase cases[] = {
        {"three formulas", HttpResponse::json(QJsonObject{{"result", QJsonArray{"\\frac{a}{b}", "x^2", "\\sqrt{2}"}}}),
         true, {"\\frac{a}{b}", "x^2", "\\sqrt{2}"}, {}},
        {"empty result", HttpResponse::json(QJsonObject{{"result", QJsonArray{}}}), true, {}, {}},
        {"number before a string", HttpResponse::json(QJsonObject{{"result", QJsonArray{7, "y"}}}), true, {"", "y"}, {}},
        {"result not an array", HttpResponse::json(QJsonObject{{"result", "x"}}), true, {}, {}},
        {"not JSON", HttpResponse::raw(200, "formula: x^2"), false, {}, invalid},
        {"JSON array", HttpResponse::raw(200, "[\"x\"]"), false, {}, invalid},
        {"object without result", HttpResponse::json(QJsonObject{{"formulas", QJsonArray{"x"}}}), false, {}, invalid},
        {"service error member", HttpResponse::json(QJsonObject{{"error", "quota used up"}, {"result", QJsonArray{"x"}}}),
         false, {}, QStringLiteral("quota used up")},
        {"server error", HttpResponse::raw(500, "broken"), false, {}, {}},
    };
    registerService();
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        server.on(kPath, [&c](const auto&) { return c.response; });
        FormulaRectApi client;
        QSignalSpy results(&client, &JuxFormulaRecInterface::onRecognize);
        QSignalSpy errors(&client, &JuxFormulaRecInterface::onError);
        client.recognize(picture());
        settle(results, errors);
        if (c.recognised) {
            ASSERT_EQ(results.count(), 1);
            EXPECT_EQ(errors.count(), 0);
            EXPECT_EQ(results.first().first().toStringList(), c.formulas);
        } else {
            ASSERT_EQ(errors.count(), 1);
            EXPECT_EQ(results.count(), 0);
            const QString text = errors.first().first().toString();
            if (c.error.isEmpty()) {
                EXPECT_FALSE(text.isEmpty());
            } else {
                EXPECT_EQ(text, c.error);
            }
        }
    }
}

TEST_F(FormulaRecClient, ALaterRequestReplacesTheRunningOne)
{
    registerService();
    int served = 0;
    server.on(kPath, [&served](const auto&) {
        ++served;
        HttpResponse response = HttpResponse::json(QJsonObject{{"result", QJsonArray{QString::number(served)}}});
        // The first answer comes late, after the second.
        response.delayMs = served == 1 ? 600 : 0;
        return response;
    });
    FormulaRectApi client;
    QSignalSpy results(&client, &JuxFormulaRecInterface::onRecognize);
    QSignalSpy errors(&client, &JuxFormulaRecInterface::onError);
    client.recognize(picture());
    ASSERT_TRUE(server.waitForRequests(1, 5000, kPath));
    client.recognize(picture());
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    QTest::qWait(900);
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(results.first().first().toStringList(), QStringList{"2"});
}

TEST_F(FormulaRecClient, AnErrorSlotMayStartTheNextRequest)
{
    registerService();
    server.onSequence(kPath, {HttpResponse::raw(200, "no"),
                              HttpResponse::json(QJsonObject{{"result", QJsonArray{"z"}}})});
    FormulaRectApi client;
    QSignalSpy results(&client, &JuxFormulaRecInterface::onRecognize);
    QObject::connect(&client, &JuxFormulaRecInterface::onError, &client,
                     [&client](const QString&) { client.recognize(picture()); });
    client.recognize(picture());
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 10000);
    EXPECT_EQ(results.first().first().toStringList(), QStringList{"z"});
}

TEST_F(FormulaRecClient, AnUnregisteredServiceFailsBeforeRecognizeReturns)
{
    FormulaRectApi client;
    QSignalSpy errors(&client, &JuxFormulaRecInterface::onError);
    client.recognize(picture());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().first().toString(), QStringLiteral("Network request failed"));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(FormulaRecClient, AClientGoneWhileWaitingSignalsNothing)
{
    registerService();
    server.on(kPath, [](const auto&) {
        HttpResponse response = HttpResponse::json(QJsonObject{{"result", QJsonArray{"x"}}});
        response.delayMs = 300;
        return response;
    });
    int emitted = 0;
    {
        auto client = std::make_unique<FormulaRectApi>();
        QObject::connect(client.get(), &JuxFormulaRecInterface::onRecognize, [&emitted] { ++emitted; });
        QObject::connect(client.get(), &JuxFormulaRecInterface::onError, [&emitted] { ++emitted; });
        client->recognize(picture());
        ASSERT_TRUE(server.waitForRequests(1, 5000, kPath));
    }
    QTest::qWait(600);
    EXPECT_EQ(emitted, 0);
}

} // namespace
