#include "PublicTranslateFake.h"

#include "configuration/ConfStorage.h"
#include "network/JuxNetwork.h"
#include "translation/TranslateKeyData.h"
#include "translation/TranslatePublicHosts.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

QString hex(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

QString region(const char* separator)
{
    QStringList parts;
    for (int v : PublicTranslateFake::kRegion) {
        parts << QString::number(v);
    }
    return parts.join(QLatin1String(separator));
}

} // namespace

constexpr int PublicTranslateFake::kRegion[4];

PublicTranslateFake::PublicTranslateFake(quint16 port)
{
    if (port != 0 && !mServer.listenOn(port)) {
        return;
    }
    QSslCertificate certificate;
    QSslKey key;
    if (!velmo::test::LoopbackHttpServer::makeSelfSignedCertificate(&certificate, &key)) {
        return;
    }
    mServer.enableTls(certificate, key);
    mFormerSsl = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = mFormerSsl;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    TranslatePublicHosts::setBaiduRoot(mServer.url(QString()));
    TranslatePublicHosts::setYoudaoRoot(mServer.url(QString()));

    servedPicture = QImage(480, 240, QImage::Format_RGB32);
    servedPicture.fill(QColor(30, 120, 200));
    QBuffer buffer(&servedBytes);
    buffer.open(QIODevice::WriteOnly);
    servedPicture.save(&buffer, "PNG");

    mServer.on("/api", [this](const HttpRequest& r) { return youdao(r, false); });
    mServer.on("/ocrtransapi", [this](const HttpRequest& r) { return youdao(r, true); });
    mServer.on("/api/trans/vip/translate", [this](const HttpRequest& r) { return baiduText(r); });
    mServer.on("/api/trans/sdk/picture", [this](const HttpRequest& r) { return baiduPicture(r); });
    mReady = true;
}

PublicTranslateFake::~PublicTranslateFake()
{
    if (mReady) {
        TranslatePublicHosts::setBaiduRoot(QString());
        TranslatePublicHosts::setYoudaoRoot(QString());
        QSslConfiguration::setDefaultConfiguration(mFormerSsl);
    }
}

QMap<QString, QString> PublicTranslateFake::formFields(const QByteArray& body)
{
    QMap<QString, QString> fields;
    for (const QByteArray& pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        value.replace('+', ' ');
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

HttpResponse PublicTranslateFake::youdao(const HttpRequest& request, bool picture) const
{
    const QMap<QString, QString> f = formFields(request.body);
    const QString q = f.value("q");
    const QString input = q.size() <= 20 ? q : q.left(10) + QString::number(q.size()) + q.right(10);
    const QString sign = hex((f.value("appKey") + input + f.value("salt") + f.value("curtime") + mSecret).toUtf8(),
                             QCryptographicHash::Sha256);
    if (f.value("appKey") != mAppId || f.value("sign") != sign) {
        return HttpResponse::json({{"errorCode", "202"}, {"msg", "signature mismatch"}});
    }
    if (!picture) {
        return HttpResponse::json({{"errorCode", "0"}, {"translation", QJsonArray{q.toUpper()}}});
    }
    return HttpResponse::json({{"errorCode", "0"},
                               {"render_image", QString::fromLatin1(servedBytes.toBase64())},
                               {"resRegions", QJsonArray{QJsonObject{{"context", "Hello"},
                                                                     {"tranContent", "HELLO"},
                                                                     {"boundingBox", region(",")}}}}});
}

HttpResponse PublicTranslateFake::baiduText(const HttpRequest& request) const
{
    const QMap<QString, QString> f = formFields(request.body);
    const QString sign = hex((f.value("appid") + f.value("q") + f.value("salt") + mSecret).toUtf8(), QCryptographicHash::Md5);
    if (f.value("appid") != mAppId || f.value("sign") != sign) {
        return HttpResponse::json({{"error_code", "54001"}, {"error_msg", "Invalid Sign"}});
    }
    return HttpResponse::json(
        {{"trans_result", QJsonArray{QJsonObject{{"src", f.value("q")}, {"dst", f.value("q").toUpper()}}}}});
}

HttpResponse PublicTranslateFake::baiduPicture(const HttpRequest& request) const
{
    const QUrlQuery query(QString::fromUtf8(request.query()));
    // The one part's body lies between its headers' blank line and the closing boundary.
    const int start = request.body.indexOf("\r\n\r\n");
    const int end = request.body.lastIndexOf("\r\n--");
    const QByteArray jpeg = start < 0 || end < start ? QByteArray() : request.body.mid(start + 4, end - start - 4);
    const QString sign = hex((query.queryItemValue("appid") + hex(jpeg, QCryptographicHash::Md5) +
                              query.queryItemValue("salt") + "APICUID" + "mac" + mSecret)
                                 .toUtf8(),
                             QCryptographicHash::Md5);
    if (query.queryItemValue("appid") != mAppId || query.queryItemValue("sign") != sign) {
        return HttpResponse::json({{"error_code", "54001"}, {"error_msg", "Invalid Sign"}});
    }
    return HttpResponse::json(
        {{"error_code", "0"},
         {"data", QJsonObject{{"pasteImg", QString::fromLatin1(servedBytes.toBase64())},
                              {"content", QJsonArray{QJsonObject{{"src", "Hello"}, {"dst", "HELLO"}, {"rect", region(" ")}}}}}}});
}

void routeTranslateServiceTo(const velmo::test::LoopbackHttpServer& server)
{
    static QString root;
    root = server.url(QString());
    JuxNetwork* network = JuxNetwork::instance();
    if (network->hasEndpoint(QStringLiteral("TranslateText"))) {
        return;
    }
    network->registerVariableCallback(QStringLiteral("TRANSLATE_TEST_SERVICE"), [](const QString&) { return root; });
    for (const char* name : {"TranslateText", "TranslateImage"}) {
        JuxNetwork::EndpointInfo info;
        info.url = QStringLiteral("{TRANSLATE_TEST_SERVICE}/") + QLatin1String(name);
        network->registerEndpoint(QLatin1String(name), info);
    }
}

void serveTranslateTextOn(velmo::test::LoopbackHttpServer& server)
{
    routeTranslateServiceTo(server);
    server.on("/TranslateText", [](const velmo::test::HttpRequest& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        return velmo::test::HttpResponse::json(
            QJsonObject{{"translateText", QString(QStringLiteral("service:") + body.value("content").toString())}});
    });
}

void storeTranslateKey(const char* service, const char* id, const char* secret, qint64 flags, int mode)
{
    TranslateKeyData key;
    key.service = QLatin1String(service);
    key.appId = QLatin1String(id);
    key.secretKey = QLatin1String(secret);
    key.flags = flags;
    ConfStorage::instance()->set(QStringLiteral("System.Translate.TranslateKey"), formatTranslateKey(key));
    ConfStorage::instance()->set(QStringLiteral("System.Translate.TranslationMode"), mode);
}
