#include "translation/TranslatePublicEngine.h"

#include <QDebug>
#include <QTimer>

void TranslatePublicEngine::setCredentials(const QString& appId, const QString& secretKey)
{
    mAppId = appId;
    mSecretKey = secretKey;
}

void TranslatePublicEngine::onReplyFinished(const QByteArray& body)
{
    QString error;
    if (mRequestKind == TextRequest) {
        QString text;
        if (resolveText(body, text, error)) {
            emit sigTranslateTextFinished(text);
        } else {
            emit sigTranslateError(error);
        }
    } else if (mRequestKind == PictureRequest) {
        QByteArray picture;
        TranslateBlockList blocks;
        if (resolvePicture(body, picture, blocks, error)) {
            emit sigTranslateImageFinished(picture, blocks.toJson());
        } else {
            emit sigTranslateError(error);
        }
    }
}

bool TranslatePublicEngine::refuseTarget(const QString& code)
{
    if (!code.isEmpty()) {
        return false;
    }
    qWarning() << "[TranslatePublicEngine::refuseTarget] The provider has no code for the target language";
    QTimer::singleShot(0, this, [this]() {
        emit sigTranslateError(tr("The translation service cannot translate into this language."));
    });
    return true;
}
