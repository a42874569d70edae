#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

class JuxNetworkReply;
class QHttpMultiPart;
class QNetworkRequest;

// One translation request of a picture or a text, ended by exactly one of the four signals
// unless the engine goes first (its pending reply is dropped with it).
class TranslateEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~TranslateEngine() override;

    bool supportsHtml() const { return mSupportsHtml; }

    virtual void translateImage(const QPixmap& image, const QString& to, const QString& from) = 0;
    virtual void translateText(const QString& text, const QString& to, const QString& from) = 0;
    virtual void translateHTML(const QString& html, const QString& to, const QString& from);

signals:
    void sigTranslateTextFinished(const QString& translatedText);
    void sigTranslateHTMLFinished(const QString& translatedHTML);
    // `renderImage` is a complete encoded picture; `translateBlocks` a TranslateBlockList's JSON.
    void sigTranslateImageFinished(const QByteArray& renderImage, const QJsonDocument& translateBlocks);
    void sigTranslateError(const QString& errorString);

protected:
    virtual void onReplyFinished(const QByteArray& body);

    void postMultipart(const QNetworkRequest& request, QHttpMultiPart* multiPart);
    // The answer to a text, or with `picture` the answer to a picture (larger: it may carry the
    // translated picture).
    void postForm(const QString& url, const QByteArray& body, const QString& contentType, bool picture = false);

private:
    void watch(JuxNetworkReply* reply);

    QPointer<JuxNetworkReply> mReply;
    bool mSupportsHtml = false;
};
