#pragma once

#include "translation/TranslateEngine.h"

// Translation through the public YouDao API with the user's own app key and app secret. Only
// the signature made from the secret leaves the machine.
class TranslateEngineYouDao : public TranslateEngine
{
    Q_OBJECT
public:
    using TranslateEngine::TranslateEngine;

    void setCredentials(const QString& appId, const QString& secretKey);
    void translateImage(const QPixmap& image, const QString& to, const QString& from) override;
    void translateText(const QString& text, const QString& to, const QString& from) override;

protected:
    void onReplyFinished(const QByteArray& body) override;

private:
    void send(const QString& to, const QString& path);

    QString mAppId;
    QString mSecretKey;
    QString mQueryText;
    QString mTargetCode;
    int mRequestKind = 0;
};
