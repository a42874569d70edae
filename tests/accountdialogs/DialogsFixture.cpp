#include "DialogsFixture.h"

#include "auth/session/JuxAuthApplication.h"

namespace accountdialogs_test {

void AccountDialogs::signInAs(const QString& phone, const QString& email, const QString& wechat)
{
    QJsonObject profile = authsession_test::profile(QStringLiteral("u-1"));
    profile.insert(QStringLiteral("phone"), phone);
    profile.insert(QStringLiteral("email"), email);
    profile.insert(QStringLiteral("wechat"), wechat);
    const QJsonObject login{
        {QStringLiteral("token"), authsession_test::tokenReply(QStringLiteral("access-1"), 60 * authsession_test::kMinute,
                                                              QStringLiteral("refresh-1"), authsession_test::kDay)},
        {QStringLiteral("userInfo"), profile}};
    ASSERT_TRUE(JuxAuth::Application::instance()->onReceiveLoginInfo(login));
}

int AccountDialogs::bearerRequests(const char* path) const
{
    int count = 0;
    for (const velmo::test::HttpRequest& request : m_server.requests(path)) {
        if (request.header("Authorization") == kBearer) {
            ++count;
        }
    }
    return count;
}

} // namespace accountdialogs_test
