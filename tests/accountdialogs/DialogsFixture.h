#pragma once

#include "PagesFixture.h"

#include <QByteArray>
#include <QString>

namespace accountdialogs_test {

constexpr const char* kSessionList = "/auth3/login_session/list";
constexpr const char* kSessionLogout = "/auth3/login_session/logout";
constexpr const char* kDestroy = "/auth3/destroy/account";
constexpr const char* kBearer = "Bearer access-1";

// The account pages' fixture with a signed-in user whose profile binds the given phone, e-mail
// and WeChat name (empty: not bound).
class AccountDialogs : public authpages_test::AccountPages
{
public:
    void signInAs(const QString& phone, const QString& email, const QString& wechat);
    // The requests to `path` that came with the signed-in user's bearer token.
    int bearerRequests(const char* path) const;
};

} // namespace accountdialogs_test
