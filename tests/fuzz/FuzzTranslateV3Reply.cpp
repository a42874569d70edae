// Fuzz target: the image translation service's block reply and the result pins keep. The input is
// the request's blocks (a JSON array) and the reply, split at the first "\n--\n"; without the
// split a fixed request of a text and a picture block is used. A reply the check lets through
// merges into one block per request block in request order; whatever the result holds, the
// blocks of a re-request are text blocks with text or picture blocks with a picture, and the
// result converts to logical pixels.
#include "FuzzSupport.h"

#include "translation/TranslateRequest.h"
#include "translation/TranslateResultJson.h"
#include "translation/TranslateV3Reply.h"

#include <QJsonDocument>
#include <QSet>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

namespace {

QJsonArray fixedRequest()
{
    const QJsonArray box{QJsonArray{1, 2}, QJsonArray{30, 2}, QJsonArray{30, 12}, QJsonArray{1, 12}};
    return QJsonArray{
        QJsonObject{{"id", "a"}, {"type", "text"}, {"text", "a"}, {"sourceText", "a"}, {"box", box}, {"textDirection", 0}},
        QJsonObject{{"id", "b"}, {"type", "image"}, {"image", "QUFB"}, {"box", box}, {"textDirection", 1}},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = velmo_fuzz::inputBytes(data, size);
    const int split = input.indexOf("\n--\n");
    const QJsonArray request = split < 0 ? fixedRequest() : QJsonDocument::fromJson(input.left(split)).array();
    const QJsonObject reply = QJsonDocument::fromJson(split < 0 ? input : input.mid(split + 4)).object();

    QString error;
    const bool valid = TranslateV3Reply::validate(reply, request, &error);
    VELMO_FUZZ_CHECK(valid == error.isEmpty());
    const QJsonObject merged = TranslateV3Reply::merge(reply, request);
    const QJsonArray blocks = merged.value(QStringLiteral("blocks")).toArray();
    VELMO_FUZZ_CHECK(blocks.size() == request.size());
    if (valid) {
        for (int i = 0; i < request.size(); ++i) {
            VELMO_FUZZ_CHECK(blocks[i].toObject().value(QStringLiteral("id")) ==
                             request[i].toObject().value(QStringLiteral("id")));
        }
    }

    // A re-request of the shown result: a cut picture for every block that asks for one.
    for (const QJsonObject& result : {merged, reply}) {
        const QJsonArray again = TranslateV3Reply::refreshRequestBlocks(
            result, request, [](const QJsonObject&) { return QStringLiteral("Q1VU"); });
        if (TranslateResultJson::resultBlocks(result).isEmpty()) {
            VELMO_FUZZ_CHECK(again == request);
            continue;
        }
        for (const QJsonValue& value : again) {
            const QJsonObject block = value.toObject();
            const QString type = block.value(QStringLiteral("type")).toString();
            if (type == QLatin1String("image")) {
                VELMO_FUZZ_CHECK(!block.value(QStringLiteral("image")).toString().isEmpty());
            } else {
                VELMO_FUZZ_CHECK(type == QLatin1String("text"));
                VELMO_FUZZ_CHECK(!block.value(QStringLiteral("text")).toString().isEmpty());
            }
        }
        // Whatever was refused there is said in words; a body goes out only without a refusal.
        const TranslateRequest::ImageRequest next = TranslateRequest::imageRequest(again, "auto", "fr-fr", "");
        VELMO_FUZZ_CHECK(next.error.isEmpty() != next.body.isEmpty());
    }

    for (double ratio : {0.0, 1.0, 2.5}) {
        QJsonObject logical = reply;
        TranslateResultJson::convertResultToLogical(logical, ratio);
        VELMO_FUZZ_CHECK(logical.value(QStringLiteral("coordinateSpace")).toString() == QLatin1String("logical"));
    }
    return 0;
}
