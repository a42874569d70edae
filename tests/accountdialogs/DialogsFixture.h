#pragma once

#include "PagesFixture.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class DeviceItem;
class DeviceManageDialog;

namespace accountdialogs_test {

constexpr const char* kSessionList = "/auth3/login_session/list";
constexpr const char* kSessionLogout = "/auth3/login_session/logout";
constexpr const char* kDestroy = "/auth3/destroy/account";
constexpr const char* kBearer = "Bearer access-1";

// One element of the device list reply, last active `secondsAgo` before now.
QJsonObject sessionJson(const QString& id, const QString& os, int major, int minor, int patch, const QString& host,
                        qint64 secondsAgo, bool current);
// The dialog's rows, top to bottom.
QList<DeviceItem*> deviceRows(DeviceManageDialog* dialog);

// The account pages' fixture with a signed-in user whose profile binds the given phone, e-mail
// and WeChat name (empty: not bound).
class AccountDialogs : public authpages_test::AccountPages
{
public:
    void signInAs(const QString& phone, const QString& email, const QString& wechat);
    // Exactly one request came to `path`: a POST with this JSON body and the user's bearer token.
    void expectOnePost(const char* path, const QJsonObject& body) const;
};

} // namespace accountdialogs_test
