// A picture block whose outline lies outside its image has nothing to send: it is left out of the
// request and of the reply check alike, and the picture fails only when no block remains.
#include "TranslationTestSupport.h"

#include "translation/JuxTranslateDialog.h"
#include "translation/OcrBlockRecord.h"
#include "translation/TranslateRequest.h"
#include "translation/TranslateV3Reply.h"

#include <QJsonDocument>
#include <QTest>

#include <gtest/gtest.h>

namespace TranslateEmptyCropTest {

using TranslationTestSupport::LoopbackService;

enum class Kind
{
    Text,
    PictureInside,
    PictureOutside,
};

// A block of a 200x60 part: read text, a picture within the part, or one beyond its right edge.
JuxOcr::TextBlock blockOf(Kind kind)
{
    JuxOcr::TextBlock block;
    const double left = kind == Kind::PictureOutside ? 400 : kind == Kind::PictureInside ? 110 : 10;
    block.setOutline(QPolygonF({QPointF(left, 10), QPointF(left + 80, 10), QPointF(left + 80, 40), QPointF(left, 40)}));
    block.setTextRegion(kind == Kind::Text);
    return block;
}

struct CropCase
{
    const char* name;
    QList<Kind> blocks;
    QStringList sentIds; // empty: the request fails
    const char* error;
};

const CropCase kCropCases[] = {
    {"picture outside beside others", {Kind::Text, Kind::PictureOutside, Kind::PictureInside}, {"b0", "b2"}, ""},
    {"picture outside first", {Kind::PictureOutside, Kind::Text}, {"b1"}, ""},
    {"only a picture outside", {Kind::PictureOutside}, {}, "No text regions were detected in the image."},
};

TEST(TranslateEmptyCrop, ARecognisedPartLeavesOutThePictureItCannotCut)
{
    QImage part(200, 60, QImage::Format_RGB32);
    part.fill(Qt::white);
    for (const CropCase& c : kCropCases) {
        QList<OcrBlockRecord> records;
        for (int i = 0; i < c.blocks.size(); ++i) {
            const JuxOcr::TextBlock block = blockOf(c.blocks[i]);
            const QString text = c.blocks[i] == Kind::Text ? QStringLiteral("Hello") : QString();
            records << buildOcrBlockRecord(QStringLiteral("b%1").arg(i), block, block, part, 0, text);
        }
        maskOverlappingCrops(records);
        const TranslateRequest::ImageRequest request =
            TranslateRequest::imageRequest(requestBlocksOf(records), QStringLiteral("auto"), QStringLiteral("fr-fr"), QString());
        EXPECT_EQ(request.error, QString::fromLatin1(c.error)) << c.name;
        if (c.sentIds.isEmpty()) {
            continue;
        }
        const QJsonArray sent = QJsonDocument::fromJson(request.body).object().value("blocks").toArray();
        QStringList ids;
        for (const QJsonValue& block : sent) {
            ids << block.toObject().value("id").toString();
        }
        EXPECT_EQ(ids, c.sentIds) << c.name;
        // The service answers what it got, and the check awaits no more than that.
        QString why;
        EXPECT_TRUE(TranslateV3Reply::validate(TranslationTestSupport::v3Reply(sent, [](const QString& t) { return t; }),
                                               request.keptBlocks, &why))
            << c.name << ": " << why.toStdString();
    }
}

TEST(TranslateEmptyCrop, AReopenedPictureIsSentAgainWithoutTheBlockOutsideIt)
{
    LoopbackService service;
    service.answerImage([](const QString& text) -> QString { return QStringLiteral("ja:") + text; }, "en", "ja-jp");
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    const auto boxAt = [](int left) {
        return QJsonArray{QJsonArray{left, 10}, QJsonArray{left + 80, 10}, QJsonArray{left + 80, 40},
                          QJsonArray{left, 40}};
    };
    const QJsonObject read{{"id", "part-0-block-0"}, {"type", "text"}, {"status", "ok"}, {"box", boxAt(10)},
                           {"textDirection", 0}, {"sourceText", "Hello"}, {"translatedText", "Bonjour"}};
    // Nothing was read from it, and it lies beyond the image: there is no picture to send again.
    const QJsonObject unread{{"id", "part-0-block-1"}, {"type", "image"}, {"status", "ok"}, {"box", boxAt(400)},
                             {"textDirection", 0}, {"sourceText", ""}, {"translatedText", ""}};
    struct ReopenCase
    {
        const char* name;
        QJsonArray blocks;
        QStringList sentIds;
        const char* error;
    };
    const ReopenCase cases[] = {
        {"beside a read block", {read, unread}, {"part-0-block-0"}, ""},
        {"alone", {unread}, {}, "No text regions were detected in the image."},
    };
    for (const ReopenCase& c : cases) {
        service.server().clearRequests();
        TranslateResultParams params;
        params.result = QJsonObject{{"version", "v3"}, {"sourceLang", "auto"}, {"targetLang", "fr-fr"},
                                    {"srcLang", "en"}, {"dstLang", "fr-fr"}, {"coordinateSpace", "logical"},
                                    {"sourceText", "Hello"}, {"translatedText", "Bonjour"}, {"blocks", c.blocks}};
        params.image = image;
        params.targetLanguage = QStringLiteral("ja-jp");
        JuxTranslateDialog reopened(params);
        ASSERT_TRUE(TranslationTestSupport::waitUntilSettled(reopened)) << c.name;
        QTest::qWait(100);
        EXPECT_EQ(TranslationTestSupport::showsError(reopened), c.sentIds.isEmpty()) << c.name;
        if (c.sentIds.isEmpty()) {
            EXPECT_TRUE(TranslationTestSupport::errorText(reopened).endsWith(QString::fromLatin1(c.error)))
                << c.name << ": " << TranslationTestSupport::errorText(reopened).toStdString();
        }
        ASSERT_EQ(service.server().requestCount(LoopbackService::kImagePath), c.sentIds.isEmpty() ? 0 : 1) << c.name;
        if (c.sentIds.isEmpty()) {
            continue;
        }
        QStringList ids;
        for (const QJsonValue& block : service.requestBodies(LoopbackService::kImagePath).first().value("blocks").toArray()) {
            ids << block.toObject().value("id").toString();
        }
        EXPECT_EQ(ids, c.sentIds) << c.name;
        EXPECT_EQ(reopened.result().value("translatedText").toString(), QStringLiteral("ja:Hello")) << c.name;
    }
}

} // namespace TranslateEmptyCropTest
