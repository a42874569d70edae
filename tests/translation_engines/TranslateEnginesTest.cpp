// The engines: the maker's service on a loopback server, the public Baidu and YouDao APIs on a
// loopback HTTPS stand-in; request bodies and signatures are recomputed with md5sum and
// sha256sum; the reply readers on a table of replies.
#include "PublicTranslateFake.h"

#include "network/JuxNetwork.h"
#include "support/LogCapture.h"
#include "translation/JuxTranslateReply.h"
#include "translation/TranslateEngineBaidu.h"
#include "translation/TranslateEngineJux.h"
#include "translation/TranslateEngineYouDao.h"
#include "translation/TranslatePublicReplies.h"
#include "translation/TranslateLanguages.h"
#include "translation/TranslatePublicRequests.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LogCapture;
using velmo::test::LoopbackHttpServer;

namespace {

// The digest as the coreutils program prints it.
QString digestByTool(const char* tool, const QByteArray& input)
{
    QProcess process;
    process.start(QString::fromLatin1(tool), QStringList());
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(10000);
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// One engine's outcome: which signal came and with what.
struct Outcome
{
    explicit Outcome(TranslateEngine* engine)
        : text(engine, &TranslateEngine::sigTranslateTextFinished)
        , image(engine, &TranslateEngine::sigTranslateImageFinished)
        , error(engine, &TranslateEngine::sigTranslateError)
    {
    }
    bool wait()
    {
        for (int i = 0; i < 100 && text.isEmpty() && image.isEmpty() && error.isEmpty(); ++i) {
            error.wait(100);
        }
        return text.size() + image.size() + error.size() == 1;
    }
    QString errorText() const { return error.isEmpty() ? QString() : error[0][0].toString(); }
    QSignalSpy text;
    QSignalSpy image;
    QSignalSpy error;
};

// ---- the maker's service -----------------------------------------------------------------------

class ServiceEngine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        routeTranslateServiceTo(server);
    }
    LoopbackHttpServer server;
};

TEST_F(ServiceEngine, TextBodyAndReplies)
{
    struct ReplyCase
    {
        const char* name;
        HttpResponse reply;
        QString text;  // a result
        QString error; // or this failure (empty: the library's own text)
    };
    const ReplyCase cases[] = {
        {"text", HttpResponse::json({{"translateText", "Hallo"}}), "Hallo", {}},
        {"image beside the text", HttpResponse::json({{"translateText", "Hallo"}, {"renderImage", ""}}), {},
         "Text translation failed!"},
        {"not JSON", HttpResponse::raw(200, "<html>"), {}, "Text translation failed!"},
        {"an error member", HttpResponse::json({{"error", "quota exhausted"}}), {}, {}},
        {"server failure", HttpResponse::raw(500, "down"), {}, {}},
    };
    for (const ReplyCase& c : cases) {
        server.clearRequests();
        server.on("/TranslateText", [&c](const HttpRequest&) { return c.reply; });
        TranslateEngineJux engine;
        Outcome outcome(&engine);
        engine.translateText(QStringLiteral("Hello"), QStringLiteral("de-de"), QStringLiteral("auto"));
        ASSERT_TRUE(outcome.wait()) << c.name;
        const QJsonObject body = QJsonDocument::fromJson(server.requests().value(0).body).object();
        EXPECT_EQ(body, (QJsonObject{{"app_id", "velmo"}, {"content", "Hello"}, {"from", "auto"}, {"to", "de-de"}})) << c.name;
        if (!c.text.isEmpty()) {
            ASSERT_EQ(outcome.text.size(), 1) << c.name;
            EXPECT_EQ(outcome.text[0][0].toString(), c.text);
        } else {
            ASSERT_EQ(outcome.error.size(), 1) << c.name;
            if (!c.error.isEmpty()) {
                EXPECT_EQ(outcome.errorText(), c.error) << c.name;
            } else {
                EXPECT_FALSE(outcome.errorText().isEmpty()) << c.name;
            }
        }
    }
}

TEST_F(ServiceEngine, ImageRepliesCarryPictureAndBlocks)
{
    const QByteArray picture = "\x89PNG picture bytes";
    server.on("/TranslateImage", [&](const HttpRequest&) {
        return HttpResponse::json({{"renderImage", QString::fromLatin1(picture.toBase64())},
                                   {"translateTexts", QJsonArray{QJsonObject{{"pos", "1,2;3,4;5,6;7,8"}, {"source", "a"}, {"target", "b"}}}}});
    });
    QPixmap image(20, 10);
    image.fill(Qt::white);
    TranslateEngineJux engine;
    Outcome outcome(&engine);
    engine.translateImage(image, QStringLiteral("de-de"), QStringLiteral("auto"));
    ASSERT_TRUE(outcome.wait());
    ASSERT_EQ(outcome.image.size(), 1) << outcome.errorText().toStdString();
    EXPECT_EQ(outcome.image[0][0].toByteArray(), picture);
    const TranslateBlockList blocks(outcome.image[0][1].toJsonDocument());
    ASSERT_EQ(blocks.blocks.size(), 1);
    EXPECT_EQ(blocks.blocks[0].pt3, QPoint(7, 8));
    EXPECT_EQ(blocks.blocks[0].text, QStringLiteral("b"));
    const QJsonObject body = QJsonDocument::fromJson(server.requests().value(0).body).object();
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(body.value("content").toString().toLatin1())).size(), QSize(20, 10));

    server.on("/TranslateImage", [](const HttpRequest&) { return HttpResponse::json({{"translateText", "x"}}); });
    TranslateEngineJux second;
    Outcome failed(&second);
    second.translateImage(image, QStringLiteral("de-de"), QStringLiteral("auto"));
    ASSERT_TRUE(failed.wait());
    EXPECT_EQ(failed.errorText(), QStringLiteral("Image translation failed!"));
}

TEST(ServiceReply, CornersAndKinds)
{
    struct PosCase
    {
        const char* pos;
        QPoint corners[4];
    };
    const PosCase cases[] = {
        {"1.9,2.9;3,4", {{1, 2}, {3, 4}, {}, {}}},
        {"-1.9,2;3,4", {{-1, 2}, {3, 4}, {}, {}}},
        {"1,2,3;4,5", {{}, {4, 5}, {}, {}}},
        {"1,1;2,2;3,3;4,4;5,5;6,6", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"1e300,5;;x,y", {{2147483647, 5}, {}, {}, {}}},
    };
    for (const PosCase& c : cases) {
        const QJsonObject reply{{"renderImage", ""}, {"translateTexts", QJsonArray{3, QJsonObject{{"pos", c.pos}}}}};
        const JuxTranslateReply read = JuxTranslateReply::read(QJsonDocument(reply).toJson());
        EXPECT_EQ(read.kind, JuxTranslateReply::Image) << c.pos;
        ASSERT_EQ(read.blocks.blocks.size(), 1) << "the number is skipped: " << c.pos;
        const TranslateBlock& b = read.blocks.blocks[0];
        EXPECT_EQ(b.pt0, c.corners[0]) << c.pos;
        EXPECT_EQ(b.pt1, c.corners[1]) << c.pos;
        EXPECT_EQ(b.pt2, c.corners[2]) << c.pos;
        EXPECT_EQ(b.pt3, c.corners[3]) << c.pos;
    }
    EXPECT_EQ(JuxTranslateReply::read("[1]").kind, JuxTranslateReply::Nothing);
    EXPECT_EQ(JuxTranslateReply::read("{\"translateText\":5}").kind, JuxTranslateReply::Text);
    EXPECT_TRUE(JuxTranslateReply::read("{\"renderImage\":\"\"}").blocks.blocks.isEmpty());
}

// ---- the public APIs -----------------------------------------------------------------------------

class PublicEngines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.isReady());
        fake.setKey(QStringLiteral("app-id-7"), QStringLiteral("the-app-secret"));
    }
    template <typename Engine>
    void credentials(Engine& engine, const char* secret = "the-app-secret")
    {
        engine.setCredentials(QStringLiteral("app-id-7"), QLatin1String(secret));
    }
    // 0: Baidu, 1: YouDao, with the right secret.
    std::unique_ptr<TranslateEngine> publicEngine(int which)
    {
        if (which == 0) {
            auto baidu = std::make_unique<TranslateEngineBaidu>();
            credentials(*baidu);
            return baidu;
        }
        auto youdao = std::make_unique<TranslateEngineYouDao>();
        credentials(*youdao);
        return youdao;
    }
    PublicTranslateFake fake;
};

TEST_F(PublicEngines, BaiduTextIsSignedOverTheTextAsSent)
{
    // "C++" and "&" would arrive changed in a form body that left them bare.
    for (const QString& text : {QStringLiteral("Hello"), QStringLiteral("C++ & Rust"), QString::fromUtf8("数据 = 1%")}) {
        fake.server().clearRequests();
        LogCapture log;
        TranslateEngineBaidu engine;
        credentials(engine);
        Outcome outcome(&engine);
        engine.translateText(text, QStringLiteral("zh-cht"), QStringLiteral("en-us"));
        ASSERT_TRUE(outcome.wait());
        ASSERT_EQ(outcome.text.size(), 1) << outcome.errorText().toStdString();
        EXPECT_EQ(outcome.text[0][0].toString(), text.toUpper());

        const HttpRequest request = fake.server().requests().value(0);
        EXPECT_EQ(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QStringList keys;
        for (const QByteArray& pair : request.body.split('&')) {
            keys << QString::fromLatin1(pair.left(pair.indexOf('=')));
        }
        EXPECT_EQ(keys, (QStringList{"appid", "q", "from", "to", "salt", "sign"}));
        const auto fields = PublicTranslateFake::formFields(request.body);
        EXPECT_EQ(fields.value("q"), text);
        EXPECT_EQ(fields.value("from"), QStringLiteral("auto"));
        EXPECT_EQ(fields.value("to"), QStringLiteral("cht"));
        EXPECT_EQ(fields.value("salt").size(), 5);
        EXPECT_EQ(fields.value("sign"), digestByTool("md5sum", ("app-id-7" + text + fields.value("salt") + "the-app-secret").toUtf8()));
        EXPECT_FALSE(request.body.contains("the-app-secret"));
        for (const QString& line : log.lines()) {
            EXPECT_FALSE(line.contains(QStringLiteral("the-app-secret"))) << line.toStdString();
        }
    }
}

TEST_F(PublicEngines, YouDaoTextIsSignedOverItsShortForm)
{
    struct SignCase
    {
        QString text;
        QString input;
    };
    const QString twentyOne = QStringLiteral("abcdefghijKLMNOPQRSTu");
    const SignCase cases[] = {
        {QString(20, QLatin1Char('x')), QString(20, QLatin1Char('x'))},
        {twentyOne, QStringLiteral("abcdefghij21LMNOPQRSTu")},
        {QStringLiteral("a+b c"), QStringLiteral("a+b c")},
    };
    for (const SignCase& c : cases) {
        EXPECT_EQ(TranslatePublicRequests::youdaoSignInput(c.text), c.input);
        fake.server().clearRequests();
        TranslateEngineYouDao engine;
        credentials(engine);
        Outcome outcome(&engine);
        engine.translateText(c.text, QStringLiteral("th-th"), QStringLiteral("auto"));
        ASSERT_TRUE(outcome.wait());
        ASSERT_EQ(outcome.text.size(), 1) << outcome.errorText().toStdString();
        EXPECT_EQ(outcome.text[0][0].toString(), c.text.toUpper());
        const HttpRequest request = fake.server().requests().value(0);
        EXPECT_EQ(request.path(), QByteArray("/api"));
        const auto f = PublicTranslateFake::formFields(request.body);
        EXPECT_EQ(f.value("to"), QStringLiteral("th"));
        EXPECT_EQ(f.value("signType"), QStringLiteral("v3"));
        EXPECT_EQ(f.value("sign"), digestByTool("sha256sum", ("app-id-7" + c.input + f.value("salt") + f.value("curtime") +
                                                             "the-app-secret")
                                                                .toUtf8()));
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(f.value("salt")).hasMatch());
        EXPECT_LE(qAbs(f.value("curtime").toLongLong() - QDateTime::currentSecsSinceEpoch()), 5);
    }
}

TEST_F(PublicEngines, WrongSecretsEndInTheProvidersText)
{
    TranslateEngineBaidu baidu;
    credentials(baidu, "wrong");
    Outcome baiduOutcome(&baidu);
    baidu.translateText(QStringLiteral("Hi"), QStringLiteral("de-de"), QStringLiteral("auto"));
    ASSERT_TRUE(baiduOutcome.wait());
    EXPECT_EQ(baiduOutcome.errorText(), QStringLiteral("[54001] Invalid Sign"));

    TranslateEngineYouDao youdao;
    credentials(youdao, "wrong");
    Outcome youdaoOutcome(&youdao);
    youdao.translateText(QStringLiteral("Hi"), QStringLiteral("de-de"), QStringLiteral("auto"));
    ASSERT_TRUE(youdaoOutcome.wait());
    EXPECT_EQ(youdaoOutcome.errorText(), QStringLiteral("[202] Auth failed. "));
}

TEST_F(PublicEngines, PicturesComeBackWithTheirRegions)
{
    QPixmap picture(120, 60);
    picture.fill(Qt::white);
    for (int which = 0; which < 2; ++which) {
        fake.server().clearRequests();
        const std::unique_ptr<TranslateEngine> engine = publicEngine(which);
        Outcome outcome(engine.get());
        engine->translateImage(picture, QStringLiteral("ja-jp"), QStringLiteral("auto"));
        ASSERT_TRUE(outcome.wait()) << which;
        ASSERT_EQ(outcome.image.size(), 1) << which << outcome.errorText().toStdString();
        EXPECT_EQ(outcome.image[0][0].toByteArray(), fake.servedBytes);
        const TranslateBlockList blocks(outcome.image[0][1].toJsonDocument());
        ASSERT_EQ(blocks.blocks.size(), 1);
        EXPECT_EQ(blocks.blocks[0].pt0, QPoint(200, 100));
        EXPECT_EQ(blocks.blocks[0].pt1, QPoint(239, 100));
        EXPECT_EQ(blocks.blocks[0].pt2, QPoint(239, 119));
        EXPECT_EQ(blocks.blocks[0].pt3, QPoint(200, 119));
        EXPECT_EQ(blocks.blocks[0].srcText, QStringLiteral("Hello"));
        const HttpRequest request = fake.server().requests().value(0);
        if (which == 0) {
            const QUrlQuery query(QString::fromLatin1(request.query()));
            EXPECT_EQ(query.queryItemValue("to"), QStringLiteral("jp"));
            EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
            EXPECT_TRUE(request.body.contains("name=\"image\"; filename=\"image.jpg\""));
        } else {
            const auto f = PublicTranslateFake::formFields(request.body);
            EXPECT_EQ(request.path(), QByteArray("/ocrtransapi"));
            EXPECT_EQ(f.value("render"), QStringLiteral("1"));
            EXPECT_EQ(f.value("type"), QStringLiteral("1"));
            EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(f.value("q").toLatin1())).size(), QSize(120, 60));
        }
    }
}

TEST(PublicRequests, CodesAndSalts)
{
    struct CodeCase
    {
        const char* code;
        const char* baidu;
        const char* youdao;
    };
    // Traditional Chinese is no Simplified Chinese; the South-East Asian languages have codes of
    // their own; "xx-yy" none.
    const CodeCase cases[] = {{"zh-cht", "cht", "zh-CHT"}, {"zh-cn", "zh", "zh-CHS"}, {"th-th", "th", "th"},
                              {"vi-vn", "vie", "vi"},      {"id-id", "id", "id"},      {"ms-my", "may", "ms"},
                              {"ar-eg", "ara", "ar"},      {"ja-jp", "jp", "ja"},      {"xx-yy", "", ""},
                              {"auto", "auto", "auto"}};
    for (const CodeCase& c : cases) {
        EXPECT_EQ(TranslatePublicRequests::baiduLanguageCode(c.code), QLatin1String(c.baidu)) << c.code;
        EXPECT_EQ(TranslatePublicRequests::youdaoLanguageCode(c.code), QLatin1String(c.youdao)) << c.code;
    }
    for (int i = 0; i < 200; ++i) {
        const int salt = TranslatePublicRequests::baiduSalt().toInt();
        EXPECT_GE(salt, 32768);
        EXPECT_LE(salt, 65535);
    }
}

// Every target the translation window offers reaches each provider as one of the codes its
// documentation lists (Baidu's general translation, YouDao's text translation).
TEST(PublicRequests, EveryOfferedLanguageHasEachProvidersCode)
{
    const QSet<QString> baidu{"zh", "cht", "en", "jp", "kor", "fra", "spa", "th", "ara", "ru", "pt", "de", "it",
                              "el", "nl", "pl", "swe", "vie", "id", "may", "tr", "hi"};
    const QSet<QString> youdao{"zh-CHS", "zh-CHT", "en", "ja", "ko", "fr", "es", "pt", "it", "ru", "vi",
                               "de", "ar", "id", "ms", "th", "tr", "hi", "nl", "pl", "sv"};
    for (const QString& code : defaultTranslateLanguageCodes()) {
        if (code == QLatin1String("follow_software")) {
            continue;
        }
        EXPECT_TRUE(baidu.contains(TranslatePublicRequests::baiduLanguageCode(code))) << code.toStdString();
        EXPECT_TRUE(youdao.contains(TranslatePublicRequests::youdaoLanguageCode(code))) << code.toStdString();
    }
}

// A target the provider has no code for is refused without a request.
TEST_F(PublicEngines, ATargetWithoutTheProvidersCodeIsRefused)
{
    for (int which = 0; which < 2; ++which) {
        fake.server().clearRequests();
        const std::unique_ptr<TranslateEngine> engine = publicEngine(which);
        Outcome outcome(engine.get());
        engine->translateText(QStringLiteral("Hi"), QStringLiteral("xx-yy"), QStringLiteral("auto"));
        ASSERT_TRUE(outcome.wait()) << which;
        EXPECT_FALSE(outcome.errorText().isEmpty()) << which;
        EXPECT_TRUE(fake.server().requests().isEmpty()) << which;
    }
}

TEST(PublicReplies, ResolverTexts)
{
    struct TextCase
    {
        const char* name;
        bool baidu;
        QByteArray body;
        bool ok;
        QString result; // translated text or error text
    };
    const TextCase cases[] = {
        {"baidu lines", true, R"({"trans_result":[{"dst":"a"},{"dst":"b"}]})", true, "a\nb"},
        {"baidu error", true, R"({"error_code":"54001","error_msg":"Invalid Sign"})", false, "[54001] Invalid Sign"},
        {"baidu code 0", true, R"({"error_code":"0","trans_result":[{"dst":"x"}]})", true, "x"},
        {"baidu numeric code", true, R"({"error_code":54001,"trans_result":[{"dst":"x"}]})", true, "x"},
        {"baidu not JSON", true, "<html>", false, "Parse json failed."},
        {"baidu array", true, "[1]", false, "Json is not object."},
        {"baidu no results", true, "{}", true, ""},
        {"youdao lines", false, R"({"errorCode":"0","translation":["a",5,"c"]})", true, "a\n\nc"},
        {"youdao auth", false, R"({"errorCode":"202","msg":"x"})", false, "[202] Auth failed. "},
        {"youdao other", false, R"({"errorCode":"108","msg":"bad key"})", false, "[108] bad key"},
    };
    for (const TextCase& c : cases) {
        QString text;
        QString error;
        const bool ok = c.baidu ? resolveBaiduTextTranslateResult(c.body, text, error)
                                : resolveYouDaoTextTranslateResult(c.body, text, error);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(ok ? text : error, c.result) << c.name;
    }
}

TEST(PublicReplies, PictureRegions)
{
    struct PictureCase
    {
        const char* name;
        bool baidu;
        QByteArray body;
        bool ok;
        int blocks;
        QString error;
    };
    const PictureCase cases[] = {
        {"baidu rect", true, R"({"data":{"pasteImg":"QUJD","content":[{"src":"a","dst":"b","rect":"10 20 30 40"}]}})", true, 1, {}},
        {"baidu no picture", true, R"({"data":{"content":[]}})", false, 0, "Json object does not contain pasteImg."},
        {"baidu no content", true, R"({"data":{"pasteImg":"QUJD"}})", false, 0, "Json object does not contain resRegions."},
        {"baidu broken rects skipped", true,
         R"({"data":{"pasteImg":"","content":[{"src":"a","dst":"b","rect":"1 2 3"},{"src":"a","rect":"1 2 3 4"},{"src":"a","dst":"b"},7]}})",
         true, 0, {}},
        {"youdao no regions", false, R"({"render_image":"QUJD"})", false, 0, "Json object does not contain resRegions."},
        {"youdao null regions", false, R"({"render_image":"QUJD","resRegions":null})", false, 0,
         "Json object does not contain resRegions."},
        {"youdao empty regions", false, R"({"render_image":"QUJD","resRegions":[]})", true, 0, {}},
        {"youdao no picture", false, R"({"resRegions":[]})", false, 0, "Json object does not contain render_image."},
        {"youdao box", false,
         R"({"render_image":"QUJD","resRegions":[{"context":"a","tranContent":"b","boundingBox":"10,20,30,40"},{"context":"a","tranContent":"b","boundingBox":"2147483647,1,2147483647,9"}]})",
         true, 2, {}},
    };
    for (const PictureCase& c : cases) {
        QByteArray picture;
        TranslateBlockList blocks;
        QString error;
        const bool ok = c.baidu ? resolveBaiduImageTranslateResult(c.body, picture, blocks, error)
                                : resolveYouDaoImageTranslateResult(c.body, picture, blocks, error);
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        if (ok) {
            EXPECT_EQ(blocks.blocks.size(), c.blocks) << c.name;
            if (c.blocks > 0) {
                EXPECT_EQ(blocks.blocks[0].pt0, QPoint(10, 20)) << c.name;
                EXPECT_EQ(blocks.blocks[0].pt2, QPoint(39, 59)) << c.name;
                EXPECT_EQ(blocks.blocks[0].pt3, QPoint(10, 59)) << c.name;
            }
        }
    }
}

} // namespace
