#pragma once

#include "translation/TranslateEngine.h"

// Translation through the public Baidu API with the user's own APP ID and secret key. Only the
// signature made from the secret leaves the machine.
class TranslateEngineBaidu : public TranslateEngine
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
    QString mAppId;
    QString mSecretKey;
    QString mTargetCode;
    int mRequestKind = 0;
};
