// Where service requests may go: https anywhere, plain http only to this machine, the
// environment's root for both regions, nothing (and a reason in the log) otherwise.
#include "base/ServiceRoot.h"
#include "support/LogCapture.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(ServiceRootCheck, OnlyHttpsOrLoopbackHttpIsUsed)
{
    struct Case
    {
        const char* root;
        bool accepted;
    };
    const Case cases[] = {
        {"https://api.example.org", true},
        {"https://api.example.org:8443/base", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.8.9.10", true},
        {"http://[::1]:9000", true},
        {"http://localhost:9000", true},
        {"http://example.org", false},
        {"http://10.0.0.1", false},
        {"http://127.0.0.1.example.org", false},
        {"http://localhost.example.org", false},
        {"ftp://127.0.0.1", false},
        {"file:///etc", false},
        {"127.0.0.1:8080", false},
        {"https://user:pw@api.example.org", false},
        {"https://api.example.org/?x=1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        QString reason;
        EXPECT_EQ(ServiceRoot::isAcceptable(QUrl(QString::fromLatin1(c.root), QUrl::StrictMode), &reason),
                  c.accepted);
        EXPECT_EQ(reason.isEmpty(), c.accepted);
    }
}

TEST(ServiceRootCheck, TheEnvironmentRootServesBothRegions)
{
    const ServiceRoot roots(QStringLiteral("https://cn.example.org"),
                            QStringLiteral("https://intl.example.org"),
                            QStringLiteral("http://127.0.0.1:4321/"));
    EXPECT_EQ(roots.rootFor(false), QStringLiteral("http://127.0.0.1:4321"));
    EXPECT_EQ(roots.rootFor(true), QStringLiteral("http://127.0.0.1:4321"));
    const ServiceRoot built(QStringLiteral("https://cn.example.org/"),
                            QStringLiteral("https://intl.example.org"), QString());
    EXPECT_EQ(built.rootFor(false), QStringLiteral("https://cn.example.org"));
    EXPECT_EQ(built.rootFor(true), QStringLiteral("https://intl.example.org"));
}

TEST(ServiceRootCheck, ARefusedRootIsNoneAndTheLogSaysWhy)
{
    velmo::test::LogCapture log;
    const ServiceRoot roots(QStringLiteral("https://cn.example.org"), QString(),
                            QStringLiteral("http://example.org/secret-path"));
    EXPECT_TRUE(roots.rootFor(false).isEmpty());
    EXPECT_TRUE(roots.rootFor(true).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Refused service root")));
    EXPECT_TRUE(log.contains(QStringLiteral("host=example.org")));
    EXPECT_FALSE(log.contains(QStringLiteral("secret-path")));
    EXPECT_TRUE(log.contains(QStringLiteral("other than this machine")));
}

} // namespace
