#include "network/JuxNetwork.h"

#include "network/JuxNetworkInterfaceFetchJWT.h"
#include "network/JuxNetworkReply.h"
#include "network/JuxProxyProbe.h"
#include "network/JuxRequestHeaders.h"
#include "utils/LogSafe.h"

#include <QApplication>
#include <QBuffer>
#include <QDebug>
#include <QHttpMultiPart>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QRegularExpression>

#include <utility>

JuxNetwork* JuxNetwork::sInstance = nullptr;

namespace {
QMutex sInstanceMutex;
} // namespace

JuxNetwork::JuxNetwork(QObject* parent)
    : QObject(parent), m_signatureKey(JuxRequestHeaders::defaultSignatureKey())
{
}

JuxNetwork::~JuxNetwork()
{
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

JuxNetwork* JuxNetwork::instance()
{
    QMutexLocker lock(&sInstanceMutex);
    if (!sInstance) {
        sInstance = new JuxNetwork();
        // The access manager's thread may deliver an event just as ~QCoreApplication clears the
        // application's instance, and crash the exit: it must end while the application exists.
        qAddPostRoutine(&JuxNetwork::release);
    }
    return sInstance;
}

void JuxNetwork::release()
{
    JuxNetwork* instance = nullptr;
    {
        QMutexLocker lock(&sInstanceMutex);
        std::swap(instance, sInstance);
    }
    delete instance;
}

QNetworkAccessManager* JuxNetwork::networkAccessManager()
{
    // Made at the first request: the access manager loads Qt's bearer plug-ins, which cost the
    // start time while it only registers endpoints.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        if (m_proxy) {
            m_manager->setProxy(*m_proxy);
        }
    }
    return m_manager;
}

void JuxNetwork::setProxy(const QNetworkProxy& proxy)
{
    m_proxy = std::make_unique<QNetworkProxy>(proxy);
    if (m_manager) {
        m_manager->setProxy(proxy);
    }
}

void JuxNetwork::registerEndpoint(const QString& name, const EndpointInfo& info)
{
    if (m_endpoints.contains(name)) {
        qCritical() << "[JuxNetwork::registerEndpoint] Endpoint already registered:" << name;
        return;
    }
    m_endpoints.insert(name, info);
}

bool JuxNetwork::hasEndpoint(const QString& name) const
{
    return m_endpoints.contains(name);
}

const JuxNetwork::EndpointInfo& JuxNetwork::getEndpointInfo(const QString& name) const
{
    static const EndpointInfo empty;
    auto it = m_endpoints.constFind(name);
    if (it == m_endpoints.cend()) {
        qWarning() << "[JuxNetwork::getEndpointInfo] Endpoint not found:" << name;
        return empty;
    }
    return it.value();
}

void JuxNetwork::registerVariableCallback(const QString& name,
                                          std::function<QString(const QString&)> callback)
{
    m_variableCallbacks.insert(name, std::move(callback));
}

void JuxNetwork::registerFetchJWTInterface(std::function<JuxNetworkInterfaceFetchJWT*(QObject*)> factory)
{
    m_jwtFactory = std::move(factory);
}

JuxNetworkInterfaceFetchJWT* JuxNetwork::createFetchJWTInterface(QObject* parent)
{
    return m_jwtFactory ? m_jwtFactory(parent) : nullptr;
}

bool JuxNetwork::setSignatureKey(const QString& keyText)
{
    JuxXxh64::Lanes key{};
    if (!JuxRequestHeaders::signatureKeyFromText(keyText, &key)) {
        qWarning()
            << "[JuxNetwork::setSignatureKey] Refused a signature key that is not 64 hexadecimal digits"
            << "length=" << keyText.size();
        return false;
    }
    m_signatureKey = key;
    return true;
}

QString JuxNetwork::signatureKey() const
{
    return JuxRequestHeaders::signatureKeyToText(m_signatureKey);
}

QString JuxNetwork::endpointUrl(const QString& name) const
{
    auto endpoint = m_endpoints.constFind(name);
    return endpoint == m_endpoints.cend() ? QString() : resolveUrlVariables(endpoint->url);
}

QString JuxNetwork::resolveUrlVariables(const QString& urlTemplate) const
{
    static const QRegularExpression pattern(QStringLiteral("\\{([^}]+)\\}"));
    QString result = urlTemplate;
    auto matches = pattern.globalMatch(urlTemplate);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1);
        auto callback = m_variableCallbacks.constFind(name);
        if (callback != m_variableCallbacks.cend() && callback.value()) {
            result.replace(match.captured(0), callback.value()(name), Qt::CaseSensitive);
            continue;
        }
        qWarning() << "[JuxNetwork::resolveUrlVariables] Variable callback not found:" << name;
        // A message box needs a widget application; a console host only gets the log line.
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QMessageBox::warning(
                nullptr, tr("Network Error"),
                tr("URL variable '{%1}' is not registered. Please check the configuration.").arg(name),
                QMessageBox::Ok);
        }
    }
    return result;
}

JuxNetworkReply* JuxNetwork::unknownEndpoint(const char* method, const QString& name, QObject* parent)
{
    // Endpoint names are the program's own; a URL that missed the literal check may carry a query.
    const QString shown = name.contains(QLatin1String("://")) ? describeUrlForLog(QUrl(name)) : name;
    qWarning() << "[JuxNetwork::unknownEndpoint]"
               << (QLatin1String(method) + QLatin1String(": Endpoint not found:")).toUtf8().constData()
               << shown;
    // The caller still gets its one error signal, so a forgotten null check cannot crash it.
    return JuxNetworkReply::createFailed(QLatin1String(method), QStringLiteral("Endpoint not found: ") + name,
                                         parent);
}

namespace {
bool isLiteralUrl(const QString& api)
{
    return api.startsWith(QLatin1String("http://")) || api.startsWith(QLatin1String("https://"));
}

qint64 replyBound(qint64 requested, qint64 endpoint)
{
    if (requested > 0) {
        return requested;
    }
    return endpoint > 0 ? endpoint : JuxNetwork::kDefaultMaxReplyBytes;
}

int& timeLimitCap()
{
    static int cap = 0;
    return cap;
}

int cappedTimeLimit(int timeoutMs)
{
    return timeLimitCap() > 0 ? qMin(timeoutMs, timeLimitCap()) : timeoutMs;
}
} // namespace

void JuxNetwork::capTimeLimitsForTest(int timeoutMs)
{
    timeLimitCap() = timeoutMs;
}

JuxNetworkReply* JuxNetwork::get(GetParams params, QObject* parent)
{
    JuxNetworkReply::RequestParams request;
    request.method = QStringLiteral("GET");
    request.query = params.query;
    request.timeoutMs = cappedTimeLimit(params.timeoutMs);
    request.headers = params.headers;
    request.checkJsonError = params.checkJsonError;
    request.ignoreSslErrors = params.ignoreSslErrors;
    request.followRedirects = params.followRedirects;
    request.maxBodyBytes = replyBound(params.maxBodyBytes, 0);
    if (isLiteralUrl(params.api)) {
        request.url = resolveUrlVariables(params.api);
    } else {
        auto endpoint = m_endpoints.constFind(params.api);
        if (endpoint == m_endpoints.cend()) {
            return unknownEndpoint("GET", params.api, parent);
        }
        request.url = resolveUrlVariables(endpoint->url);
        request.needJwtAuth = endpoint->needJwtAuth;
        request.errorTextTransform = endpoint->errorTextTransform;
        request.maxBodyBytes = replyBound(params.maxBodyBytes, endpoint->maxReplyBytes);
    }
    return new JuxNetworkReply(std::move(request), parent);
}

JuxNetworkReply* JuxNetwork::post(PostParams params, QObject* parent)
{
    JuxNetworkReply::RequestParams request;
    request.method = QStringLiteral("POST");
    request.query = params.query;
    request.timeoutMs = cappedTimeLimit(params.timeoutMs);
    request.headers = params.headers;
    request.body = params.body;
    request.checkJsonError = params.checkJsonError;
    request.ignoreSslErrors = params.ignoreSslErrors;
    request.followRedirects = params.followRedirects;
    request.retryTransientErrors = params.retryTransientErrors;
    request.multiPart = params.multiPart;
    request.maxBodyBytes = replyBound(params.maxBodyBytes, 0);
    if (isLiteralUrl(params.api)) {
        request.url = resolveUrlVariables(params.api);
    } else {
        auto endpoint = m_endpoints.constFind(params.api);
        if (endpoint == m_endpoints.cend()) {
            // The multipart body was handed over with the call; it must not leak.
            JuxNetworkReply* reply = unknownEndpoint("POST", params.api, parent);
            if (params.multiPart) {
                params.multiPart->setParent(reply);
            }
            return reply;
        }
        request.url = resolveUrlVariables(endpoint->url);
        request.needJwtAuth = endpoint->needJwtAuth;
        request.errorTextTransform = endpoint->errorTextTransform;
        request.maxBodyBytes = replyBound(params.maxBodyBytes, endpoint->maxReplyBytes);
        if (endpoint->presetJwtProvider) {
            request.presetJwt = endpoint->presetJwtProvider(request.url);
        }
    }
    return new JuxNetworkReply(std::move(request), parent);
}

QString JuxNetwork::imageToBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    buffer.close();
    return QString::fromLatin1(bytes.toBase64());
}

QString JuxNetwork::imageToBase64Url(const QImage& image)
{
    return QStringLiteral("data:image/jpeg;base64,%1").arg(imageToBase64(image));
}

void JuxNetwork::verifyProxy(const QNetworkProxy& proxy, const QString& host, quint16 port, int timeoutMs,
                             QObject* context, std::function<void(bool, const QString&)> callback)
{
    auto* probe = new JuxProxyProbe(proxy, context, std::move(callback), this);
    probe->start(host, port, timeoutMs);
}
