#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QString>

// The request of the translation window as sent last: what a retry sends again.
struct LastTranslationRequest
{
    QString endpoint;
    QByteArray body;
    int timeoutMs = 0;
    // The reply is read as a text reply although the window shows an image.
    bool textReply = false;
    // It failed with a transient network error and may be sent again.
    bool retryable = false;

    bool isValid() const { return !endpoint.isEmpty() && !body.isEmpty() && timeoutMs > 0; }
    void clear() { *this = LastTranslationRequest(); }
};

// The bodies of the service's two translation endpoints, as indented JSON with sorted keys.
namespace TranslateRequest {

constexpr int kTextTimeoutMs = 30000;
constexpr int kImageTimeoutPerBlockMs = 60000;
constexpr int kImageTimeoutMaxMs = 600000;

// 60 s per block, at most 10 minutes.
int imageTimeoutMs(int blockCount);

// "text", "sourceLang", "targetLang" and, when not empty, "backupLang".
QByteArray textBody(const QString& text, const QString& sourceLang, const QString& targetLang,
                    const QString& backupLang);

// The image request made of the kept blocks; on failure `error` holds the (translated) reason
// and nothing else is set.
struct ImageRequest
{
    QString error;
    QByteArray body;
    int blockCount = 0;
    // The kept blocks as sent: text blocks carry their text as "text" and "sourceText".
    QJsonArray keptBlocks;
};
ImageRequest imageRequest(const QJsonArray& requestBlocks, const QString& sourceLang, const QString& targetLang,
                          const QString& backupLang);

} // namespace TranslateRequest
