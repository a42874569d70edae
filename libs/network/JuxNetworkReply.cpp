#include "network/JuxNetworkReply.h"

#include "network/JuxBodyDecoder.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkInterfaceFetchJWT.h"
#include "network/JuxReadWindow.h"
#include "network/JuxRequestHeaders.h"
#include "utils/LogSafe.h"
#include "utils/ShownText.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

QString ptr(const void* p)
{
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16);
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// An answer that says it is JSON must parse as JSON.
bool declaresJson(const QString& contentType)
{
    const QString mime = contentType.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    return mime == QLatin1String("application/json") || mime.endsWith(QLatin1String("+json"));
}

bool isUsableRequestUrl(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

JuxNetworkReply::JuxNetworkReply(RequestParams params, QObject* parent)
    : QObject(parent), m_url(std::move(params.url)), m_method(std::move(params.method)),
      m_query(std::move(params.query)), m_body(std::move(params.body)), m_needJwtAuth(params.needJwtAuth),
      m_timeoutMs(params.timeoutMs), m_headers(std::move(params.headers)),
      m_errorTextTransform(std::move(params.errorTextTransform)), m_presetJwt(std::move(params.presetJwt)),
      m_checkJsonError(params.checkJsonError), m_ignoreSslErrors(params.ignoreSslErrors),
      m_followRedirects(params.followRedirects), m_retryTransientErrors(params.retryTransientErrors),
      m_multiPart(params.multiPart),
      m_maxBodyBytes(params.maxBodyBytes > 0 ? params.maxBodyBytes : JuxNetwork::kDefaultMaxReplyBytes)
{
    if (m_multiPart) {
        m_multiPart->setParent(this);
        if (m_retryTransientErrors) {
            // A multipart body is consumed by the first attempt, so it cannot be sent again.
            qWarning().noquote() << QStringLiteral(
                                        "[JuxNetworkReply::JuxNetworkReply] Transient retries are "
                                        "disabled for multipart requests reply=%1 method=%2 url=%3")
                                        .arg(ptr(this), m_method, logUrl());
            m_retryTransientErrors = false;
        }
    }
    qInfo().noquote() << QStringLiteral(
                             "[JuxNetworkReply::JuxNetworkReply] Created reply=%1 method=%2 url=%3 "
                             "timeoutMs=%4 bodySize=%5 multipart=%6 needJwtAuth=%7 "
                             "followRedirects=%8 retryTransientErrors=%9")
                             .arg(ptr(this), m_method, logUrl(), QString::number(m_timeoutMs),
                                  QString::number(m_body.size()), boolText(m_multiPart != nullptr),
                                  boolText(m_needJwtAuth), boolText(m_followRedirects),
                                  boolText(m_retryTransientErrors));

    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setSingleShot(true);
    m_timeoutTimer->setInterval(m_timeoutMs);
    connect(m_timeoutTimer, &QTimer::timeout, this, &JuxNetworkReply::onTimeout);
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &JuxNetworkReply::onRetryTimeout);

    // Nothing happens before the caller has connected to the signals.
    QTimer::singleShot(0, this, &JuxNetworkReply::startAttempt);
}

JuxNetworkReply::~JuxNetworkReply()
{
    m_timeoutTimer->stop();
    m_retryTimer->stop();
    cleanupNetworkReply(false);
    cleanupJwtInterface();
    // A multipart body still owned is a child and goes with the reply.
}

JuxNetworkReply* JuxNetworkReply::createFailed(const QString& method, const QString& error, QObject* parent)
{
    RequestParams params;
    params.method = method;
    auto* reply = new JuxNetworkReply(std::move(params), parent);
    reply->m_startError = error;
    return reply;
}

void JuxNetworkReply::abortAndDeleteLater()
{
    if (m_finished) {
        return;
    }
    qWarning().noquote()
        << QStringLiteral("[JuxNetworkReply::abortAndDeleteLater] Aborting request reply=%1 networkReply=%2 "
                          "jwtInterface=%3")
               .arg(ptr(this), ptr(m_networkReply), ptr(m_jwtInterface));
    m_finished = true;
    m_timeoutTimer->stop();
    m_retryTimer->stop();
    cleanupNetworkReply(true);
    cleanupJwtInterface();
    deleteLater();
}

QNetworkReply::NetworkError JuxNetworkReply::networkError() const
{
    return static_cast<QNetworkReply::NetworkError>(m_lastNetworkError);
}

bool JuxNetworkReply::isRetryableNetworkError() const
{
    return isRetryableNetworkError(networkError(), m_lastHttpStatus);
}

bool JuxNetworkReply::isRetryableNetworkError(QNetworkReply::NetworkError error, int httpStatus)
{
    switch (error) {
    case QNetworkReply::UnknownNetworkError:
        return httpStatus == 0;
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

void JuxNetworkReply::startAttempt()
{
    if (m_finished) {
        return;
    }
    if (!m_startError.isEmpty()) {
        emitErrorAndDeleteLater(m_startError);
        return;
    }
    m_lastNetworkError = QNetworkReply::NoError;
    m_lastHttpStatus = 0;
    if (!m_needJwtAuth) {
        startRequest();
    } else if (!m_presetJwt.isEmpty()) {
        onJwtFetched(m_presetJwt);
    } else {
        startJwtRequest();
    }
}

void JuxNetworkReply::startJwtRequest()
{
    m_state = RequestingJWT;
    qInfo().noquote() << QStringLiteral(
                             "[JuxNetworkReply::startJwtRequest] Fetching JWT reply=%1 url=%2 timeoutMs=%3")
                             .arg(ptr(this), logUrl(), QString::number(m_timeoutMs));
    m_jwtInterface = JuxNetwork::instance()->createFetchJWTInterface(this);
    if (!m_jwtInterface) {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxNetworkReply::startJwtRequest] JWT interface is null reply=%1")
                                    .arg(ptr(this));
        emitErrorAndDeleteLater(tr("Signing in is not available"));
        return;
    }
    connect(m_jwtInterface, &JuxNetworkInterfaceFetchJWT::sigJwtFetched, this,
            &JuxNetworkReply::onJwtFetched);
    connect(m_jwtInterface, &JuxNetworkInterfaceFetchJWT::sigJwtFetchFailed, this,
            &JuxNetworkReply::onJwtFetchFailed);
    m_timeoutTimer->start();
    // The provider may answer inside this call, and a slot of ours may then delete this reply:
    // nothing may follow it here.
    m_jwtInterface->fetchJwt();
}

void JuxNetworkReply::onJwtFetched(const QString& jwt)
{
    if (m_finished) {
        return;
    }
    qInfo().noquote() << QStringLiteral("[JuxNetworkReply::onJwtFetched] JWT fetched reply=%1 jwtLength=%2")
                             .arg(ptr(this), QString::number(jwt.size()));
    m_timeoutTimer->stop();
    m_headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + jwt);
    cleanupJwtInterface();
    startRequest();
}

void JuxNetworkReply::onJwtFetchFailed(const QString& error)
{
    if (m_finished) {
        return;
    }
    qWarning().noquote() << QStringLiteral(
                                "[JuxNetworkReply::onJwtFetchFailed] JWT fetch failed reply=%1 error=%2")
                                .arg(ptr(this), describeTextForLog(error));
    m_timeoutTimer->stop();
    cleanupJwtInterface();
    // The sign-in's own words say what went wrong and what mends it.
    emitErrorAndDeleteLater(error);
}

void JuxNetworkReply::startRequest()
{
    m_state = Requesting;
    QUrl url(m_url, QUrl::TolerantMode);
    if (!m_query.isEmpty()) {
        url.setQuery(m_query);
    }
    const QString urlLog = describeUrlForLog(url);
    qInfo().noquote() << QStringLiteral(
                             "[JuxNetworkReply::startRequest] Starting request reply=%1 method=%2 url=%3 "
                             "timeoutMs=%4 bodySize=%5 multipart=%6 needJwtAuth=%7 followRedirects=%8")
                             .arg(ptr(this), m_method, urlLog, QString::number(m_timeoutMs),
                                  QString::number(m_body.size()), boolText(m_multiPart != nullptr),
                                  boolText(m_needJwtAuth), boolText(m_followRedirects));
    if (!isUsableRequestUrl(url)) {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxNetworkReply::startRequest] Invalid request URL reply=%1 url=%2")
                                    .arg(ptr(this), urlLog);
        emitErrorAndDeleteLater(tr("Invalid request URL"));
        return;
    }

    QNetworkRequest request(url);
    if (m_followRedirects) {
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    request.setRawHeader(QByteArrayLiteral("user-agent"), JuxRequestHeaders::userAgentText().toUtf8());
    for (auto it = m_headers.cbegin(); it != m_headers.cend(); ++it) {
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    // Named here, Qt leaves the body as it came: it would inflate a whole read at once, past
    // any bound, where the decoder stops at it.
    if (!request.hasRawHeader(QByteArrayLiteral("Accept-Encoding"))) {
        request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), JuxBodyDecoder::acceptedEncodings());
    }

    if (request.hasRawHeader(QByteArrayLiteral("Authorization"))) {
        // The access manager shares connections per host, and a connection on which TLS errors
        // were once ignored keeps ignoring them. Naming the peer gives authorized requests
        // connections of their own, which never ignore anything (see onSslErrors).
        request.setPeerVerifyName(url.host());
    }

    JuxNetwork* client = JuxNetwork::instance();
    QNetworkAccessManager* manager = client->networkAccessManager();
    if (!manager) {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxNetworkReply::startRequest] Network access manager is null reply=%1")
                                    .arg(ptr(this));
        emitErrorAndDeleteLater(tr("Network access manager not available"));
        return;
    }
    JuxRequestHeaders::signRequest(request, m_body, client->signatureLanes());

    QNetworkReply* networkReply = nullptr;
    if (m_method == QLatin1String("POST")) {
        if (m_multiPart) {
            networkReply = manager->post(request, m_multiPart);
            if (networkReply) {
                m_multiPart->setParent(networkReply);
                m_multiPart = nullptr;
            }
        } else {
            if (!request.hasRawHeader(QByteArrayLiteral("Content-Type"))) {
                request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            }
            networkReply = manager->post(request, m_body);
        }
    } else if (m_method == QLatin1String("GET")) {
        networkReply = manager->get(request);
    } else {
        qWarning().noquote()
            << QStringLiteral(
                   "[JuxNetworkReply::startRequest] Unsupported HTTP method reply=%1 method=%2 url=%3")
                   .arg(ptr(this), m_method, urlLog);
        emitErrorAndDeleteLater(tr("Unsupported HTTP method: ") + m_method);
        return;
    }

    m_networkReply = networkReply;
    if (!m_networkReply) {
        qWarning().noquote()
            << QStringLiteral(
                   "[JuxNetworkReply::startRequest] Failed to create QNetworkReply reply=%1 method=%2 url=%3")
                   .arg(ptr(this), m_method, urlLog);
        emitErrorAndDeleteLater(tr("Failed to create network request"));
        return;
    }
    if (m_ignoreSslErrors) {
        connect(m_networkReply, &QNetworkReply::sslErrors, this, &JuxNetworkReply::onSslErrors);
    }
    connect(m_networkReply, &QNetworkReply::finished, this, &JuxNetworkReply::onNetworkReplyFinished);
    // Qt reads ahead only a window beyond what was taken, and the body is taken as it arrives:
    // an answer past its bound is seen within a window of it, however fast it comes.
    m_decoder.reset();
    limitReadAhead(m_networkReply, kReadWindowBytes);
    // A redirect's answer is not the body.
    connect(m_networkReply, &QNetworkReply::redirected, this, [this] {
        if (m_networkReply && sender() == m_networkReply) {
            m_decoder.reset();
        }
    });
    connect(m_networkReply, &QNetworkReply::downloadProgress, this, &JuxNetworkReply::onDownloadProgress);
    connect(m_networkReply, &QNetworkReply::metaDataChanged, this, [this] {
        if (m_networkReply && sender() == m_networkReply) {
            // The answer's headers: its encoding is known from here on.
            if (m_decoder && m_decoder->encodedBytes() == 0) {
                m_decoder.reset();
            }
            decoder();
            const QVariant length = m_networkReply->header(QNetworkRequest::ContentLengthHeader);
            dropIfOversized(0, length.isValid() ? length.toLongLong() : -1);
        }
    });
    connect(m_networkReply, &QNetworkReply::readyRead, this, &JuxNetworkReply::onBytesArrived);
    qInfo().noquote() << QStringLiteral("[JuxNetworkReply::startRequest] QNetworkReply created reply=%1 "
                                        "networkReply=%2 method=%3 url=%4")
                             .arg(ptr(this), ptr(m_networkReply), m_method, urlLog);
    m_timeoutTimer->start();
}

void JuxNetworkReply::onSslErrors(const QList<QSslError>&)
{
    if (m_finished || !m_networkReply || sender() != m_networkReply) {
        return;
    }
    // A bearer token must never travel over a connection whose peer is not verified.
    if (m_networkReply->request().hasRawHeader(QByteArrayLiteral("Authorization"))) {
        qWarning().noquote() << QStringLiteral("[JuxNetworkReply::onSslErrors] Not ignoring SSL errors of an "
                                               "authorized request reply=%1 networkReply=%2")
                                    .arg(ptr(this), ptr(m_networkReply));
        return;
    }
    qWarning().noquote() << QStringLiteral(
                                "[JuxNetworkReply::onSslErrors] Ignoring SSL errors reply=%1 networkReply=%2")
                                .arg(ptr(this), ptr(m_networkReply));
    m_networkReply->ignoreSslErrors();
}

void JuxNetworkReply::onNetworkReplyFinished()
{
    if (m_finished) {
        return;
    }
    m_timeoutTimer->stop();
    if (!m_networkReply) {
        qWarning().noquote()
            << QStringLiteral("[JuxNetworkReply::onNetworkReplyFinished] Network reply is null reply=%1")
                   .arg(ptr(this));
        emitErrorAndDeleteLater(tr("Network reply is null"));
        return;
    }
    QNetworkReply* networkReply = m_networkReply;
    const QNetworkReply::NetworkError error = networkReply->error();
    decoder().feed(networkReply->readAll());
    if (dropIfOversized(decoder().encodedBytes(), -1)) {
        return;
    }
    // A failed transfer's body is what decoded of it; its own error says what went wrong.
    const JuxBodyDecoder::Status decoded = decoder().finish();
    if ((error == QNetworkReply::NoError || decoded == JuxBodyDecoder::Status::TooLarge) && dropIfUndecodable()) {
        return;
    }
    const int httpStatus = networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = decoder().takeBody();
    const QString errorString = networkReply->errorString();
    const QString urlLog = describeUrlForLog(networkReply->url());
    const QString contentType = networkReply->header(QNetworkRequest::ContentTypeHeader).toString();
    m_lastNetworkError = error;
    m_lastHttpStatus = httpStatus;
    cleanupNetworkReply(false);

    QPointer<JuxNetworkReply> self(this);
    QJsonParseError parseError{};
    const QJsonObject object = QJsonDocument::fromJson(body, &parseError).object();
    const bool jsonError = m_checkJsonError && object.contains(QLatin1String("error"));
    const bool malformedJson = m_checkJsonError && error == QNetworkReply::NoError && !body.isEmpty() &&
                               parseError.error != QJsonParseError::NoError && declaresJson(contentType);
    qInfo().noquote() << QStringLiteral("[JuxNetworkReply::onNetworkReplyFinished] Finished request reply=%1 "
                                        "networkReply=%2 method=%3 url=%4 httpStatus=%5 networkError=%6 "
                                        "responseSize=%7 jsonError=%8")
                             .arg(ptr(this), ptr(networkReply), m_method, urlLog, QString::number(httpStatus),
                                  QString::number(error), QString::number(body.size()), boolText(jsonError));

    if (error != QNetworkReply::NoError) {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxNetworkReply::onNetworkReplyFinished] Network error reply=%1 "
                                    "httpStatus=%2 networkError=%3 error=%4")
                                    .arg(ptr(this), QString::number(httpStatus), QString::number(error),
                                         describeTextForLog(errorString));
        if (scheduleTransientRetry(error, httpStatus)) {
            return;
        }
    }

    if (jsonError) {
        // The service's message reaches labels and message boxes: a sentence, never a page.
        const QString message = transformed(ShownText::line(object.value(QLatin1String("error")).toString()));
        qWarning().noquote() << QStringLiteral(
                                    "[JuxNetworkReply::onNetworkReplyFinished] JSON error reply=%1 "
                                    "httpStatus=%2 error=%3")
                                    .arg(ptr(this), QString::number(httpStatus), describeTextForLog(message));
        emit replyError(message);
    } else if (error != QNetworkReply::NoError) {
        emit replyError(transformed(errorString));
    } else if (malformedJson) {
        qWarning().noquote() << QStringLiteral(
                                    "[JuxNetworkReply::onNetworkReplyFinished] Reply is not valid JSON "
                                    "reply=%1 httpStatus=%2 parseError=%3")
                                    .arg(ptr(this), QString::number(httpStatus), parseError.errorString());
        emit replyError(transformed(tr("Invalid JSON in reply")));
    } else {
        emit replyFinished(body);
    }
    if (self) {
        finishAndDeleteLater();
    }
}

void JuxNetworkReply::onDownloadProgress(qint64 received, qint64 total)
{
    if (sender() == m_networkReply) {
        dropIfOversized(received, total);
    }
}

void JuxNetworkReply::onBytesArrived()
{
    if (m_finished || !m_networkReply || sender() != m_networkReply) {
        return;
    }
    decoder().feed(m_networkReply->readAll());
    // A refusal's body is read to its end however it is encoded: its status says what went wrong.
    const bool refusal = m_networkReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
    if ((!refusal || decoder().status() == JuxBodyDecoder::Status::TooLarge) && dropIfUndecodable()) {
        return;
    }
    dropIfOversized(decoder().encodedBytes(), -1);
}

JuxBodyDecoder& JuxNetworkReply::decoder()
{
    if (!m_decoder) {
        const QByteArray coding =
            m_networkReply ? m_networkReply->rawHeader(QByteArrayLiteral("Content-Encoding")) : QByteArray();
        m_decoder = std::make_unique<JuxBodyDecoder>(coding, m_maxBodyBytes);
    }
    return *m_decoder;
}

bool JuxNetworkReply::dropIfUndecodable()
{
    const JuxBodyDecoder::Status status = m_decoder ? m_decoder->status() : JuxBodyDecoder::Status::Reading;
    if (m_finished || !m_networkReply || status == JuxBodyDecoder::Status::Reading) {
        return false;
    }
    const bool tooLarge = status == JuxBodyDecoder::Status::TooLarge;
    qWarning().noquote() << QStringLiteral("[JuxNetworkReply::dropIfUndecodable] %1 reply=%2 decoded=%3 "
                                           "received=%4 limit=%5")
                                .arg(tooLarge ? QStringLiteral("body above the limit")
                                              : QStringLiteral("body cannot be decoded"),
                                     ptr(this), QString::number(m_decoder->body().size()),
                                     QString::number(m_decoder->encodedBytes()), QString::number(m_maxBodyBytes));
    m_timeoutTimer->stop();
    cleanupNetworkReply(true);
    emitErrorAndDeleteLater(transformed(tooLarge ? tooLargeText(m_maxBodyBytes) : unreadableText()));
    return true;
}

bool JuxNetworkReply::dropIfOversized(qint64 received, qint64 total)
{
    const qint64 bound = m_decoder && m_decoder->isEncoded() ? JuxBodyDecoder::encodedBound(m_maxBodyBytes)
                                                             : m_maxBodyBytes;
    if (m_finished || !m_networkReply || (received <= bound && total <= bound)) {
        return false;
    }
    qWarning().noquote() << QStringLiteral("[JuxNetworkReply::dropIfOversized] body above the limit reply=%1 "
                                           "received=%2 total=%3 limit=%4")
                                .arg(ptr(this), QString::number(received), QString::number(total),
                                     QString::number(bound));
    m_timeoutTimer->stop();
    cleanupNetworkReply(true);
    emitErrorAndDeleteLater(transformed(tooLargeText(m_maxBodyBytes)));
    return true;
}

QString JuxNetworkReply::unreadableText()
{
    return tr("The service's answer could not be read.");
}

QString JuxNetworkReply::tooLargeText(qint64 bound)
{
    const QString size = bound >= 1024 * 1024 ? tr("%1 MB").arg(bound / (1024 * 1024))
                                              : tr("%1 KB").arg(qMax<qint64>(1, bound / 1024));
    return tr("The service's answer was larger than %1 and was not read.").arg(size);
}

void JuxNetworkReply::onTimeout()
{
    if (m_finished) {
        return;
    }
    qWarning().noquote()
        << QStringLiteral("[JuxNetworkReply::onTimeout] Request timed out reply=%1 networkReply=%2 "
                          "jwtInterface=%3 timeoutMs=%4 status=%5 method=%6 url=%7")
               .arg(ptr(this), ptr(m_networkReply), ptr(m_jwtInterface), QString::number(m_timeoutMs),
                    m_state == RequestingJWT ? QStringLiteral("RequestingJWT") : QStringLiteral("Requesting"),
                    m_method, logUrl());
    m_lastNetworkError = QNetworkReply::TimeoutError;
    cleanupNetworkReply(true);
    cleanupJwtInterface();
    if (!scheduleTransientRetry(QNetworkReply::TimeoutError, 0)) {
        emitErrorAndDeleteLater(transformed(tr("Request timeout")));
    }
}

bool JuxNetworkReply::scheduleTransientRetry(QNetworkReply::NetworkError error, int httpStatus)
{
    if (m_finished || !m_retryTransientErrors || !isRetryableNetworkError(error, httpStatus) ||
        m_retryCount >= kMaxRetries) {
        return false;
    }
    ++m_retryCount;
    const int delayMs = m_retryCount * kRetryStepMs;
    qWarning().noquote() << QStringLiteral(
                                "[JuxNetworkReply::scheduleTransientRetry] Scheduling transient error "
                                "retry reply=%1 method=%2 url=%3 networkError=%4 httpStatus=%5 retry=%6 "
                                "maxRetries=%7 delayMs=%8")
                                .arg(ptr(this), m_method, logUrl(), QString::number(error),
                                     QString::number(httpStatus), QString::number(m_retryCount),
                                     QString::number(kMaxRetries), QString::number(delayMs));
    m_retryTimer->start(delayMs);
    return true;
}

void JuxNetworkReply::onRetryTimeout()
{
    if (m_finished) {
        return;
    }
    qInfo().noquote() << QStringLiteral(
                             "[JuxNetworkReply::onRetryTimeout] Retrying request reply=%1 method=%2 url=%3 "
                             "retry=%4 maxRetries=%5")
                             .arg(ptr(this), m_method, logUrl(), QString::number(m_retryCount),
                                  QString::number(kMaxRetries));
    startAttempt();
}

void JuxNetworkReply::emitErrorAndDeleteLater(const QString& error)
{
    qWarning().noquote() << QStringLiteral(
                                "[JuxNetworkReply::emitErrorAndDeleteLater] Emitting error reply=%1 "
                                "method=%2 url=%3 error=%4")
                                .arg(ptr(this), m_method, logUrl(), describeTextForLog(error));
    QPointer<JuxNetworkReply> self(this);
    emit replyError(error);
    if (self) {
        finishAndDeleteLater();
    }
}

void JuxNetworkReply::finishAndDeleteLater()
{
    if (m_finished) {
        return;
    }
    qInfo().noquote() << QStringLiteral(
                             "[JuxNetworkReply::finishAndDeleteLater] Finishing reply=%1 networkReply=%2 "
                             "jwtInterface=%3")
                             .arg(ptr(this), ptr(m_networkReply), ptr(m_jwtInterface));
    m_finished = true;
    m_timeoutTimer->stop();
    m_retryTimer->stop();
    cleanupNetworkReply(false);
    cleanupJwtInterface();
    deleteLater();
}

void JuxNetworkReply::cleanupNetworkReply(bool abort)
{
    if (!m_networkReply) {
        return;
    }
    QNetworkReply* networkReply = m_networkReply;
    qInfo().noquote() << QStringLiteral("[JuxNetworkReply::cleanupNetworkReply] Cleaning network reply=%1 "
                                        "networkReply=%2 abort=%3 running=%4")
                             .arg(ptr(this), ptr(networkReply), boolText(abort),
                                  boolText(networkReply->isRunning()));
    m_networkReply = nullptr;
    m_decoder.reset();
    // abort() emits finished at once; nothing of it may reach us any more.
    disconnect(networkReply, nullptr, this, nullptr);
    if (abort && networkReply->isRunning()) {
        networkReply->abort();
    }
    networkReply->deleteLater();
}

void JuxNetworkReply::cleanupJwtInterface()
{
    if (!m_jwtInterface) {
        return;
    }
    JuxNetworkInterfaceFetchJWT* jwtInterface = m_jwtInterface;
    qInfo().noquote() << QStringLiteral(
                             "[JuxNetworkReply::cleanupJwtInterface] Cleaning JWT interface reply=%1 "
                             "jwtInterface=%2")
                             .arg(ptr(this), ptr(jwtInterface));
    m_jwtInterface = nullptr;
    disconnect(jwtInterface, nullptr, this, nullptr);
    // The provider may still be inside fetchJwt() when a slot deletes this reply: as our child it
    // would die with us under its own feet, so it leaves the family and goes through the event loop.
    if (jwtInterface->parent() == this) {
        jwtInterface->setParent(nullptr);
    }
    jwtInterface->deleteLater();
}

QString JuxNetworkReply::transformed(QString text) const
{
    if (m_errorTextTransform) {
        return m_errorTextTransform(text);
    }
    return text;
}

QString JuxNetworkReply::logUrl() const
{
    return describeUrlForLog(QUrl(m_url, QUrl::TolerantMode));
}
