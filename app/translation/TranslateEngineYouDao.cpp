#include "translation/TranslateEngineYouDao.h"

#include "translation/TranslatePublicHosts.h"
#include "translation/TranslatePublicReplies.h"
#include "translation/TranslatePublicRequests.h"

#include <QBuffer>
#include <QDateTime>
#include <QUuid>

using namespace TranslatePublicRequests;

void TranslateEngineYouDao::translateText(const QString& text, const QString& to, const QString& from)
{
    Q_UNUSED(from);
    mRequestKind = TextRequest;
    mQueryText = text;
    send(to, QStringLiteral("/api"));
}

void TranslateEngineYouDao::translateImage(const QPixmap& image, const QString& to, const QString& from)
{
    Q_UNUSED(from);
    mRequestKind = PictureRequest;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    mQueryText = QString::fromLatin1(jpeg.toBase64());
    send(to, QStringLiteral("/ocrtransapi"));
}

void TranslateEngineYouDao::send(const QString& to, const QString& path)
{
    mTargetCode = youdaoLanguageCode(to);
    if (refuseTarget(mTargetCode)) {
        return;
    }
    const QString curtime = QString::number(QDateTime::currentSecsSinceEpoch());
    const QString salt = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString input = mQueryText.isEmpty() ? QString() : youdaoSignInput(mQueryText);
    const QString sign = sha256Hex((mAppId + input + salt + curtime + mSecretKey).toUtf8());
    QList<QPair<QString, QString>> items = {{QStringLiteral("from"), QStringLiteral("auto")},
                                            {QStringLiteral("to"), mTargetCode},
                                            {QStringLiteral("signType"), QStringLiteral("v3")},
                                            {QStringLiteral("q"), mQueryText},
                                            {QStringLiteral("curtime"), curtime},
                                            {QStringLiteral("appKey"), mAppId},
                                            {QStringLiteral("salt"), salt},
                                            {QStringLiteral("sign"), sign}};
    if (mRequestKind == PictureRequest) {
        items << qMakePair(QStringLiteral("render"), QStringLiteral("1"))
              << qMakePair(QStringLiteral("type"), QStringLiteral("1"));
    }
    postForm(TranslatePublicHosts::youdaoRoot() + path, formBody(items),
             QStringLiteral("application/x-www-form-urlencoded"), mRequestKind == PictureRequest);
}

bool TranslateEngineYouDao::resolveText(const QByteArray& body, QString& text, QString& error) const
{
    return resolveYouDaoTextTranslateResult(body, text, error);
}

bool TranslateEngineYouDao::resolvePicture(const QByteArray& body, QByteArray& picture, TranslateBlockList& blocks,
                                         QString& error) const
{
    return resolveYouDaoImageTranslateResult(body, picture, blocks, error);
}
