#pragma once

#include <QJsonObject>
#include <QString>

// The text translation service's reply: the translation ("result", else "translatedText") and
// the languages the service names ("srcLang", "dstLang"; only texts are taken).
namespace TranslateTextReply {

struct Reply
{
    QString translated; // empty: the reply carries no translation
    QJsonObject languages;
};

Reply read(const QJsonObject& reply);

} // namespace TranslateTextReply
