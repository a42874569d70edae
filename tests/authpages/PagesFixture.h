#pragma once

#include "SessionFixture.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class VerifyCodePage;

namespace authpages_test {

constexpr const char* kVerifySend = "/auth3/verify/send";
constexpr const char* kVerifyCode = "/auth3/verify/verifyCode";
constexpr const char* kWxNew = "/auth3/verify/wx/new";
constexpr const char* kWxCheck = "/auth3/verify/wx/check";
constexpr const char* kBindPhone = "/auth3/bind/phone";
constexpr const char* kBindWechat = "/auth3/bind/wechat/bind";
constexpr const char* kChangeEmail = "/auth3/bind/email";
constexpr const char* kBindEmail = "/auth3/bind/email/bind";
constexpr const char* kSignUpSend = "/auth3/login/code/send";
constexpr const char* kSignUpVerify = "/auth3/login/code/verify";
constexpr const char* kResetSend = "/auth3/login/password/reset/send";
constexpr const char* kResetVerify = "/auth3/login/password/reset/verify";
constexpr const char* kProfile = "/auth3/info/userinfo";

// A reply body as the service could send it: a JSON object, or any bytes.
struct Body
{
    QByteArray bytes;
    static Body json(const QJsonObject& object);
    static Body raw(const QByteArray& bytes) { return Body{bytes}; }
};

// The account session fixture with a signed-in user whose profile names the given phone and
// e-mail; requests to the account service land on the test's loopback server.
class AccountPages : public authsession_test::AccountSession
{
public:
    void signInWith(const QString& phone, const QString& email);
    void serve(const char* path, const Body& body);
    // The JSON body of the last request to `path`; empty when none came.
    QJsonObject lastBody(const char* path) const;
    // Runs a code page to its accepted code; the service hands out `id` for the code.
    void passCodePage(VerifyCodePage* page, const QString& account, const QString& id);
    // Spins the event loop until `done` holds or 5 s pass.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);
};

} // namespace authpages_test
