#pragma once

#include "translation/TranslateBlockList.h"
#include "translation/TranslateEngine.h"

// What the Baidu and YouDao engines share: the user's own credentials, the kind of the request in
// flight, and turning a reply into the signal of that kind through the provider's readers.
class TranslatePublicEngine : public TranslateEngine
{
    Q_OBJECT
public:
    using TranslateEngine::TranslateEngine;

    void setCredentials(const QString& appId, const QString& secretKey);

protected:
    enum RequestKind
    {
        NoRequest = 0,
        TextRequest = 1,
        PictureRequest = 2,
    };

    void onReplyFinished(const QByteArray& body) override;
    // With no provider's code for the target language (empty `code`) nothing is sent and the
    // request fails on the next turn of the event loop, as a refused reply would; true then.
    bool refuseTarget(const QString& code);
    virtual bool resolveText(const QByteArray& body, QString& text, QString& error) const = 0;
    virtual bool resolvePicture(const QByteArray& body, QByteArray& picture, TranslateBlockList& blocks,
                                QString& error) const = 0;

    QString mAppId;
    QString mSecretKey;
    QString mTargetCode;
    int mRequestKind = NoRequest;
};
