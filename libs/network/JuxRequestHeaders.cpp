#include "network/JuxRequestHeaders.h"

#include "utils/JuxVersion.h"

#include <QCoreApplication>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>
#include <QVersionNumber>

namespace {
const QString kDefaultLanguage = QStringLiteral("en-us");
} // namespace

QString JuxRequestHeaders::userAgentText()
{
    const QString version = JuxVersion();
    // Not qApp: built beside a file that includes QApplication it names a widget application,
    // and a console host has none.
    const QCoreApplication* app = QCoreApplication::instance();
    QString language = app ? app->property("AppLanguage").toString() : QString();
    if (language.isEmpty()) {
        language = kDefaultLanguage;
    }
    // The services read the system field as "<name> major.minor.micro"; here that is the kernel.
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    const QString system = QStringLiteral("Linux %1.%2.%3")
                               .arg(kernel.majorVersion())
                               .arg(kernel.minorVersion())
                               .arg(kernel.microVersion());
    const QString region = app ? app->property("AppDistRegion").toString() : QString();
    return QStringLiteral("Velmo;%1;%2;%3;%4;%5;%6")
        .arg(version, language, system, QSysInfo::currentCpuArchitecture(), region, language);
}

JuxXxh64::Lanes JuxRequestHeaders::defaultSignatureKey()
{
    return {0x6A09E667F3BCC908ULL, 0xBB67AE8584CAA73BULL, 0x3C6EF372FE94F82BULL, 0xA54FF53A5F1D36F1ULL};
}

QString JuxRequestHeaders::signatureKeyToText(const JuxXxh64::Lanes& key)
{
    QString text;
    for (quint64 word : key) {
        text += QStringLiteral("%1").arg(word, 16, 16, QLatin1Char('0'));
    }
    return text;
}

bool JuxRequestHeaders::signatureKeyFromText(const QString& text, JuxXxh64::Lanes* key)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!key || !pattern.match(text).hasMatch()) {
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        (*key)[i] = text.mid(16 * i, 16).toULongLong(nullptr, 16);
    }
    return true;
}

QByteArray JuxRequestHeaders::signature(const QUrl& url, const QByteArray& body, const JuxXxh64::Lanes& key)
{
    QString signedText = url.path(QUrl::FullyDecoded);
    if (url.hasQuery()) {
        signedText += QLatin1Char('?') + url.query();
    }
    JuxXxh64 hash(key);
    const QByteArray text = signedText.toUtf8();
    hash.update(text.constData(), static_cast<size_t>(text.size()));
    if (!body.isEmpty()) {
        hash.update(body.constData(), static_cast<size_t>(body.size()));
    }
    return QByteArray::number(hash.digest(), 16);
}

void JuxRequestHeaders::signRequest(QNetworkRequest& request, const QByteArray& body,
                                    const JuxXxh64::Lanes& key)
{
    request.setRawHeader(QByteArrayLiteral("x-hash"), signature(request.url(), body, key));
}
