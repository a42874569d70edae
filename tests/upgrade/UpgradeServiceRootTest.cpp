// Where the upgrade check goes: the address a test environment or a private mirror names in the
// environment, unless it would travel in the clear beyond this machine; and whether it goes at all.
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/ScopedEnv.h"
#include "upgrade/JuxUpgrade.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(UpgradeServiceRoot, TheEnvironmentNamesItWhenItIsSafe)
{
    // A build names no service unless its maker gives one.
    const QString builtIn = [] {
        velmo::test::ScopedEnv unset("VELMO_UPGRADE_ROOT", nullptr);
        return JuxUpgrade::serviceRoot();
    }();
    EXPECT_EQ(builtIn, QString());
    enum Root
    {
        Given,
        BuiltIn,
        None
    };
    struct Case
    {
        const char* value;
        Root root;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", Given},
        {"http://127.3.4.5:80", Given},
        {"http://localhost:9", Given},
        {"http://[::1]:9", Given},
        {"https://mirror.example.org", Given},
        // Refused: in the clear beyond this machine, or no web address; nothing goes anywhere.
        {"http://mirror.example.org", None},
        {"http://10.0.0.1:80", None},
        {"ftp://127.0.0.1", None},
        {"file:///tmp/offer", None},
        {"127.0.0.1:8080", None},
        {"", BuiltIn},
    };
    JuxUpgrade::setServiceRoot(QString());
    for (const Case& c : cases) {
        velmo::test::ScopedEnv env("VELMO_UPGRADE_ROOT", c.value);
        const QString expected = c.root == Given     ? QString::fromLatin1(c.value)
                                 : c.root == BuiltIn ? builtIn
                                                     : QString();
        EXPECT_EQ(JuxUpgrade::serviceRoot(), expected) << c.value;
    }
    // An address the program was given directly goes before the environment's.
    velmo::test::ScopedEnv env("VELMO_UPGRADE_ROOT", "http://127.0.0.1:8080");
    JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:7070"));
    EXPECT_EQ(JuxUpgrade::serviceRoot(), QStringLiteral("http://127.0.0.1:7070"));
    JuxUpgrade::setServiceRoot(QString());
}

// A copy needs both a usable address and the signing key before it asks anything; without
// either it tells the user that updates are not set up, and sends nothing anywhere.
TEST(UpgradeServiceRoot, WithoutAnAddressOrASigningKeyNothingIsAsked)
{
    const velmo::test::PackageSigner& maker = velmo::test::makerKeys();
    ASSERT_TRUE(maker.ok()) << maker.error().toStdString();
    velmo::test::LoopbackHttpServer server;
    const QByteArray loopback = server.url(QString()).toUtf8();
    const QByteArray key = maker.publicKey().toUtf8();
    const struct
    {
        const char* name;
        const char* root;
        const char* key;
        bool setUp;
    } cases[] = {
        {"no address", nullptr, key.constData(), false},
        {"refused address", "http://example.org", key.constData(), false},
        {"no key", loopback.constData(), nullptr, false},
        {"key that is no Ed25519 key", loopback.constData(), "AAAA", false},
        {"address and key", loopback.constData(), key.constData(), true},
    };
    JuxUpgrade::setServiceRoot(QString());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::ScopedEnv root("VELMO_UPGRADE_ROOT", c.root);
        velmo::test::ScopedEnv publicKey("VELMO_UPGRADE_PUBLIC_KEY", c.key);
        EXPECT_EQ(JuxUpgrade::updatesAreSetUp(), c.setUp);
        velmo::test::LogCapture log;
        JuxUpgrade upgrade;
        QSignalSpy results(&upgrade, &JuxUpgrade::sigCheckVersionResult);
        upgrade.checkNewVersion(true);
        if (c.setUp) {
            EXPECT_TRUE(server.waitForRequests(1, 5000));
            continue;
        }
        ASSERT_EQ(results.count(), 1);
        EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::CheckFailed);
        EXPECT_EQ(upgrade.lastError(), QStringLiteral("Updates are not set up for this copy of Velmo."));
        EXPECT_FALSE(upgrade.isChecking());
        EXPECT_TRUE(log.contains(QStringLiteral("nothing asked")));
        EXPECT_FALSE(log.contains(QStringLiteral("[JuxNetworkReply::JuxNetworkReply] Created")));
        EXPECT_EQ(server.requestCount(), 0);
    }
}

} // namespace
