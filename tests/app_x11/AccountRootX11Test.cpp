// The program with a stored session and the service root from the environment: a loopback root
// gets the start's one profile request with the stored token; a plain-http root elsewhere gets
// nothing and the log names the refused root. No token lands in a file or the log.
#include "AccountSeed.h"
#include "VelmoCopy.h"
#include "support/ChildProcess.h"
#include "support/FileTree.h"
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using appx11::VelmoCopy;
using appx11::seedSession;
using velmo::test::HttpRequest;
using velmo::test::HttpResponse;

namespace {

const QString kAccess = QStringLiteral("tok-seed-access-61f0");
const QString kRefresh = QStringLiteral("tok-seed-refresh-0c9b");
const QByteArray kProfilePath = "/auth3/info/userinfo";
const QByteArray kConfigPullPath = "/auth3/config/get";

TEST(AccountServiceRoot, ALoopbackRootGetsTheStartsProfileRequest)
{
    velmo::test::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.on(kProfilePath, [](const HttpRequest&) {
        return HttpResponse::json({{"userId", "u-seed"}, {"nickName", "Seed"}});
    });
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(seedSession(velmo, kAccess, kRefresh));
    velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    ASSERT_TRUE(server.waitForRequests(1, 20000, kProfilePath));
    // The profile's answer brings the configuration sync's pull.
    ASSERT_TRUE(server.waitForRequests(1, 20000, kConfigPullPath));
    const QString log = velmo.quitAndReadLog();
    ASSERT_EQ(velmo.primary().state(), QProcess::NotRunning);
    // Whatever the program sent before it ended is on the record.
    ASSERT_TRUE(server.catchUp());

    const QList<HttpRequest> gets = server.requests(kProfilePath);
    ASSERT_EQ(gets.size(), 1);
    EXPECT_EQ(gets.first().method, QByteArray("GET"));
    EXPECT_EQ(gets.first().header("Authorization"), "Bearer " + kAccess.toUtf8());
    // What follows the profile carries the same stored token.
    for (const HttpRequest& request : server.requests()) {
        if (request.path().startsWith("/auth3/")) {
            EXPECT_EQ(request.header("Authorization"), "Bearer " + kAccess.toUtf8())
                << request.path().constData();
        }
    }
    const QByteArray files = velmo::test::allFileBytesUnder(velmo.tempPath(QStringLiteral("home"))) +
                             velmo::test::allFileBytesUnder(velmo.programDir());
    for (const QString& token : {kAccess, kRefresh}) {
        EXPECT_FALSE(files.contains(token.toUtf8())) << qPrintable(token);
        EXPECT_FALSE(log.contains(token)) << qPrintable(token);
    }
}

TEST(AccountServiceRoot, APlainHttpRootElsewhereIsRefused)
{
    VelmoCopy velmo;
    ASSERT_TRUE(velmo.ok());
    ASSERT_TRUE(seedSession(velmo, kAccess, kRefresh));
    velmo.setEnv(QStringLiteral("VELMO_API_ROOT"), QStringLiteral("http://example.org"));
    ASSERT_TRUE(velmo.start());
    ASSERT_TRUE(velmo.waitRunning());
    // The start's profile request gives up before it opens a connection.
    EXPECT_TRUE(velmo.waitLog(QStringLiteral("Invalid request URL"), 15000));
    const QString log = velmo.quitAndReadLog();
    EXPECT_TRUE(log.contains(QStringLiteral("Refused service root")));
    EXPECT_TRUE(log.contains(QStringLiteral("host=example.org")));
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("[JuxNetworkReply::"))) {
            EXPECT_FALSE(line.contains(QLatin1String("example.org"))) << qPrintable(line);
        }
    }
}

} // namespace
