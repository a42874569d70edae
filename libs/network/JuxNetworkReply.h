#pragma once

#include "network/JuxNetworkGlobal.h"

#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

class JuxBodyDecoder;
class QHttpMultiPart;
class QTimer;
class JuxNetworkInterfaceFetchJWT;

// One request of JuxNetwork from creation to self-deletion: optional bearer token, time limit
// per phase, retries of transient POST failures, and exactly one of replyFinished/replyError.
// Callers never delete it; they may call abortAndDeleteLater() to drop it without a signal.
class JUXNETWORK_EXPORT JuxNetworkReply : public QObject
{
    Q_OBJECT
    friend class JuxNetwork;

public:
    struct RequestParams
    {
        QString url;
        QString method;
        QUrlQuery query;
        QByteArray body;
        bool needJwtAuth = false;
        int timeoutMs = 30000;
        QMap<QString, QString> headers;
        std::function<QString(QString&)> errorTextTransform;
        QString presetJwt;
        bool checkJsonError = true;
        bool ignoreSslErrors = false;
        bool followRedirects = false;
        bool retryTransientErrors = false;
        QHttpMultiPart* multiPart = nullptr;
        // A body announced or received beyond this many bytes is dropped and ends the request
        // with an error; 0: JuxNetwork::kDefaultMaxReplyBytes.
        qint64 maxBodyBytes = 0;
    };

    static constexpr int kMaxRetries = 2;
    // The error text of an answer that passed its bound.
    static QString tooLargeText(qint64 bound);
    // The error text of an answer whose compressed body is broken or in an unknown encoding.
    static QString unreadableText();
    static constexpr int kRetryStepMs = 500;
    // How far Qt reads an answer ahead of what the reply has taken.
    static constexpr qint64 kReadWindowBytes = 512 * 1024;

    void abortAndDeleteLater();
    QNetworkReply::NetworkError networkError() const;
    bool isRetryableNetworkError() const;
    static bool isRetryableNetworkError(QNetworkReply::NetworkError error, int httpStatus);

signals:
    void replyFinished(QByteArray responseData);
    void replyError(QString errorString);

private:
    enum State
    {
        RequestingJWT = 0,
        Requesting = 1
    };

    JuxNetworkReply(RequestParams params, QObject* parent);
    ~JuxNetworkReply() override;

    // A reply that only reports `error` once the event loop runs (bad input to get/post).
    static JuxNetworkReply* createFailed(const QString& method, const QString& error, QObject* parent);

    void startAttempt();
    void startJwtRequest();
    void onJwtFetched(const QString& jwt);
    void onJwtFetchFailed(const QString& error);
    void startRequest();
    void onSslErrors(const QList<QSslError>& errors);
    void onNetworkReplyFinished();
    void onTimeout();
    void onDownloadProgress(qint64 received, qint64 total);
    void onBytesArrived();
    // The decoder of the current answer, made from its headers at its first byte.
    JuxBodyDecoder& decoder();
    // Ends the request at once when the body could not be decoded or passed its bound.
    bool dropIfUndecodable();
    // Ends the request at once when what arrived or what is announced passes the bound; both
    // count the bytes on the wire, which an encoded body may pass by its encoding's overhead.
    bool dropIfOversized(qint64 received, qint64 total);
    bool scheduleTransientRetry(QNetworkReply::NetworkError error, int httpStatus);
    void onRetryTimeout();
    void emitErrorAndDeleteLater(const QString& error);
    void finishAndDeleteLater();
    void cleanupNetworkReply(bool abort);
    void cleanupJwtInterface();

    QString transformed(QString text) const;
    QString logUrl() const;

    QString m_url;
    QString m_method;
    QUrlQuery m_query;
    QByteArray m_body;
    bool m_needJwtAuth = false;
    int m_timeoutMs = 30000;
    QMap<QString, QString> m_headers;
    std::function<QString(QString&)> m_errorTextTransform;
    QString m_presetJwt;
    bool m_checkJsonError = true;
    bool m_ignoreSslErrors = false;
    bool m_followRedirects = false;
    bool m_retryTransientErrors = false;
    QHttpMultiPart* m_multiPart = nullptr;
    qint64 m_maxBodyBytes = 0;

    int m_state = Requesting;
    // Goes with its access manager, which may end first (JuxNetwork::release).
    QPointer<QNetworkReply> m_networkReply;
    // The body so far, decoded as it arrives, so Qt holds no more than its read window.
    std::unique_ptr<JuxBodyDecoder> m_decoder;
    int m_lastNetworkError = QNetworkReply::NoError;
    int m_lastHttpStatus = 0;
    JuxNetworkInterfaceFetchJWT* m_jwtInterface = nullptr;
    QTimer* m_timeoutTimer = nullptr;
    QTimer* m_retryTimer = nullptr;
    int m_retryCount = 0;
    bool m_finished = false;
    QString m_startError;
};
