// The session store facade: fixed keys, one store per region, sign-out that stays signed out.
#include "StoreFixtures.h"

#include "auth/JuxAuthConfig.h"
#include "auth/storage/JuxMachineDpapiStorage.h"
#include "auth/storage/JuxStorage.h"
#include "support/LogCapture.h"
#include "support/TestEnvironment.h"
#include "utils/JuxMetaDataClass.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace JuxAuth;
using namespace authstore_test;

namespace {

const qint64 kFuture = QDateTime::currentDateTime().addDays(30).toMSecsSinceEpoch();

class SessionStore : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        // No Secret Service: the per-user key seals the session (the key ring case has its own suite).
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velmo-no-bus");
    }
    void SetUp() override
    {
        AuthConfig mainland;
        mainland.loginDataDir = m_dir.path();
        AuthConfig international = mainland;
        international.storageName = QStringLiteral("LoginDataG");
        storeConfiguration({}, mainland, international);
        JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    }
    QString base(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
};

bool anyFileContains(const QString& folder, const QByteArray& needle)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (readFile(it.next()).contains(needle)) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(SessionStore, StartsSignedOut)
{
    JuxStorage* storage = JuxStorage::instance();
    EXPECT_TRUE(storage->accessToken().isEmpty());
    EXPECT_TRUE(storage->isRefreshTokenExpired());
    EXPECT_TRUE(storage->userInfo().isEmpty());
    EXPECT_FALSE(storage->accessTokenExpiresAt().isValid());
}

TEST_F(SessionStore, KeepsTheSessionUnderItsKeys)
{
    velmo::test::LogCapture log;
    JuxStorage* storage = JuxStorage::instance();
    ASSERT_TRUE(storage->saveLoginInfo(Token(QStringLiteral("tok-acc-91"), kFuture),
                                       Token(QStringLiteral("tok-ref-92"), kFuture),
                                       QJsonObject{{QStringLiteral("nickname"), QStringLiteral("n")}}));
    EXPECT_EQ(storage->accessToken(), QStringLiteral("tok-acc-91"));
    EXPECT_EQ(storage->refreshTokenExpiresAt().toSecsSinceEpoch(), kFuture / 1000);
    EXPECT_FALSE(storage->isRefreshTokenExpired());
    EXPECT_EQ(storage->userInfo().value(QStringLiteral("nickname")).toString(), QStringLiteral("n"));

    ASSERT_TRUE(storage->saveTokens(Token(QStringLiteral("tok-acc-93"), kFuture), nullptr));
    EXPECT_EQ(storage->refreshToken(), QStringLiteral("tok-ref-92"));
    JuxMachineDpapiStorage disk(base("LoginData"), nullptr, QStringLiteral("VelmoSecureStorageKey"));
    EXPECT_EQ(disk.read(QStringLiteral("juxAccessToken")), QStringLiteral("tok-acc-93"));
    EXPECT_EQ(disk.read(QStringLiteral("juxAccessTokenExpiresAt")),
              QDateTime::fromMSecsSinceEpoch(kFuture).toString(Qt::ISODate));
    EXPECT_FALSE(disk.contains(QStringLiteral("juxUserAttributes")));

    EXPECT_TRUE(storage->clearSession());
    EXPECT_TRUE(storage->accessToken().isEmpty());
    EXPECT_TRUE(storage->userInfo().isEmpty());
    for (const QString& line : log.lines()) {
        EXPECT_FALSE(line.contains(QStringLiteral("tok-"))) << qPrintable(line);
        EXPECT_FALSE(line.contains(m_dir.path())) << qPrintable(line);
    }
    EXPECT_FALSE(anyFileContains(velmo::test::TestEnvironment::home(), "tok-acc-9"));
    EXPECT_FALSE(anyFileContains(velmo::test::TestEnvironment::home(), "tok-ref-92"));
}

TEST_F(SessionStore, ExpiryTextsThatDoNotParseCountAsExpired)
{
    for (const QString& text : {QStringLiteral("tomorrow"), QStringLiteral("2001-01-01T00:00:00")}) {
        {
            JuxMachineDpapiStorage disk(base("LoginData"), nullptr, QStringLiteral("VelmoSecureStorageKey"));
            ASSERT_TRUE(disk.writeValues({{QStringLiteral("juxRefreshTokenExpiresAt"), text}}, true));
        }
        JuxStorage storage(base("LoginData"));
        EXPECT_TRUE(storage.isRefreshTokenExpired()) << qPrintable(text);
    }
}

TEST_F(SessionStore, EachRegionKeepsItsOwnSession)
{
    ASSERT_TRUE(JuxStorage::instance()->saveLoginInfo(Token(QStringLiteral("cn"), kFuture),
                                                      Token(QStringLiteral("cn-r"), kFuture), {}));
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::International);
    JuxStorage* international = JuxStorage::instance();
    EXPECT_EQ(international->basePath(), base("LoginDataG"));
    EXPECT_TRUE(international->accessToken().isEmpty());
    ASSERT_TRUE(international->saveLoginInfo(Token(QStringLiteral("intl"), kFuture),
                                             Token(QStringLiteral("intl-r"), kFuture), {}));
    JuxMetaDataClass::instance()->setRegion(JuxMetaDataClass::MainlandChina);
    EXPECT_EQ(JuxStorage::instance()->accessToken(), QStringLiteral("cn"));
}

TEST_F(SessionStore, SavingTheSessionKeepsOtherValuesUntilSignOut)
{
    {
        JuxMachineDpapiStorage disk(base("LoginData"), nullptr, QStringLiteral("VelmoSecureStorageKey"));
        ASSERT_TRUE(disk.writeValues({{QStringLiteral("juxUserAttributes"), QStringLiteral("attrs")}}, true));
    }
    JuxStorage storage(base("LoginData"));
    ASSERT_TRUE(storage.saveLoginInfo(Token(QStringLiteral("a"), kFuture), Token(QStringLiteral("r"), kFuture), {}));
    JuxMachineDpapiStorage before(base("LoginData"), nullptr, QStringLiteral("VelmoSecureStorageKey"));
    EXPECT_EQ(before.read(QStringLiteral("juxUserAttributes")), QStringLiteral("attrs"));
    storage.clearSession();
    JuxMachineDpapiStorage after(base("LoginData"), nullptr, QStringLiteral("VelmoSecureStorageKey"));
    EXPECT_FALSE(after.contains(QStringLiteral("juxUserAttributes")));
}

TEST_F(SessionStore, ASignOutThatCannotBeWrittenStillSignsOut)
{
    // Six separate removals that all failed left the tokens for the next start.
    JuxStorage storage(base("LoginData"));
    ASSERT_TRUE(storage.saveLoginInfo(Token(QStringLiteral("a"), kFuture), Token(QStringLiteral("r"), kFuture), {}));
    {
        FileSizeLimit fullDisk(4);
        EXPECT_TRUE(storage.clearSession());
    }
    JuxStorage nextStart(base("LoginData"));
    EXPECT_TRUE(nextStart.refreshToken().isEmpty());
    EXPECT_TRUE(nextStart.isRefreshTokenExpired());
}

TEST_F(SessionStore, AProfileTooLargeToStoreFailsTheSignIn)
{
    JuxStorage storage(base("LoginData"));
    const QJsonObject huge{{QStringLiteral("bio"), QString(8388608, QLatin1Char('b'))}};
    EXPECT_FALSE(storage.saveLoginInfo(Token(QStringLiteral("a"), kFuture), Token(QStringLiteral("r"), kFuture), huge));
    EXPECT_TRUE(storage.accessToken().isEmpty());
}
