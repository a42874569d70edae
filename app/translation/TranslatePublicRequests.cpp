#include "translation/TranslatePublicRequests.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace TranslatePublicRequests {

namespace {

struct CodeRow
{
    const char* code;
    const char* baidu; // nullptr: Baidu has no own code
    const char* youdao;
};

const CodeRow kCodes[] = {
    {"zh-cn", "zh", "zh-CHS"}, {"zh-cht", "zh", "zh-CHT"}, {"en-us", "en", "en"},    {"en-gb", "en", "en"},
    {"fr-fr", "fra", "fr"},    {"es-es", "spa", "es"},     {"de-de", "de", "de"},    {"ja-jp", "jp", "ja"},
    {"ko-kr", "kor", "ko"},    {"ru-ru", "ru", "ru"},      {"pt-br", "pt", "pt"},    {"it-it", "it", "it"},
    {"ar-eg", "ara", "ar"},    {"hi-in", "hi", "hi"},      {"ms-my", nullptr, "ms"}, {"th-th", nullptr, "th"},
    {"vi-vn", nullptr, "vi"},  {"id-id", nullptr, "id"},   {"nl-nl", "nl", "nl"},    {"tr-tr", "tr", "tr"},
    {"pl-pl", "pl", "pl"},     {"pt-pt", "pt", "pt"},      {"sv-se", "swe", "sv"},   {"auto", "auto", "auto"},
};

} // namespace

QString baiduLanguageCode(const QString& code)
{
    for (const CodeRow& row : kCodes) {
        if (row.baidu && code == QLatin1String(row.code)) {
            return QString::fromLatin1(row.baidu);
        }
    }
    return code;
}

QString youdaoLanguageCode(const QString& code)
{
    for (const CodeRow& row : kCodes) {
        if (code == QLatin1String(row.code)) {
            return QString::fromLatin1(row.youdao);
        }
    }
    return code;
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
