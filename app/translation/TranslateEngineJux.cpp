#include "translation/TranslateEngineJux.h"

#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "translation/JuxTranslateReply.h"

#include <QJsonDocument>
#include <QJsonObject>

void TranslateEngineJux::translateImage(const QPixmap& image, const QString& to, const QString& from)
{
    post(QStringLiteral("TranslateImage"), JuxNetwork::imageToBase64(image.toImage()), to, from, true);
}

void TranslateEngineJux::translateText(const QString& text, const QString& to, const QString& from)
{
    post(QStringLiteral("TranslateText"), text, to, from, false);
}

void TranslateEngineJux::post(const QString& endpoint, const QString& content, const QString& to, const QString& from,
                              bool image)
{
    QJsonObject body;
    body.insert(QStringLiteral("content"), content);
    body.insert(QStringLiteral("from"), from);
    body.insert(QStringLiteral("to"), to);
    body.insert(QStringLiteral("app_id"), QStringLiteral("velmo"));
    JuxNetwork::PostParams params;
    params.api = endpoint;
    params.body = QJsonDocument(body).toJson(QJsonDocument::Indented);
    params.timeoutMs = 60000;
    params.checkJsonError = true;
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    if (!reply) {
        emit sigTranslateError(tr("Failed to send translation request"));
        return;
    }
    connect(reply, &JuxNetworkReply::replyError, this, &TranslateEngine::sigTranslateError);
    connect(reply, &JuxNetworkReply::replyFinished, this, [this, image](const QByteArray& bytes) {
        const JuxTranslateReply answer = JuxTranslateReply::read(bytes);
        if (image) {
            if (answer.kind == JuxTranslateReply::Image) {
                emit sigTranslateImageFinished(answer.renderImage, answer.blocks.toJson());
            } else {
                emit sigTranslateError(tr("Image translation failed!"));
            }
        } else if (answer.kind == JuxTranslateReply::Text) {
            emit sigTranslateTextFinished(answer.resultText);
        } else {
            emit sigTranslateError(tr("Text translation failed!"));
        }
    });
}
