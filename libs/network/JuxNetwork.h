#pragma once

#include "network/JuxNetworkGlobal.h"
#include "network/JuxXxh64.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkProxy;
class JuxNetworkInterfaceFetchJWT;
class JuxNetworkReply;

// The one HTTP client of the process: the shared access manager, the named endpoints of the
// services with variables in braces in their URLs, the bearer-token provider factory, and the
// starting of requests. Use it from the GUI thread only (instance() may be called anywhere).
class JUXNETWORK_EXPORT JuxNetwork : public QObject
{
    Q_OBJECT
public:
    struct EndpointInfo
    {
        // May hold variables ("{API_ENDPOINT}/v1/ocr"), resolved anew at every request.
        QString url;
        bool needJwtAuth = false;
        // Maps the failure text of a request to the text replyError carries.
        std::function<QString(QString&)> errorTextTransform;
        // Called by post() with the resolved URL; a non-empty result is the request's token.
        std::function<QString(QString&)> presetJwtProvider;
        // The largest answer this endpoint can legitimately send; 0: kDefaultMaxReplyBytes.
        qint64 maxReplyBytes = 0;
    };

    // Every answer is read up to a bound: its request's, else its endpoint's, else this one. A
    // larger answer is dropped as it arrives and the request ends with an error.
    static constexpr qint64 kDefaultMaxReplyBytes = 1024 * 1024;

    struct GetParams
    {
        // A literal "http://" or "https://" URL, or the name of a registered endpoint.
        QString api;
        QUrlQuery query;
        int timeoutMs = 30000;
        QMap<QString, QString> headers;
        bool checkJsonError = true;
        bool ignoreSslErrors = false;
        bool followRedirects = false;
        // 0: the endpoint's bound, else kDefaultMaxReplyBytes.
        qint64 maxBodyBytes = 0;
    };

    struct PostParams
    {
        QString api;
        QByteArray body;
        QUrlQuery query;
        int timeoutMs = 30000;
        QMap<QString, QString> headers;
        bool checkJsonError = true;
        bool ignoreSslErrors = false;
        bool followRedirects = false;
        bool retryTransientErrors = false;
        // Sent instead of body; the reply owns it from the start (and then never retries).
        QHttpMultiPart* multiPart = nullptr;
        // 0: the endpoint's bound, else kDefaultMaxReplyBytes.
        qint64 maxBodyBytes = 0;
    };

    explicit JuxNetwork(QObject* parent = nullptr);
    ~JuxNetwork() override;

    static JuxNetwork* instance();
    // Deletes the process-wide instance with its access manager, whose requests go without a
    // signal, and ends the manager's thread; runs by itself when the application object goes.
    static void release();

    QNetworkAccessManager* networkAccessManager();
    void setProxy(const QNetworkProxy& proxy);

    void registerEndpoint(const QString& name, const EndpointInfo& info);
    bool hasEndpoint(const QString& name) const;
    const EndpointInfo& getEndpointInfo(const QString& name) const;
    // The endpoint's URL with its variables resolved as a request would; empty when unknown.
    QString endpointUrl(const QString& name) const;
    QStringList endpointNames() const { return m_endpoints.keys(); }
    void registerVariableCallback(const QString& name, std::function<QString(const QString&)> callback);

    void registerFetchJWTInterface(std::function<JuxNetworkInterfaceFetchJWT*(QObject*)> factory);
    JuxNetworkInterfaceFetchJWT* createFetchJWTInterface(QObject* parent);

    // The "x-hash" signature key as a setting: 64 hexadecimal digits (see JuxRequestHeaders).
    // A malformed text is refused and the key stays as it was.
    bool setSignatureKey(const QString& keyText);
    QString signatureKey() const;
    const JuxXxh64::Lanes& signatureLanes() const { return m_signatureKey; }

    // The returned reply emits exactly one of replyFinished/replyError and deletes itself;
    // connect right after the call. An unknown endpoint name also yields a reply, which fails
    // with "Endpoint not found: <name>".
    JuxNetworkReply* get(GetParams params, QObject* parent);
    JuxNetworkReply* post(PostParams params, QObject* parent);

    // Requests started from now on wait at most this long per phase and attempt, whatever they
    // asked for; 0 puts back their own limits. For the tests of every kind of request.
    static void capTimeLimitsForTest(int timeoutMs);

    static QString imageToBase64(const QImage& image);
    static QString imageToBase64Url(const QImage& image);

    // Whether a TCP connection through `proxy` reaches host:port within timeoutMs. The outcome
    // reaches `callback` once, queued to the thread of `context`, and is dropped when the context
    // is gone by then.
    void verifyProxy(const QNetworkProxy& proxy, const QString& host, quint16 port, int timeoutMs,
                     QObject* context, std::function<void(bool ok, const QString& message)> callback);

private:
    QString resolveUrlVariables(const QString& urlTemplate) const;
    JuxNetworkReply* unknownEndpoint(const char* method, const QString& name, QObject* parent);

    static JuxNetwork* sInstance;

    QNetworkAccessManager* m_manager = nullptr;
    std::unique_ptr<QNetworkProxy> m_proxy; // set before the manager was made
    std::function<JuxNetworkInterfaceFetchJWT*(QObject*)> m_jwtFactory;
    QMap<QString, EndpointInfo> m_endpoints;
    QMap<QString, std::function<QString(const QString&)>> m_variableCallbacks;
    JuxXxh64::Lanes m_signatureKey;
};
