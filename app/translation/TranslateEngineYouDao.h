#pragma once

#include "translation/TranslatePublicEngine.h"

// Translation through the public YouDao API with the user's own app key and app secret. Only
// the signature made from the secret leaves the machine.
class TranslateEngineYouDao : public TranslatePublicEngine
{
    Q_OBJECT
public:
    using TranslatePublicEngine::TranslatePublicEngine;

    void translateImage(const QPixmap& image, const QString& to, const QString& from) override;
    void translateText(const QString& text, const QString& to, const QString& from) override;

protected:
    bool resolveText(const QByteArray& body, QString& text, QString& error) const override;
    bool resolvePicture(const QByteArray& body, QByteArray& picture, TranslateBlockList& blocks,
                        QString& error) const override;

private:
    void send(const QString& to, const QString& path);

    QString mQueryText;
};
