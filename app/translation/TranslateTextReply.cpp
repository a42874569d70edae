#include "translation/TranslateTextReply.h"

namespace TranslateTextReply {

Reply read(const QJsonObject& reply)
{
    Reply read;
    const QJsonValue result = reply.value(QStringLiteral("result"));
    read.translated =
        result.isString() ? result.toString() : reply.value(QStringLiteral("translatedText")).toString();
    for (const QString& key : {QStringLiteral("srcLang"), QStringLiteral("dstLang")}) {
        const QJsonValue value = reply.value(key);
        if (value.isString()) {
            read.languages.insert(key, value);
        }
    }
    return read;
}

} // namespace TranslateTextReply
