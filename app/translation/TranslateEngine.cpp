#include "translation/TranslateEngine.h"

#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"

#include <QHttpMultiPart>
#include <QNetworkRequest>

namespace {

constexpr int kTimeoutMs = 60000;
// The public engines answer a text with its translation, a picture with its blocks and the
// translated picture in base64: the bounds of our own service's text and picture endpoints.
constexpr qint64 kTextReplyBytes = 4 * 1024 * 1024;
constexpr qint64 kPictureReplyBytes = 48 * 1024 * 1024;

JuxNetwork::PostParams publicPost(const QString& url)
{
    JuxNetwork::PostParams params;
    params.api = url;
    params.timeoutMs = kTimeoutMs;
    params.checkJsonError = false;
    params.followRedirects = true;
    return params;
}

} // namespace

TranslateEngine::~TranslateEngine()
{
    if (mReply) {
        mReply->abortAndDeleteLater();
    }
}

void TranslateEngine::translateHTML(const QString& html, const QString& to, const QString& from)
{
    Q_UNUSED(html);
    Q_UNUSED(to);
    Q_UNUSED(from);
}

void TranslateEngine::onReplyFinished(const QByteArray& body)
{
    Q_UNUSED(body);
}

void TranslateEngine::postMultipart(const QNetworkRequest& request, QHttpMultiPart* multiPart)
{
    JuxNetwork::PostParams params = publicPost(request.url().toString());
    params.multiPart = multiPart;
    params.maxBodyBytes = kPictureReplyBytes;
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    if (!reply) {
        multiPart->deleteLater();
        emit sigTranslateError(tr("Failed to create network request"));
        return;
    }
    watch(reply);
}

void TranslateEngine::postForm(const QString& url, const QByteArray& body, const QString& contentType, bool picture)
{
    JuxNetwork::PostParams params = publicPost(url);
    params.body = body;
    params.maxBodyBytes = picture ? kPictureReplyBytes : kTextReplyBytes;
    if (!contentType.isEmpty()) {
        params.headers.insert(QStringLiteral("Content-Type"), contentType);
    }
    JuxNetworkReply* reply = JuxNetwork::instance()->post(params, this);
    if (!reply) {
        emit sigTranslateError(tr("Failed to create network request"));
        return;
    }
    watch(reply);
}

void TranslateEngine::watch(JuxNetworkReply* reply)
{
    mReply = reply;
    connect(reply, &JuxNetworkReply::replyFinished, this, [this](const QByteArray& body) {
        mReply = nullptr;
        onReplyFinished(body);
    });
    connect(reply, &JuxNetworkReply::replyError, this, [this](const QString& message) {
        mReply = nullptr;
        emit sigTranslateError(message);
    });
}
