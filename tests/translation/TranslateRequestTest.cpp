// What the translation window sends: the text and image bodies byte for byte as the service
// gets them, the image request's rules and time-out, the retry of a request that timed out, a
// replaced request whose late reply changes nothing, and the re-requests after a language
// change, a swap or an edited source text.
#include "TranslationTestSupport.h"

#include "support/LogCapture.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateRequest.h"
#include "utils/JuxLocalStorage.h"
#include "widget/JuxFlatButton.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace TranslateRequestTest {

using TranslationTestSupport::LoopbackService;
using TranslationTestSupport::waitUntilSettled;

QString toFrench(const QString& text)
{
    return text == QLatin1String("hello") ? QStringLiteral("bonjour") : QStringLiteral("fr:") + text;
}

TEST(TranslateRequest, TextBodiesAsTheServiceGetsThem)
{
    struct BodyCase
    {
        const char* name;
        QString target;
        QString fallback;
        QString defaultSource;
        QByteArray body;
    };
    const BodyCase cases[] = {
        {"plain", "fr-fr", "", "", "{\n    \"sourceLang\": \"auto\",\n    \"targetLang\": \"fr-fr\",\n    \"text\": \"hello\"\n}\n"},
        {"with fallback", "en-us", "zh-cn", "",
         "{\n    \"backupLang\": \"zh-cn\",\n    \"sourceLang\": \"auto\",\n    \"targetLang\": \"en-us\",\n"
         "    \"text\": \"hello\"\n}\n"},
        {"the interface language", "follow_software", "follow_software", "",
         "{\n    \"backupLang\": \"de-de\",\n    \"sourceLang\": \"auto\",\n    \"targetLang\": \"de-de\",\n"
         "    \"text\": \"hello\"\n}\n"},
        {"no target", "", "", "", "{\n    \"sourceLang\": \"auto\",\n    \"targetLang\": \"zh-CN\",\n    \"text\": \"hello\"\n}\n"},
        {"default source", "fr-fr", "", "ja-jp",
         "{\n    \"sourceLang\": \"ja-jp\",\n    \"targetLang\": \"fr-fr\",\n    \"text\": \"hello\"\n}\n"},
    };
    qApp->setProperty("AppLanguage", QStringLiteral("de-de"));
    for (const BodyCase& c : cases) {
        LoopbackService service;
        service.answerText(toFrench, "en", "fr-fr");
        if (!c.defaultSource.isEmpty()) {
            LocalStorage.set(QStringLiteral("Translate.DefaultSourceLanguage"), c.defaultSource);
        }
        TranslateTextParams params;
        params.text = QStringLiteral("hello");
        params.targetLanguage = c.target;
        params.fallbackLanguage = c.fallback;
        JuxTranslateDialog dialog(params);
        ASSERT_TRUE(waitUntilSettled(dialog)) << c.name;
        ASSERT_EQ(service.server().requestCount(LoopbackService::kTextPath), 1) << c.name;
        EXPECT_EQ(service.server().requests(LoopbackService::kTextPath).first().body, c.body) << c.name;
    }
    qApp->setProperty("AppLanguage", QVariant());
}

QJsonObject textBlock(const QString& id, const QString& text)
{
    return QJsonObject{{"id", id}, {"type", "text"}, {"text", text}, {"sourceText", text}, {"box", QJsonArray{}}};
}

QJsonObject imageBlock(const QString& id, const QString& picture)
{
    return QJsonObject{{"id", id}, {"type", "image"}, {"image", picture}, {"sourceText", ""}};
}

TEST(TranslateRequest, ImageBodiesKeepTheBlocksInOrder)
{
    QJsonObject edited = textBlock("part-0-block-0", "shown text");
    edited.insert("text", "older text");
    const QJsonArray blocks{edited, imageBlock("part-0-block-1", "AAAA")};
    const TranslateRequest::ImageRequest request =
        TranslateRequest::imageRequest(blocks, "auto", "fr-fr", "en-us");
    ASSERT_TRUE(request.error.isEmpty());
    EXPECT_EQ(request.body,
              QByteArray("{\n    \"backupLang\": \"en-us\",\n    \"blocks\": [\n        {\n            \"id\": \"part-0-block-0\",\n"
                         "            \"text\": \"shown text\",\n            \"type\": \"text\"\n        },\n        {\n"
                         "            \"id\": \"part-0-block-1\",\n            \"image\": \"AAAA\",\n"
                         "            \"type\": \"image\"\n        }\n    ],\n    \"sourceLang\": \"auto\",\n"
                         "    \"targetLang\": \"fr-fr\",\n    \"version\": \"v3\"\n}\n"));
    EXPECT_EQ(request.blockCount, 2);
    // The kept text block now carries what was sent under both names; pictures stay as they were.
    EXPECT_EQ(request.keptBlocks[0].toObject().value("text").toString(), QStringLiteral("shown text"));
    EXPECT_EQ(request.keptBlocks[1].toObject(), blocks[1].toObject());
    EXPECT_FALSE(TranslateRequest::imageRequest(blocks, "auto", "fr-fr", QString()).body.contains("backupLang"));

    struct FailureCase
    {
        const char* name;
        QJsonArray blocks;
        QString error;
    };
    QJsonObject noId = textBlock("", "a");
    QJsonObject odd = textBlock("x", "a");
    odd.insert("type", "table");
    const FailureCase failures[] = {
        {"no id", {noId}, "OCR block id is empty."},
        {"empty text", {textBlock("x", "")}, "OCR text block is empty."},
        {"no picture", {imageBlock("x", "")}, "OCR image region is empty."},
        {"other type", {odd}, "OCR block type is invalid."},
        {"no block", {}, "No text regions were detected in the image."},
        {"first failure wins", {textBlock("x", "a"), imageBlock("y", ""), noId}, "OCR image region is empty."},
    };
    for (const FailureCase& c : failures) {
        const TranslateRequest::ImageRequest failed = TranslateRequest::imageRequest(c.blocks, "auto", "fr-fr", "");
        EXPECT_EQ(failed.error, c.error) << c.name;
        EXPECT_TRUE(failed.body.isEmpty()) << c.name;
    }
    const QList<QPair<int, int>> timeouts = {{1, 60000}, {10, 600000}, {11, 600000}, {3, 180000}};
    for (const auto& t : timeouts) {
        EXPECT_EQ(TranslateRequest::imageTimeoutMs(t.first), t.second) << t.first;
    }
}

TEST(TranslateRequest, RetryResendsTheIdenticalBodyAfterATimeOut)
{
    LoopbackService service;
    service.server().on(LoopbackService::kTextPath, [](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::hang();
    });
    JuxTranslateDialog::setRequestTimeoutForTest(200);
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    params.targetLanguage = QStringLiteral("fr-fr");
    JuxTranslateDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(waitUntilSettled(dialog));
    ASSERT_TRUE(TranslationTestSupport::showsError(dialog));
    EXPECT_EQ(TranslationTestSupport::errorText(dialog), QStringLiteral("Translation failed: Request timeout"));
    EXPECT_FALSE(dialog.retryButton()->isHidden());
    EXPECT_EQ(dialog.lastRequest().timeoutMs, 30000);
    const QByteArray first = service.server().requests(LoopbackService::kTextPath).first().body;
    const int before = service.server().requestCount(LoopbackService::kTextPath);

    service.answerText(toFrench, "en", "fr-fr");
    dialog.retryButton()->click();
    ASSERT_TRUE(waitUntilSettled(dialog));
    ASSERT_EQ(service.server().requestCount(LoopbackService::kTextPath), before + 1);
    EXPECT_EQ(service.server().requests(LoopbackService::kTextPath).last().body, first);
    EXPECT_EQ(dialog.translatedTextEdit()->toPlainText(), QStringLiteral("bonjour"));
    EXPECT_EQ(service.usage().eventsNamed("TranslateDialogRetryClick").size(), 1);
    EXPECT_FALSE(dialog.lastRequest().isValid());
}

TEST(TranslateRequest, AFailureThatIsNotTransientOffersNoRetry)
{
    LoopbackService service;
    service.server().on(LoopbackService::kTextPath, [](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::raw(200, "[1, 2]", "application/json");
    });
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    JuxTranslateDialog dialog(params);
    ASSERT_TRUE(waitUntilSettled(dialog));
    EXPECT_EQ(TranslationTestSupport::errorText(dialog), QStringLiteral("Translation failed: Invalid response format"));
    EXPECT_TRUE(dialog.retryButton()->isHidden());
    velmo::test::LogCapture log;
    dialog.retryLastTranslation();
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxTranslateDialog::retryLastTranslation] No translation request to retry.")));
    EXPECT_EQ(service.server().requestCount(LoopbackService::kTextPath), 1);
    EXPECT_EQ(service.usage().failures, QStringList({"translation/request_failed/translate"}));
}

TEST(TranslateRequest, AReplacedRequestsLateReplyChangesNothing)
{
    LoopbackService service;
    int served = 0;
    service.server().on(LoopbackService::kTextPath, [&served](const velmo::test::HttpRequest& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        auto response = velmo::test::HttpResponse::json(QJsonObject{
            {"translatedText", body.value("targetLang").toString()}, {"srcLang", "en"}, {"dstLang", body.value("targetLang")}});
        // The first answer of the re-request comes late, after its replacement was answered.
        response.delayMs = ++served == 2 ? 1500 : 0;
        return response;
    });
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    params.targetLanguage = QStringLiteral("fr-fr");
    JuxTranslateDialog dialog(params);
    ASSERT_TRUE(waitUntilSettled(dialog));
    QComboBox* target = dialog.targetLanguageComboBox();
    target->setCurrentIndex(target->findData(QStringLiteral("de-de")));
    ASSERT_TRUE(service.server().waitForRequests(2, 5000, LoopbackService::kTextPath));
    target->setCurrentIndex(target->findData(QStringLiteral("ja-jp")));
    ASSERT_TRUE(waitUntilSettled(dialog));
    EXPECT_EQ(dialog.translatedTextEdit()->toPlainText(), QStringLiteral("ja-jp"));
    QTest::qWait(1800);
    EXPECT_EQ(dialog.translatedTextEdit()->toPlainText(), QStringLiteral("ja-jp"));
    EXPECT_EQ(dialog.result().value("dstLang").toString(), QStringLiteral("ja-jp"));
}

TEST(TranslateRequest, LanguageChangesSwapsAndEditsRequestAgain)
{
    LoopbackService service;
    service.answerText(toFrench, "en", "fr-fr");
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    params.targetLanguage = QStringLiteral("fr-fr");
    params.fallbackLanguage = QStringLiteral("zh-cn");
    JuxTranslateDialog dialog(params);
    ASSERT_TRUE(waitUntilSettled(dialog));
    QComboBox* target = dialog.targetLanguageComboBox();
    const auto requests = [&service] { return service.server().requestCount(LoopbackService::kTextPath); };

    // The shown result is already French: choosing it again sends nothing.
    target->setCurrentIndex(target->findData(QStringLiteral("fr-fr")));
    EXPECT_EQ(requests(), 1);
    // The same language edited: the edited text goes out, without the fallback language this once.
    dialog.sourceTextEdit()->setPlainText(QStringLiteral("hello again"));
    target->setCurrentIndex(target->findData(QStringLiteral("de-de")));
    target->setCurrentIndex(target->findData(QStringLiteral("fr-fr")));
    ASSERT_TRUE(waitUntilSettled(dialog));
    const QList<QJsonObject> bodies = service.requestBodies(LoopbackService::kTextPath);
    ASSERT_GE(bodies.size(), 2);
    EXPECT_EQ(bodies.first().value("backupLang").toString(), QStringLiteral("zh-cn"));
    EXPECT_EQ(bodies.last().value("text").toString(), QStringLiteral("hello again"));
    EXPECT_FALSE(bodies.last().contains("backupLang"));
    EXPECT_EQ(service.usage().eventsNamed("TranslateDialogTargetLanguageChange").last().value("Language").toString(),
              QStringLiteral("fr-fr"));

    // A swap takes the detected source ("en") as the new target.
    const int before = requests();
    dialog.swapLanguages();
    ASSERT_TRUE(waitUntilSettled(dialog));
    EXPECT_EQ(requests(), before + 1);
    const QJsonObject swapped = service.requestBodies(LoopbackService::kTextPath).last();
    EXPECT_EQ(swapped.value("sourceLang").toString(), QStringLiteral("fr-fr"));
    EXPECT_EQ(swapped.value("targetLang").toString(), QStringLiteral("en-us"));
    EXPECT_FALSE(swapped.contains("backupLang"));
}

TEST(TranslateRequest, ASwapWithoutADetectedSourceDoesNothing)
{
    LoopbackService service;
    service.server().on(LoopbackService::kTextPath, [](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::json(QJsonObject{{"translatedText", "x"}});
    });
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    params.targetLanguage = QStringLiteral("fr-fr");
    JuxTranslateDialog dialog(params);
    ASSERT_TRUE(waitUntilSettled(dialog));
    dialog.swapLanguages();
    EXPECT_EQ(service.server().requestCount(LoopbackService::kTextPath), 1);
    EXPECT_EQ(dialog.targetLanguageComboBox()->currentData().toString(), QStringLiteral("fr-fr"));
}

TEST(TranslateRequest, CountsAndWeightedLengths)
{
    EXPECT_EQ(JuxTranslateDialog::codePointCount(QString::fromUtf8("\xF0\x9F\x98\x80")), 1);
    EXPECT_EQ(JuxTranslateDialog::codePointCount(QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x8E\x89" "ab")), 4);
    EXPECT_EQ(JuxTranslateDialog::weightedTextLength(QString::fromUtf8("ab\xED\x95\x9C\xEA\xB8\x80")), 6);
    EXPECT_EQ(JuxTranslateDialog::weightedTextLength(QString::fromUtf8("\xE3\x81\x82\xE4\xB8\xAD!")), 5);
}

} // namespace TranslateRequestTest
