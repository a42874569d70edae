// What the translation window makes of its replies: the strict check of a block reply against
// the request, the merge with the request's blocks, the blocks a later re-request sends, damaged
// replies ending in the error face, the fallback tip, and the signals the openers rely on.
#include "TranslationTestSupport.h"

#include "notification/JuxMsgBox.h"
#include "translation/JuxTranslateDialog.h"
#include "translation/TranslateRequest.h"
#include "translation/TranslateV3Reply.h"
#include "utils/JuxLocalStorage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QTextEdit>

#include "translation/TranslateTextWrap.h"
#include "utils/ShownText.h"

#include <gtest/gtest.h>

namespace TranslateRepliesTest {

using TranslationTestSupport::LoopbackService;
using TranslationTestSupport::waitUntilSettled;

QJsonObject requestBlock(const QString& id, const QString& type, int direction = 0)
{
    QJsonObject block{{"id", id},
                      {"type", type},
                      {"textDirection", direction},
                      {"box", QJsonArray{QJsonArray{1, 2}, QJsonArray{30, 2}, QJsonArray{30, 12}, QJsonArray{1, 12}}},
                      {"sourceText", type == QLatin1String("text") ? QString(id + QStringLiteral(" text")) : QString()}};
    if (type == QLatin1String("image")) {
        block.insert("image", "QUFB");
    } else {
        block.insert("text", QString(id + QStringLiteral(" text")));
    }
    return block;
}

QJsonObject okBlock(const QString& id, const QString& type, const QString& source, const QString& translated)
{
    return QJsonObject{{"id", id}, {"type", type}, {"status", "ok"}, {"sourceText", source}, {"translatedText", translated}};
}

TEST(TranslateReplies, BlockRepliesAreCheckedRuleByRule)
{
    const QJsonArray request{requestBlock("a", "text"), requestBlock("b", "image")};
    const QJsonObject good{{"version", "v3"},
                           {"srcLang", "en"},
                           {"dstLang", "fr"},
                           {"blocks", QJsonArray{okBlock("a", "text", "a", "A"), okBlock("b", "image", "b", "B")}}};
    struct ReplyCase
    {
        const char* name;
        std::function<void(QJsonObject&)> damage;
        QString error; // empty: passes
    };
    const auto blockAt = [](QJsonObject& reply, int i, const QString& key, const QJsonValue& value) {
        QJsonArray blocks = reply.value("blocks").toArray();
        QJsonObject block = blocks[i].toObject();
        if (value.isUndefined()) {
            block.remove(key);
        } else {
            block.insert(key, value);
        }
        blocks[i] = block;
        reply.insert("blocks", blocks);
    };
    const ReplyCase cases[] = {
        {"complete", [](QJsonObject&) {}, ""},
        {"blocks under data",
         [](QJsonObject& r) {
             r.insert("data", QJsonObject{{"blocks", r.value("blocks")}});
             r.insert("blocks", QJsonArray());
         },
         ""},
        {"error block with message",
         [&](QJsonObject& r) {
             blockAt(r, 1, "status", "error");
             blockAt(r, 1, "errorMessage", "unreadable");
             blockAt(r, 1, "translatedText", QJsonValue::Undefined);
             blockAt(r, 1, "sourceText", QJsonValue::Undefined);
         },
         ""},
        {"other version", [](QJsonObject& r) { r.insert("version", "v2"); }, "Response version is not v3."},
        {"version as number", [](QJsonObject& r) { r.insert("version", 3); }, "Response version is not v3."},
        {"no source language", [](QJsonObject& r) { r.remove("srcLang"); }, "Response language information is incomplete."},
        {"target language not text", [](QJsonObject& r) { r.insert("dstLang", QJsonArray{"fr"}); },
         "Response language information is incomplete."},
        {"a block missing",
         [](QJsonObject& r) {
             QJsonArray blocks = r.value("blocks").toArray();
             blocks.removeLast();
             r.insert("blocks", blocks);
         },
         "Response block count does not match the request."},
        {"blocks not an array", [](QJsonObject& r) { r.insert("blocks", "a,b"); },
         "Response block count does not match the request."},
        {"unknown id", [&](QJsonObject& r) { blockAt(r, 1, "id", "c"); }, "Response contains an unknown block id."},
        {"id as number", [&](QJsonObject& r) { blockAt(r, 0, "id", 7); }, "Response contains an unknown block id."},
        {"duplicate id", [&](QJsonObject& r) { blockAt(r, 1, "id", "a"); }, "Response contains a duplicate block id."},
        {"type changed", [&](QJsonObject& r) { blockAt(r, 1, "type", "text"); },
         "Response block type does not match the request."},
        {"odd status", [&](QJsonObject& r) { blockAt(r, 0, "status", "partial"); }, "Response block status is invalid."},
        {"picture without source text", [&](QJsonObject& r) { blockAt(r, 1, "sourceText", ""); },
         "A successful image response block is missing source text."},
        {"no translation", [&](QJsonObject& r) { blockAt(r, 0, "translatedText", QJsonValue::Undefined); },
         "A successful response block is missing translated text."},
        {"error without message", [&](QJsonObject& r) { blockAt(r, 0, "status", "error"); },
         "A failed response block is missing an error message."},
        {"a block not an object",
         [](QJsonObject& r) {
             QJsonArray blocks = r.value("blocks").toArray();
             blocks[1] = QStringLiteral("b");
             r.insert("blocks", blocks);
         },
         "Response contains an unknown block id."},
    };
    for (const ReplyCase& c : cases) {
        QJsonObject reply = good;
        c.damage(reply);
        QString error;
        EXPECT_EQ(TranslateV3Reply::validate(reply, request, &error), c.error.isEmpty()) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    // Two requests under one id: every distinct id must be answered once.
    const QJsonArray repeated{requestBlock("a", "text"), requestBlock("a", "text")};
    QJsonObject twice = good;
    twice.insert("blocks", QJsonArray{okBlock("a", "text", "a", "A"), okBlock("a", "text", "a", "A")});
    QString error;
    EXPECT_FALSE(TranslateV3Reply::validate(twice, repeated, &error));
    EXPECT_EQ(error, QStringLiteral("Response contains a duplicate block id."));
}

TEST(TranslateReplies, MergedBlocksKeepTheRequestsGeometryAndJoinTheTexts)
{
    const QJsonArray request{requestBlock("a", "text", 0), requestBlock("b", "text", 1), requestBlock("c", "image", 1)};
    QJsonObject failed{{"id", "c"}, {"type", "image"}, {"status", "error"}, {"errorMessage", "unreadable"},
                       {"box", QJsonArray{QJsonArray{9, 9}}}};
    const QJsonObject reply{{"version", "v3"},
                            {"srcLang", "en"},
                            {"dstLang", "fr"},
                            {"extra", 5},
                            {"blocks",
                             QJsonArray{failed, QJsonObject{{"id", "b"}, {"srcText", "B"}, {"targetText", "BB"}},
                                        okBlock("a", "text", "A", "AA")}}};
    const QJsonObject merged = TranslateV3Reply::merge(reply, request);
    const QJsonArray blocks = merged.value("blocks").toArray();
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks[0].toObject().value("id").toString(), QStringLiteral("a"));
    EXPECT_EQ(blocks[1].toObject().value("translatedText").toString(), QStringLiteral("BB"));
    // The failed block: the request's outline wins, its own source text stays from the request.
    const QJsonObject c = blocks[2].toObject();
    EXPECT_EQ(c.value("box"), request[2].toObject().value("box"));
    EXPECT_EQ(c.value("sourceText").toString(), QString());
    EXPECT_EQ(c.value("errorMessage").toString(), QStringLiteral("unreadable"));
    EXPECT_FALSE(c.contains("image"));
    // An empty line where the text turns from horizontal to vertical; the request's source text
    // stands before the service's other names for it.
    EXPECT_EQ(merged.value("sourceText").toString(), QStringLiteral("A\n\nb text"));
    EXPECT_EQ(merged.value("translatedText").toString(), QStringLiteral("AA\n\nBB"));
    EXPECT_EQ(merged.value("coordinateSpace").toString(), QStringLiteral("logical"));
    EXPECT_EQ(merged.value("extra").toInt(), 5);

    struct DirectionCase
    {
        QList<int> directions;
        QString joined;
    };
    const DirectionCase directions[] = {{{0, 1, 1}, "A\n\nB\nC"}, {{1, 0}, "A\nB"}, {{0, 0, 1, 0, 1}, "A\nB\n\nC\nD\n\nE"}};
    for (const DirectionCase& d : directions) {
        QJsonArray req;
        QJsonArray answers;
        for (int i = 0; i < d.directions.size(); ++i) {
            const QString id = QString(QChar('A' + i));
            req.append(requestBlock(id, "text", d.directions[i]));
            answers.append(okBlock(id, "text", id, id));
        }
        const QJsonObject joined = TranslateV3Reply::merge(QJsonObject{{"items", answers}}, req);
        EXPECT_EQ(joined.value("sourceText").toString(), d.joined);
    }
}

TEST(TranslateReplies, AReRequestSendsReadTextsAndThePicturesNothingWasReadFrom)
{
    const QJsonArray previous{requestBlock("a", "text"), requestBlock("b", "image"), requestBlock("c", "image")};
    QJsonObject unread{{"id", "b"}, {"type", "image"}, {"status", "error"}, {"errorMessage", "blurred"}, {"sourceText", ""}};
    QJsonObject read = okBlock("c", "image", "read from picture", "lu");
    QJsonObject reopened{{"id", "d"}, {"status", "error"}, {"box", QJsonArray{QJsonArray{0, 0}}}};
    const QJsonObject result{{"blocks", QJsonArray{okBlock("a", "text", "a text", "A"), unread, read, reopened}}};
    int cuts = 0;
    const QJsonArray refreshed = TranslateV3Reply::refreshRequestBlocks(result, previous, [&cuts](const QJsonObject& block) {
        ++cuts;
        return block.value("id").toString() == QLatin1String("d") ? QStringLiteral("Q1VU") : QString();
    });
    ASSERT_EQ(refreshed.size(), 4);
    EXPECT_EQ(refreshed[0].toObject().value("type").toString(), QStringLiteral("text"));
    // The picture the service could not read is sent as the picture it was, not as empty text.
    EXPECT_EQ(refreshed[1].toObject(), previous[1].toObject());
    EXPECT_EQ(refreshed[2].toObject().value("type").toString(), QStringLiteral("text"));
    EXPECT_EQ(refreshed[2].toObject().value("text").toString(), QStringLiteral("read from picture"));
    EXPECT_FALSE(refreshed[2].toObject().contains("image"));
    EXPECT_EQ(refreshed[3].toObject().value("image").toString(), QStringLiteral("Q1VU"));
    EXPECT_EQ(cuts, 1);
    const TranslateRequest::ImageRequest again = TranslateRequest::imageRequest(refreshed, "auto", "de-de", "");
    EXPECT_TRUE(again.error.isEmpty()) << again.error.toStdString();
    // A result without blocks leaves the kept blocks as they were.
    EXPECT_EQ(TranslateV3Reply::refreshRequestBlocks(QJsonObject(), previous, {}), previous);
}

TEST(TranslateReplies, DamagedTextRepliesEndInTheErrorFace)
{
    struct DamagedCase
    {
        const char* name;
        QByteArray body;
        int status;
        QString error;
    };
    const QByteArray hugeText = QByteArray("word ").repeated(100 * 1024);
    const QByteArray huge = "{\"translatedText\": \"" + hugeText + "\"}";
    const DamagedCase cases[] = {
        {"not JSON", "<html>busy</html>", 200, "Invalid JSON in reply"},
        {"an array", "[{\"translatedText\": \"x\"}]", 200, "Invalid response format"},
        {"a bare number", "42", 200, "Invalid JSON in reply"},
        {"cut off", "{\"translatedText\": \"bonj", 200, "Invalid JSON in reply"},
        {"error member", "{\"error\": \"quota exceeded\"}", 200, "quota exceeded"},
        {"server error", "oops", 500, ""},
    };
    for (const DamagedCase& c : cases) {
        LoopbackService service;
        service.server().on(LoopbackService::kTextPath, [&c](const velmo::test::HttpRequest&) {
            return velmo::test::HttpResponse::raw(c.status, c.body, "application/json");
        });
        TranslateTextParams params;
        params.text = QStringLiteral("hello");
        JuxTranslateDialog dialog(params);
        QSignalSpy errors(&dialog, &JuxTranslateDialog::sigTranslateError);
        ASSERT_TRUE(waitUntilSettled(dialog)) << c.name;
        EXPECT_TRUE(TranslationTestSupport::showsError(dialog)) << c.name;
        ASSERT_EQ(errors.count(), 1) << c.name;
        if (!c.error.isEmpty()) {
            EXPECT_EQ(errors.first().first().toString(), c.error) << c.name;
            EXPECT_EQ(TranslationTestSupport::errorText(dialog), QStringLiteral("Translation failed: ") + c.error) << c.name;
        }
    }
    // A huge translation is shown (cut where laying it out would hold the window up), not refused.
    LoopbackService service;
    service.server().on(LoopbackService::kTextPath, [&huge](const velmo::test::HttpRequest&) {
        return velmo::test::HttpResponse::raw(200, huge, "application/json");
    });
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    JuxTranslateDialog dialog(params);
    ASSERT_TRUE(waitUntilSettled(dialog));
    EXPECT_FALSE(TranslationTestSupport::showsError(dialog));
    EXPECT_EQ(dialog.translatedTextEdit()->toPlainText(),
              ShownText::bounded(QString::fromLatin1(hugeText), TranslateTextWrap::kMaxShownChars));
}

TEST(TranslateReplies, ASuccessIsHandedOutAndMayCloseTheSourcePin)
{
    for (bool autoClose : {false, true}) {
        LoopbackService service;
        service.answerText([](const QString&) { return QStringLiteral("bonjour"); }, "en", "fr-fr");
        LocalStorage.set(QStringLiteral("Translate.CloseSourcePinAfterTranslation"), autoClose);
        TranslateTextParams params;
        params.text = QStringLiteral("hello");
        params.targetLanguage = QStringLiteral("fr-fr");
        params.fallbackLanguage = QStringLiteral("en-us");
        JuxTranslateDialog dialog(params);
        QSignalSpy finished(&dialog, &JuxTranslateDialog::sigTranslateFinished);
        QSignalSpy closePin(&dialog, &JuxTranslateDialog::sigCloseSourcePinRequested);
        ASSERT_TRUE(waitUntilSettled(dialog));
        ASSERT_EQ(finished.count(), 1);
        const QJsonObject result = finished.first().first().toJsonObject();
        EXPECT_EQ(result.value("sourceText").toString(), QStringLiteral("hello"));
        EXPECT_EQ(result.value("translatedText").toString(), QStringLiteral("bonjour"));
        EXPECT_EQ(result.value("sourceLang").toString(), QStringLiteral("auto"));
        EXPECT_EQ(result.value("targetLang").toString(), QStringLiteral("fr-fr"));
        EXPECT_EQ(result.value("backupLang").toString(), QStringLiteral("en-us"));
        EXPECT_EQ(result.value("srcLang").toString(), QStringLiteral("en"));
        EXPECT_EQ(closePin.count(), autoClose ? 1 : 0);
        const QList<QJsonObject> success = service.usage().eventsNamed("TranslateDialogSuccess");
        ASSERT_EQ(success.size(), 1);
        EXPECT_EQ(success.first(), (QJsonObject{{"SourceLang", "en"}, {"TargetLang", "fr-fr"}}));
        EXPECT_FALSE(dialog.ratingWidget()->isHidden());
        EXPECT_EQ(dialog.sourceLanguageComboBox()->itemText(0), QStringLiteral("Auto Detect(English)"));
    }
}

// The character count under the translation shows every digit and keeps clear of the rating
// question beside it, also for a translation of hundreds of thousands of characters.
TEST(TranslateReplies, TheCharacterCountIsWholeAndApartFromTheRating)
{
    LoopbackService service;
    service.answerText([](const QString&) { return QString(123456, QLatin1Char('x')); }, "en", "fr-fr");
    TranslateTextParams params;
    params.text = QStringLiteral("hello");
    params.targetLanguage = QStringLiteral("fr-fr");
    JuxTranslateDialog dialog(params);
    dialog.show();
    ASSERT_TRUE(waitUntilSettled(dialog));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* count = dialog.findChild<QLabel*>(QStringLiteral("translatedCharacterCountLabel"));
    ASSERT_NE(count, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count->text() == QStringLiteral("123456"); }, 5000));
    ASSERT_FALSE(dialog.ratingWidget()->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_GE(count->contentsRect().width(), count->fontMetrics().horizontalAdvance(count->text()));
    QWidget* rating = dialog.ratingWidget();
    const int countEnd = count->mapTo(&dialog, QPoint(count->width(), 0)).x();
    const int ratingStart = rating->mapTo(&dialog, QPoint(0, 0)).x();
    EXPECT_LT(countEnd, ratingStart);
    for (QLabel* question : rating->findChildren<QLabel*>(QStringLiteral("ratingLabel"))) {
        EXPECT_GE(question->width(), question->fontMetrics().horizontalAdvance(question->text()));
    }
}

TEST(TranslateReplies, AFallbackIsToldUntilTheUserSaysNoMore)
{
    LoopbackService service;
    service.answerText([](const QString&) { return QStringLiteral("你好"); }, "en", "zh-cn");
    // Each tip is recorded; the second is ticked "Don't remind again".
    QStringList tips;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&tips] {
        auto* box = qobject_cast<JuxMsgBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        tips << box->messageLabel()->text();
        box->notAskAgainBox()->setChecked(tips.size() == 2);
        box->done(1);
    });
    answer.start(10);
    for (int round = 0; round < 4; ++round) {
        TranslateTextParams params;
        params.text = QStringLiteral("hello");
        params.targetLanguage = QStringLiteral("en-us");
        params.fallbackLanguage = QStringLiteral("zh-cn");
        JuxTranslateDialog dialog(params);
        ASSERT_TRUE(waitUntilSettled(dialog));
        // A tip is due 100 ms after the reply; a timer due after it has fired once that is past.
        QObject due;
        bool past = false;
        QTimer::singleShot(150, &due, [&past] { past = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return past && !QApplication::activeModalWidget(); }, 30000));
    }
    ASSERT_EQ(tips.size(), 2);
    EXPECT_TRUE(tips.first().contains(QStringLiteral("(English)")));
    EXPECT_TRUE(tips.first().contains(QStringLiteral("(Simplified Chinese)")));
    EXPECT_TRUE(LocalStorage.get(QStringLiteral("Translate.FallbackLanguageNoAsk"), false).toBool());
}

} // namespace TranslateRepliesTest
