#include "SessionFixture.h"

#include "auth/JuxAuthConfig.h"
#include "auth/session/JuxAuthApplication.h"
#include "auth/session/JuxAuthInit.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "notification/JuxNotification.h"
#include "utils/JuxMetaDataClass.h"

#include <QDateTime>
#include <QTest>

namespace authsession_test {

QString expiryIn(qint64 fromNowMs)
{
    return QDateTime::currentDateTimeUtc().addMSecs(fromNowMs).toString(Qt::ISODateWithMs);
}

QJsonObject tokenReply(const QString& access, qint64 accessLeftMs, const QString& refresh,
                       qint64 refreshLeftMs)
{
    QJsonObject reply{{QStringLiteral("access"), access},
                      {QStringLiteral("accessExpiresAt"), expiryIn(accessLeftMs)}};
    if (!refresh.isNull()) {
        reply.insert(QStringLiteral("refresh"), refresh);
        reply.insert(QStringLiteral("refreshExpiresAt"), expiryIn(refreshLeftMs));
    }
    return reply;
}

QJsonObject profile(const QString& userId)
{
    return QJsonObject{{QStringLiteral("userId"), userId},
                       {QStringLiteral("nickName"), QStringLiteral("Nick")},
                       {QStringLiteral("config_hash"), QStringLiteral("h-1")}};
}

void AccountSession::SetUpTestSuite()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velmo-no-bus");
    static const bool initialised = [] {
        JuxAuth::init({}, JuxAuth::AuthConfig{}, JuxAuth::AuthConfig{});
        return true;
    }();
    Q_UNUSED(initialised);
}

void AccountSession::SetUp()
{
    ASSERT_TRUE(m_server.isListening());
    JuxAuth::AuthConfig mainland;
    mainland.loginDataDir = m_dir.path();
    JuxAuth::AuthConfig international = mainland;
    international.storageName = QStringLiteral("LoginDataG");
    JuxAuth::AuthCallback callbacks;
    callbacks.openAccountPage = [this] { ++m_accountPageOpened; };
    JuxAuth::storeConfiguration(callbacks, mainland, international);
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    const QString root = QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
    JuxNetwork::instance()->registerVariableCallback(QStringLiteral("API_ENDPOINT"),
                                                     [root](const QString&) { return root; });
    JuxAuth::Application::instance()->reloadUserInfo();
}

void AccountSession::TearDown()
{
    JuxNotificationClear();
    // The stores of this test go with its folder; the next test starts signed out.
    JuxAuth::Application::instance()->clearLoginInfo();
    settle();
}

void AccountSession::signIn(const QString& access, qint64 accessLeftMs, const QString& refresh,
                            qint64 refreshLeftMs, const QString& userId)
{
    const QJsonObject login{
        {QStringLiteral("token"), tokenReply(access, accessLeftMs, refresh, refreshLeftMs)},
        {QStringLiteral("userInfo"), profile(userId)}};
    ASSERT_TRUE(JuxAuth::Application::instance()->onReceiveLoginInfo(login));
}

void AccountSession::serveRefresh(const QString& access, int delayMs)
{
    m_server.on(kRefreshPath, [access, delayMs](const velmo::test::HttpRequest&) {
        velmo::test::HttpResponse response =
            velmo::test::HttpResponse::json(tokenReply(access, 60 * kMinute));
        response.delayMs = delayMs;
        return response;
    });
}

void AccountSession::startProfileRequests(int count, QObject* owner, int* finished)
{
    for (int i = 0; i < count; ++i) {
        JuxNetwork::GetParams params;
        params.api = QStringLiteral("FetchUserInfo");
        JuxNetworkReply* reply = JuxNetwork::instance()->get(params, owner);
        QObject::connect(reply, &JuxNetworkReply::replyFinished, [finished] { ++*finished; });
    }
}

void AccountSession::settle(int ms)
{
    QTest::qWait(ms);
}

} // namespace authsession_test
