// The session sealed under a key in gnome-keyring on a private bus: sign-in, a refresh shared by
// three requests and sign-out leave no token in the key ring, the files or the log.
#include "SessionFixture.h"

#include "auth/session/JuxAuthApplication.h"
#include "auth/storage/JuxStorage.h"
#include "authstore/KeyRingSession.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "support/FileTree.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace JuxAuth;
using namespace authsession_test;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

std::unique_ptr<authstore_test::KeyRingSession> g_keyRing;

class KeyRingAccountSession : public AccountSession
{
public:
    static void SetUpTestSuite()
    {
        AccountSession::SetUpTestSuite();
        g_keyRing = std::make_unique<authstore_test::KeyRingSession>();
    }
    static void TearDownTestSuite() { g_keyRing.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(g_keyRing->isRunning()) << qPrintable(g_keyRing->error());
        AccountSession::SetUp();
    }
};

TEST_F(KeyRingAccountSession, SignInRefreshAndSignOutLeaveNoTokenAnywhere)
{
    velmo::test::LogCapture log;
    const QString access = QStringLiteral("tok-kr-access-1d2e");
    const QString newAccess = QStringLiteral("tok-kr-access-8f7a");
    const QString refresh = QStringLiteral("tok-kr-refresh-4b4c");
    signIn(access, 9 * kMinute, refresh, 30 * kDay);
    serveRefresh(newAccess, 100);
    m_server.on(kProfilePath,
                [](const HttpRequest&) { return HttpResponse::json(profile(QStringLiteral("u-1"))); });
    QObject owner;
    int finished = 0;
    startProfileRequests(3, &owner, &finished);
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished == 3; }, 10000));
    EXPECT_EQ(m_server.requestCount(kRefreshPath), 1);
    for (const HttpRequest& get : m_server.requests(kProfilePath)) {
        EXPECT_EQ(get.header("Authorization"), "Bearer " + newAccess.toUtf8());
    }
    // A new store over the same file, as the next start opens it, reads the refreshed session.
    {
        JuxStorage again(m_dir.filePath(QStringLiteral("LoginData")));
        EXPECT_EQ(again.accessToken(), newAccess);
    }
    QSignalSpy logout(Application::instance(), &Application::sigUserLogout);
    Application::instance()->logout();
    ASSERT_TRUE(QTest::qWaitFor([&logout] { return !logout.isEmpty(); }, 2000));

    QString listed;
    g_keyRing->secretTool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("application"),
                           QStringLiteral("velmo")},
                          &listed);
    const QByteArray files = velmo::test::allFileBytesUnder(velmo::test::TestEnvironment::home()) +
                             velmo::test::allFileBytesUnder(m_dir.path());
    const QString lines = log.lines().join(QLatin1Char('\n'));
    for (const QString& token : {access, newAccess, refresh}) {
        SCOPED_TRACE(qPrintable(token));
        EXPECT_FALSE(listed.contains(token));
        EXPECT_FALSE(files.contains(token.toUtf8()));
        EXPECT_FALSE(lines.contains(token));
    }
}

} // namespace
