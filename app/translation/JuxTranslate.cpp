#include "translation/JuxTranslate.h"

#include "auth/pages/SignInOffer.h"
#include "saving/SettingRead.h"
#include "translation/TranslateEngineBaidu.h"
#include "translation/TranslateEngineJux.h"
#include "translation/TranslateEngineYouDao.h"
#include "translation/TranslateKeyData.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QWidget>

namespace {

// A returned picture far larger than the one sent is refused before it is decoded.
constexpr qint64 kMaxAreaFactor = 16;

QString resolvedTarget(const QString& target)
{
    if (target == QLatin1String("follow_software")) {
        return qApp ? qApp->property("AppLanguage").toString() : QString();
    }
    return target;
}

} // namespace

JuxTranslate::JuxTranslate(QObject* parent, int forceCustomKeyEngine)
    : QObject(parent)
    , forceCustomKeyEngine(forceCustomKeyEngine)
{
}

void JuxTranslate::translateImage(const QPixmap& image, const QString& target, const QString& source)
{
    const QString to = resolvedTarget(target);
    if (busy) {
        qWarning().noquote() << "[JuxTranslate::translateImage] JuxTranslate is translating, please wait.";
        return;
    }
    targetLanguage = to;
    requestSize = image.size();
    devicePixelRatio = qMax(image.devicePixelRatio(), 1.0);
    busy = true;
    TranslateEngine* created = createEngine();
    if (!created) {
        failInitialization();
        return;
    }
    created->translateImage(image, to, source);
}

void JuxTranslate::translateText(const QString& html, const QString& text, const QString& target,
                                 const QString& source)
{
    const QString to = resolvedTarget(target);
    targetLanguage = to;
    if (busy) {
        qWarning().noquote() << "[JuxTranslate::translateText] JuxTranslate is translating, please wait.";
        return;
    }
    busy = true;
    TranslateEngine* created = createEngine();
    if (!created) {
        failInitialization();
        return;
    }
    if (created->supportsHtml() && !html.isEmpty()) {
        created->translateHTML(html, to, source);
    } else {
        created->translateText(text, to, source);
    }
}

TranslateEngine* JuxTranslate::createEngine()
{
    delete engine.data();
    const TranslateKeyData key = parseTranslateKey(ReadStringSetting(QStringLiteral("System.Translate.TranslateKey"), QString()));
    const bool complete = !key.service.isEmpty() && !key.appId.isEmpty() && !key.secretKey.isEmpty();
    const bool ownKey = forceCustomKeyEngine != 0 ||
                        (complete && key.useCustomKey() &&
                         ReadIntSetting(QStringLiteral("System.Translate.TranslationMode"), 1) == 2);
    TranslateEngine* created = nullptr;
    if (!ownKey) {
        created = new TranslateEngineJux(this);
    } else {
        TranslatePublicEngine* own = key.service == QLatin1String("baidu")
                                         ? static_cast<TranslatePublicEngine*>(new TranslateEngineBaidu(this))
                                         : new TranslateEngineYouDao(this);
        own->setCredentials(key.appId, key.secretKey);
        created = own;
    }
    engine = created;
    connect(created, &TranslateEngine::sigTranslateHTMLFinished, this, &JuxTranslate::onTranslateHTMLFinished);
    connect(created, &TranslateEngine::sigTranslateTextFinished, this, &JuxTranslate::onTranslateTextFinished);
    connect(created, &TranslateEngine::sigTranslateImageFinished, this, &JuxTranslate::onImageTranslateFinish);
    connect(created, &TranslateEngine::sigTranslateError, this, &JuxTranslate::onTranslateError);
    return created;
}

void JuxTranslate::failInitialization()
{
    qWarning().noquote() << "[JuxTranslate::failInitialization] Failed to create TranslateEngine.";
    errorString = tr("Translation initialization failed.");
    emit sigTranslateFinished();
}

void JuxTranslate::onImageTranslateFinish(const QByteArray& image, const QJsonDocument& translateResults)
{
    QBuffer buffer;
    buffer.setData(image);
    QImageReader reader(&buffer);
    const QSize announced = reader.size();
    const qint64 limit = kMaxAreaFactor * qMax<qint64>(1, qint64(requestSize.width()) * requestSize.height());
    QImage decoded;
    if (announced.isValid() && qint64(announced.width()) * announced.height() <= limit) {
        decoded = reader.read();
    }
    if (decoded.isNull()) {
        errorString = tr("Translate error.");
        emit sigTranslateFinished();
        return;
    }
    if (decoded.size() == requestSize) {
        renderImage = image;
    } else {
        const QImage fitted = decoded.scaled(requestSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        fitted.save(&out, "JPG");
        renderImage = jpeg;
    }
    blocks = TranslateBlockList(translateResults);
    blocks.toLogicalCoordinates(1.0 / devicePixelRatio);
    blocks.lang = targetLanguage;
    emit sigTranslateFinished();
}

void JuxTranslate::onTranslateError(const QString& errormsg)
{
    errorString = errormsg;
    emit sigTranslateFinished();
    JuxAuth::SignInOffer::offerFor(errormsg, qobject_cast<QWidget*>(parent()));
}

void JuxTranslate::onTranslateTextFinished(const QString& text)
{
    translatedText = text;
    emit sigTranslateFinished();
}

void JuxTranslate::onTranslateHTMLFinished(const QString& html)
{
    translatedHtml = html;
    emit sigTranslateFinished();
}
