#include "formularec/FormulaRectApi.h"

#include "formularec/FormulaRecReply.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kEndpoint = QStringLiteral("FormulaRec");
constexpr int kTimeoutMs = 60000;

int& timeoutForTest()
{
    static int timeoutMs = 0;
    return timeoutMs;
}

QByteArray requestBody(const QImage& image)
{
    QJsonObject body;
    body.insert(QStringLiteral("imageUrl"), JuxNetwork::imageToBase64Url(image));
    return QJsonDocument(body).toJson();
}

} // namespace

void FormulaRectApi::setRequestTimeoutForTest(int timeoutMs)
{
    timeoutForTest() = timeoutMs;
}

FormulaRectApi::FormulaRectApi(QObject* parent)
    : JuxFormulaRecInterface(parent)
{
}

void FormulaRectApi::recognize(const QImage& image)
{
    if (JuxNetworkReply* old = m_runningReply) {
        m_runningReply = nullptr;
        old->abortAndDeleteLater();
    }
    JuxNetwork* network = JuxNetwork::instance();
    // An unknown name would still give a reply failing later with the endpoint's name in it.
    if (!network->hasEndpoint(kEndpoint)) {
        qWarning() << "[FormulaRectApi::recognize] endpoint not registered";
        emit onError(tr("Network request failed"));
        return;
    }
    JuxNetwork::PostParams params;
    params.api = kEndpoint;
    params.body = requestBody(image);
    params.timeoutMs = timeoutForTest() > 0 ? timeoutForTest() : kTimeoutMs;
    params.checkJsonError = true;
    params.ignoreSslErrors = false;
    params.followRedirects = false;
    params.retryTransientErrors = true;
    JuxNetworkReply* reply = network->post(params, this);
    if (!reply) {
        emit onError(tr("Network request failed"));
        return;
    }
    m_runningReply = reply;
    connect(reply, &JuxNetworkReply::replyFinished, this,
            [this, reply](const QByteArray& data) { onReplyFinished(reply, data); });
    connect(reply, &JuxNetworkReply::replyError, this,
            [this, reply](const QString& message) { onReplyError(reply, message); });
}

void FormulaRectApi::onReplyFinished(JuxNetworkReply* reply, const QByteArray& data)
{
    if (reply != m_runningReply) {
        return;
    }
    m_runningReply = nullptr;
    const std::optional<QStringList> formulas = FormulaRecReply::parse(data);
    if (!formulas) {
        qWarning() << "[FormulaRectApi::onReplyFinished] reply without a result, bytes:" << data.size();
        emit onError(tr("Invalid response format"));
        return;
    }
    emit onRecognize(*formulas);
}

void FormulaRectApi::onReplyError(JuxNetworkReply* reply, const QString& message)
{
    if (reply != m_runningReply) {
        return;
    }
    m_runningReply = nullptr;
    emit onError(message);
}
