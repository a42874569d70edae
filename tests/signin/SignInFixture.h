#pragma once

#include "SessionFixture.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>

class QLabel;
class QWidget;

namespace signin_test {

constexpr const char* kSendCodePath = "/auth3/login/code/send";
constexpr const char* kVerifyCodePath = "/auth3/login/code/verify";
constexpr const char* kPasswordPath = "/auth3/login/password";
constexpr const char* kBindSendPath = "/auth3/login/code/verify/bindphone/send";
constexpr const char* kBindVerifyPath = "/auth3/login/code/verify/bindphone/verify";
constexpr const char* kSocialNewPath = "/auth3/login/social/new";
constexpr const char* kSocialCheckPath = "/auth3/login/social/check";

// A sign-in reply's "loginInfo" that the session service accepts.
QJsonObject loginInfo(const QString& userId = QStringLiteral("u-1"));
// The JSON body of a recorded request.
QJsonObject bodyOf(const QByteArray& body);

// Every address handed to the system browser, for the schemes a sign-in could try.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;
    QList<QUrl> opened;
public slots:
    void openUrl(const QUrl& url);
};

// Signed out, both regions' stores in a fresh folder, the service on loopback, the login methods
// of the default configuration.
class SignInPages : public authsession_test::AccountSession
{
public:
    void SetUp() override;
    // Waits until the predicate holds (or the time is up) and returns its last value.
    template <typename Predicate>
    static bool waitFor(Predicate predicate, int timeoutMs = 5000);
    static bool shown(const QWidget* widget);
    UrlRecorder m_browser;
};

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs);

template <typename Predicate>
bool SignInPages::waitFor(Predicate predicate, int timeoutMs)
{
    return waitUntil(predicate, timeoutMs);
}

// Installs the account configuration with the given sign-in methods for both regions.
void setLoginMethods(int methods, const QString& folder);

} // namespace signin_test
