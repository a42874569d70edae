#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// What the public Baidu and YouDao translation requests are made of: language codes, salts,
// signatures and form bodies.
namespace TranslatePublicRequests {

// The provider's code of a language code ("zh-cht", "th-th", "ms"); empty when the provider has
// none.
QString baiduLanguageCode(const QString& code);
QString youdaoLanguageCode(const QString& code);

// 32768..65535 in decimal.
QString baiduSalt();
// The text YouDao signs: short texts whole, longer ones as first 10 + length + last 10.
QString youdaoSignInput(const QString& query);
QString md5Hex(const QByteArray& bytes);
QString sha256Hex(const QByteArray& bytes);

// Every byte outside A-Z a-z 0-9 - . _ ~ as %XX, so "+" and "&" arrive as sent.
QByteArray percentEncoded(const QString& text);
// "key=value&..." with every value percent-encoded as above.
QByteArray formBody(const QList<QPair<QString, QString>>& items);

} // namespace TranslatePublicRequests
