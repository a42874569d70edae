// Fuzz target: the text translation service's reply as the window reads it. Any bytes: a reply
// that is no JSON object carries nothing; otherwise the translation is the "result" text, else
// the "translatedText" text, and only texts are taken as the languages the service names.
#include "FuzzSupport.h"

#include "translation/TranslateTextReply.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(velmo_fuzz::inputBytes(data, size));
    const QJsonObject reply = document.object();
    const TranslateTextReply::Reply read = TranslateTextReply::read(reply);
    if (!document.isObject()) {
        VELMO_FUZZ_CHECK(read.translated.isEmpty() && read.languages.isEmpty());
        return 0;
    }
    const QJsonValue result = reply.value(QStringLiteral("result"));
    const QJsonValue translated = reply.value(QStringLiteral("translatedText"));
    if (result.isString()) {
        VELMO_FUZZ_CHECK(read.translated == result.toString());
    } else {
        VELMO_FUZZ_CHECK(read.translated == (translated.isString() ? translated.toString() : QString()));
    }
    VELMO_FUZZ_CHECK(read.languages.size() <= 2);
    for (auto it = read.languages.begin(); it != read.languages.end(); ++it) {
        VELMO_FUZZ_CHECK(it.key() == QLatin1String("srcLang") || it.key() == QLatin1String("dstLang"));
        VELMO_FUZZ_CHECK(it.value().isString() && it.value() == reply.value(it.key()));
    }
    return 0;
}
