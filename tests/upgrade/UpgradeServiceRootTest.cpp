// Where the upgrade check goes: the address a test environment or a private mirror names in the
// environment, unless it would travel in the clear beyond this machine.
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "upgrade/JuxUpgrade.h"

#include <gtest/gtest.h>

namespace {

TEST(UpgradeServiceRoot, TheEnvironmentNamesItWhenItIsSafe)
{
    const QString builtIn = [] {
        velmo::test::ScopedEnv unset("VELMO_UPGRADE_ROOT", nullptr);
        return JuxUpgrade::serviceRoot();
    }();
    EXPECT_TRUE(builtIn.startsWith(QLatin1String("https://"))) << builtIn.toStdString();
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

// A refused address sends the check nowhere, the built-in service included.
TEST(UpgradeServiceRoot, ARefusedAddressSendsNothing)
{
    JuxUpgrade::setServiceRoot(QString());
    velmo::test::ScopedEnv env("VELMO_UPGRADE_ROOT", "http://example.org");
    velmo::test::LogCapture log;
    JuxUpgrade upgrade;
    upgrade.checkNewVersion(true);
    EXPECT_FALSE(upgrade.isChecking());
    EXPECT_TRUE(log.contains(QStringLiteral("nothing sent")));
    EXPECT_FALSE(log.contains(QStringLiteral("[JuxNetworkReply::JuxNetworkReply] Created")));
}

} // namespace
