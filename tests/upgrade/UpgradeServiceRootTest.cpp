// Where the upgrade check goes: the address a test environment or a private mirror names in the
// environment, unless it would travel in the clear beyond this machine.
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
    struct Case
    {
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080", true},
        {"http://127.3.4.5:80", true},
        {"http://localhost:9", true},
        {"http://[::1]:9", true},
        {"https://mirror.example.org", true},
        {"http://mirror.example.org", false}, // in the clear beyond this machine
        {"http://10.0.0.1:80", false},
        {"ftp://127.0.0.1", false},
        {"file:///tmp/offer", false},
        {"127.0.0.1:8080", false},
        {"", false},
    };
    JuxUpgrade::setServiceRoot(QString());
    for (const Case& c : cases) {
        velmo::test::ScopedEnv env("VELMO_UPGRADE_ROOT", c.value);
        EXPECT_EQ(JuxUpgrade::serviceRoot(), c.taken ? QString::fromLatin1(c.value) : builtIn) << c.value;
    }
    // An address the program was given directly goes before the environment's.
    velmo::test::ScopedEnv env("VELMO_UPGRADE_ROOT", "http://127.0.0.1:8080");
    JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:7070"));
    EXPECT_EQ(JuxUpgrade::serviceRoot(), QStringLiteral("http://127.0.0.1:7070"));
    JuxUpgrade::setServiceRoot(QString());
}

} // namespace
