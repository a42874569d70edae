#include "SignInFixture.h"

#include "auth/JuxAuthConfig.h"
#include "utils/JuxMetaDataClass.h"

#include <QDesktopServices>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QTest>
#include <QWidget>

namespace signin_test {

QJsonObject loginInfo(const QString& userId)
{
    using namespace authsession_test;
    return QJsonObject{{QStringLiteral("token"), tokenReply(QStringLiteral("acc-") + userId, 60 * kMinute,
                                                            QStringLiteral("ref-") + userId, kDay)},
                       {QStringLiteral("userInfo"), profile(userId)}};
}

QJsonObject bodyOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// Every scheme a refused address uses, so that a fault never reaches the desktop's handlers.
const char* const kSchemes[] = {"http", "https", "file", "mailto", "javascript", "velmo", "smb"};

UrlRecorder::UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void UrlRecorder::openUrl(const QUrl& url)
{
    opened.append(url);
}

void SignInPages::SetUp()
{
    AccountSession::SetUp();
    setLoginMethods(62, m_dir.path());
}

bool SignInPages::shown(const QWidget* widget)
{
    return widget && !widget->isHidden();
}

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return predicate();
        QTest::qWait(10);
    }
    return true;
}

void setLoginMethods(int methods, const QString& folder)
{
    JuxAuth::AuthConfig mainland;
    mainland.loginDataDir = folder;
    mainland.loginMethods = methods;
    JuxAuth::AuthConfig international = mainland;
    international.storageName = QStringLiteral("LoginDataG");
    JuxAuth::storeConfiguration(JuxAuth::callback(), mainland, international);
}

} // namespace signin_test
