#pragma once

#include "translation/TranslateBlockList.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

class TranslateEngine;

// One translation for a pin or the key settings page: picks the engine (the service, or the
// user's own Baidu or YouDao key), sends one request and keeps the outcome in its members until
// the caller, told by sigTranslateFinished, reads them and deletes it.
class JuxTranslate : public QObject
{
    Q_OBJECT
public:
    // A non-zero `forceCustomKeyEngine` uses the user's own key whatever the settings say.
    JuxTranslate(QObject* parent, int forceCustomKeyEngine);

    void translateImage(const QPixmap& image, const QString& targetLanguage, const QString& sourceLanguage);
    void translateText(const QString& html, const QString& text, const QString& targetLanguage,
                       const QString& sourceLanguage);

    bool busy = false;
    QString errorString;
    QString translatedText;
    QString translatedHtml;
    QString targetLanguage;
    QSize requestSize;
    double devicePixelRatio = 1.0;
    QByteArray renderImage;
    TranslateBlockList blocks;
    QPointer<TranslateEngine> engine;
    int forceCustomKeyEngine = 0;

signals:
    void sigTranslateFinished();

public slots:
    void onImageTranslateFinish(const QByteArray& renderImage, const QJsonDocument& translateResults);
    void onTranslateError(const QString& errormsg);
    void onTranslateTextFinished(const QString& translatedText);
    void onTranslateHTMLFinished(const QString& translatedHTML);

private:
    TranslateEngine* createEngine();
    void failInitialization();
};
