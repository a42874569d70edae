#pragma once

#include "support/LoopbackHttpServer.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QSslConfiguration>
#include <QString>

// The public Baidu and YouDao translation APIs on one loopback HTTPS server whose throw-away
// certificate the process trusts (no TLS error is ignored). Requests are read as such servers
// read forms ("+" is a space) and answered only when their signature matches the key set here;
// a text is translated by upper-casing it, a picture by returning `servedPicture` with one region.
class PublicTranslateFake
{
public:
    // On a free port, or on `port`.
    explicit PublicTranslateFake(quint16 port = 0);
    ~PublicTranslateFake();

    bool isReady() const { return mReady; }
    velmo::test::LoopbackHttpServer& server() { return mServer; }
    void setKey(const QString& appId, const QString& secret)
    {
        mAppId = appId;
        mSecret = secret;
    }

    // The region the picture replies carry: x, y, width, height in the served picture.
    static constexpr int kRegion[4] = {200, 100, 40, 20};
    QImage servedPicture;
    QByteArray servedBytes; // PNG of servedPicture

    // A body as a form-reading server sees it.
    static QMap<QString, QString> formFields(const QByteArray& body);

private:
    velmo::test::HttpResponse youdao(const velmo::test::HttpRequest& request, bool picture) const;
    velmo::test::HttpResponse baiduText(const velmo::test::HttpRequest& request) const;
    velmo::test::HttpResponse baiduPicture(const velmo::test::HttpRequest& request) const;

    velmo::test::LoopbackHttpServer mServer;
    QSslConfiguration mFormerSsl;
    QString mAppId;
    QString mSecret;
    bool mReady = false;
};

// The service endpoints "TranslateText" and "TranslateImage" answered by `server` (at /TranslateText
// and /TranslateImage), without a token.
void routeTranslateServiceTo(const velmo::test::LoopbackHttpServer& server);
// Routes the service to `server` and has it translate a text into "service:" and the text.
void serveTranslateTextOn(velmo::test::LoopbackHttpServer& server);

// Stores the user's own key and the translation mode in the configuration, as the key row does.
void storeTranslateKey(const char* service, const char* id, const char* secret, qint64 flags, int mode);
