// What the window hands out and takes back: a result reopens without a request while its
// languages fit and with exactly one when they do not, and pictures too large are refused with
// a message before any work.
#include "TranslationTestSupport.h"

#include "notification/JuxMsgBox.h"
#include "translation/JuxTranslateDialog.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace TranslateResultsTest {

using TranslationTestSupport::LoopbackService;
using TranslationTestSupport::waitUntilSettled;

TEST(TranslateResults, AnEmittedTextResultReopensWithoutARequestWhileItsLanguagesFit)
{
    LoopbackService service;
    service.answerText([](const QString& text) -> QString { return QStringLiteral("fr:") + text; }, "en", "fr-fr");
    QJsonObject result;
    {
        TranslateTextParams params;
        params.text = QStringLiteral("hello");
        params.targetLanguage = QStringLiteral("fr-fr");
        JuxTranslateDialog first(params);
        QSignalSpy finished(&first, &JuxTranslateDialog::sigTranslateFinished);
        ASSERT_TRUE(waitUntilSettled(first));
        ASSERT_EQ(finished.count(), 1);
        result = finished.first().first().toJsonObject();
    }
    ASSERT_EQ(service.server().requestCount(LoopbackService::kTextPath), 1);

    struct ReopenCase
    {
        const char* name;
        QString target;
        int newRequests;
        QString shown;
    };
    const ReopenCase cases[] = {
        {"same target", "fr-fr", 0, "fr:hello"},
        {"another target", "ja-jp", 1, "fr:hello"},
    };
    for (const ReopenCase& c : cases) {
        const int before = service.server().requestCount(LoopbackService::kTextPath);
        TranslateResultParams params;
        params.result = result;
        params.targetLanguage = c.target;
        JuxTranslateDialog reopened(params);
        ASSERT_TRUE(waitUntilSettled(reopened)) << c.name;
        QTest::qWait(200);
        EXPECT_EQ(service.server().requestCount(LoopbackService::kTextPath) - before, c.newRequests) << c.name;
        EXPECT_EQ(reopened.sourceTextEdit()->toPlainText(), QStringLiteral("hello")) << c.name;
        EXPECT_EQ(reopened.translatedTextEdit()->toPlainText(), c.shown) << c.name;
        if (c.newRequests > 0) {
            const QJsonObject body = service.requestBodies(LoopbackService::kTextPath).last();
            EXPECT_EQ(body.value("targetLang").toString(), c.target) << c.name;
            EXPECT_EQ(body.value("text").toString(), QStringLiteral("hello")) << c.name;
        }
    }
}

TEST(TranslateResults, AReopenedPictureResultWhoseLanguagesNoLongerFitIsSentAsBlocksAgain)
{
    LoopbackService service;
    service.answerImage([](const QString& text) -> QString { return QStringLiteral("ja:") + text; }, "en", "ja-jp");
    service.answerText([](const QString& text) { return text; }, "en", "ja-jp");
    const QJsonArray box{QJsonArray{10, 10}, QJsonArray{150, 10}, QJsonArray{150, 40}, QJsonArray{10, 40}};
    const QJsonObject result{
        {"version", "v3"}, {"sourceLang", "auto"}, {"targetLang", "fr-fr"}, {"srcLang", "en"}, {"dstLang", "fr-fr"},
        {"coordinateSpace", "logical"}, {"sourceText", "Hello world"}, {"translatedText", "Bonjour le monde"},
        {"blocks", QJsonArray{QJsonObject{{"id", "part-0-block-0"}, {"type", "text"}, {"status", "ok"}, {"box", box},
                                          {"textDirection", 0}, {"sourceText", "Hello world"},
                                          {"translatedText", "Bonjour le monde"}}}}};
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);

    struct ReopenCase
    {
        const char* name;
        QString target;
        int imageRequests;
    };
    const ReopenCase cases[] = {{"same target", "fr-fr", 0}, {"another target", "ja-jp", 1}};
    for (const ReopenCase& c : cases) {
        const int before = service.server().requestCount(LoopbackService::kImagePath);
        TranslateResultParams params;
        params.result = result;
        params.image = image;
        params.targetLanguage = c.target;
        JuxTranslateDialog reopened(params);
        ASSERT_TRUE(waitUntilSettled(reopened)) << c.name;
        QTest::qWait(200);
        EXPECT_FALSE(TranslationTestSupport::showsError(reopened))
            << c.name << ": " << TranslationTestSupport::errorText(reopened).toStdString();
        EXPECT_EQ(service.server().requestCount(LoopbackService::kTextPath), 0) << c.name;
        EXPECT_EQ(service.server().requestCount(LoopbackService::kImagePath) - before, c.imageRequests) << c.name;
        if (c.imageRequests > 0) {
            const QJsonArray blocks = service.requestBodies(LoopbackService::kImagePath).last().value("blocks").toArray();
            ASSERT_EQ(blocks.size(), 1) << c.name;
            EXPECT_EQ(blocks[0].toObject().value("type").toString(), QStringLiteral("text")) << c.name;
            EXPECT_EQ(blocks[0].toObject().value("text").toString(), QStringLiteral("Hello world")) << c.name;
            EXPECT_EQ(reopened.result().value("translatedText").toString(), QStringLiteral("ja:Hello world")) << c.name;
        }
    }
}

TEST(TranslateResults, PicturesTooLargeAreRefusedWithAMessage)
{
    struct SizeCase
    {
        QSize size;
        bool accepted;
        const char* says;
    };
    const SizeCase cases[] = {
        {{8000, 30000}, true, ""},
        {{8001, 10}, false, "over 8000 pixels wide"},
        {{10, 30001}, false, "over 30000 pixels high"},
        {{9000, 31000}, false, "over 30000 pixels high"},
    };
    QStringList messages;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&messages] {
        auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            messages << box->messageLabel()->text();
            box->done(1);
        }
    });
    answer.start(10);
    for (const SizeCase& c : cases) {
        messages.clear();
        // Only the size matters: one bit a pixel keeps 8000×30000 small.
        const QImage image(c.size, QImage::Format_Mono);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(JuxTranslateDialog::checkImageSize(image, nullptr), c.accepted) << c.size.width() << "x" << c.size.height();
        if (c.accepted) {
            EXPECT_TRUE(messages.isEmpty()) << c.size.width() << "x" << c.size.height();
        } else {
            ASSERT_EQ(messages.size(), 1) << c.size.width() << "x" << c.size.height();
            EXPECT_TRUE(messages.first().contains(QLatin1String(c.says))) << messages.first().toStdString();
        }
    }
}

} // namespace TranslateResultsTest
