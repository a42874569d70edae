#include "translation/TranslatePublicRequests.h"

#include "translation/TranslateLanguages.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace TranslatePublicRequests {

namespace {

struct CodeRow
{
    const char* code; // as normalizeTranslateLanguage gives it
    const char* baidu;
    const char* youdao;
};

// Every language the translation window offers, in each provider's own code.
const CodeRow kCodes[] = {
    {"zh-cn", "zh", "zh-CHS"}, {"zh-cht", "cht", "zh-CHT"}, {"en-us", "en", "en"},  {"ja-jp", "jp", "ja"},
    {"ko-kr", "kor", "ko"},    {"fr-fr", "fra", "fr"},      {"de-de", "de", "de"},  {"es-es", "spa", "es"},
    {"pt-pt", "pt", "pt"},     {"pt-br", "pt", "pt"},       {"id", "id", "id"},     {"ms", "may", "ms"},
    {"it", "it", "it"},        {"ru", "ru", "ru"},          {"th", "th", "th"},     {"vi", "vie", "vi"},
    {"ar", "ara", "ar"},       {"ar-eg", "ara", "ar"},      {"tr", "tr", "tr"},     {"hi-in", "hi", "hi"},
    {"nl-nl", "nl", "nl"},     {"pl-pl", "pl", "pl"},       {"sv-se", "swe", "sv"}, {"auto", "auto", "auto"},
};

const CodeRow* rowOf(const QString& code)
{
    const QString key = normalizeTranslateLanguage(code);
    for (const CodeRow& row : kCodes) {
        if (key == QLatin1String(row.code)) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

QString baiduLanguageCode(const QString& code)
{
    const CodeRow* row = rowOf(code);
    return row ? QString::fromLatin1(row->baidu) : QString();
}

QString youdaoLanguageCode(const QString& code)
{
    const CodeRow* row = rowOf(code);
    return row ? QString::fromLatin1(row->youdao) : QString();
}

QString baiduSalt()
{
    const quint32 value = (QRandomGenerator::global()->generate() >> 17) | 0x8000u;
    return QString::number(value);
}

QString youdaoSignInput(const QString& query)
{
    if (query.size() <= 20) {
        return query;
    }
    return query.left(10) + QString::number(query.size()) + query.right(10);
}

QString md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray percentEncoded(const QString& text)
{
    // Qt leaves exactly the unreserved characters of RFC 3986 as they are.
    return text.toUtf8().toPercentEncoding();
}

QByteArray formBody(const QList<QPair<QString, QString>>& items)
{
    QByteArray body;
    for (const auto& item : items) {
        if (!body.isEmpty()) {
            body += '&';
        }
        body += percentEncoded(item.first) + '=' + percentEncoded(item.second);
    }
    return body;
}

} // namespace TranslatePublicRequests
