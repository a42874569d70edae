#include "translation/TranslateEngineBaidu.h"

#include "translation/TranslatePublicHosts.h"
#include "translation/TranslatePublicReplies.h"
#include "translation/TranslatePublicRequests.h"

#include <QBuffer>
#include <QHttpMultiPart>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

using namespace TranslatePublicRequests;

void TranslateEngineBaidu::translateText(const QString& text, const QString& to, const QString& from)
{
    Q_UNUSED(from);
    mTargetCode = baiduLanguageCode(to);
    mRequestKind = TextRequest;
    if (refuseTarget(mTargetCode)) {
        return;
    }
    const QString salt = baiduSalt();
    const QString sign = md5Hex((mAppId + text + salt + mSecretKey).toUtf8());
    // Every value is percent-encoded: a bare "+" would reach Baidu as a space and spoil the sign.
    const QByteArray body = formBody({{QStringLiteral("appid"), mAppId},
                                      {QStringLiteral("q"), text},
                                      {QStringLiteral("from"), QStringLiteral("auto")},
                                      {QStringLiteral("to"), mTargetCode},
                                      {QStringLiteral("salt"), salt},
                                      {QStringLiteral("sign"), sign}});
    postForm(TranslatePublicHosts::baiduRoot() + QStringLiteral("/api/trans/vip/translate"), body,
             QStringLiteral("application/x-www-form-urlencoded"));
}

void TranslateEngineBaidu::translateImage(const QPixmap& image, const QString& to, const QString& from)
{
    Q_UNUSED(from);
    mTargetCode = baiduLanguageCode(to);
    mRequestKind = PictureRequest;
    if (refuseTarget(mTargetCode)) {
        return;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    const QString salt = baiduSalt();
    const QString cuid = QStringLiteral("APICUID");
    const QString mac = QStringLiteral("mac");
    const QString sign = md5Hex((mAppId + md5Hex(jpeg) + salt + cuid + mac + mSecretKey).toUtf8());

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("from"), QStringLiteral("auto"));
    query.addQueryItem(QStringLiteral("to"), QString::fromLatin1(percentEncoded(mTargetCode)));
    query.addQueryItem(QStringLiteral("appid"), QString::fromLatin1(percentEncoded(mAppId)));
    query.addQueryItem(QStringLiteral("salt"), salt);
    query.addQueryItem(QStringLiteral("sign"), sign);
    query.addQueryItem(QStringLiteral("cuid"), cuid);
    query.addQueryItem(QStringLiteral("mac"), mac);
    query.addQueryItem(QStringLiteral("paste"), QStringLiteral("1"));
    query.addQueryItem(QStringLiteral("version"), QStringLiteral("3"));
    QUrl url(TranslatePublicHosts::baiduRoot() + QStringLiteral("/api/trans/sdk/picture"));
    url.setQuery(query);

    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"image\"; filename=\"%1\"").arg(QStringLiteral("image.jpg")));
    part.setBody(jpeg);
    multiPart->append(part);
    postMultipart(QNetworkRequest(url), multiPart);
}

bool TranslateEngineBaidu::resolveText(const QByteArray& body, QString& text, QString& error) const
{
    return resolveBaiduTextTranslateResult(body, text, error);
}

bool TranslateEngineBaidu::resolvePicture(const QByteArray& body, QByteArray& picture, TranslateBlockList& blocks,
                                         QString& error) const
{
    return resolveBaiduImageTranslateResult(body, picture, blocks, error);
}
