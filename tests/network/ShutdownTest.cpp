// The process's network client at the program's end: its access manager's thread ends before the
// application object, and what was still running goes quietly.
#include "ReplyOutcome.h"
#include "network/JuxNetwork.h"
#include "network/JuxNetworkReply.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestEnvironment.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

// Left running, the thread could deliver an event while ~QCoreApplication clears the
// application's instance: a crash at exit now and then, under load.
TEST(NetworkShutdown, TheAccessManagersThreadEndsBeforeTheApplication)
{
    // Qt names the thread after the access manager; the kernel keeps 15 characters of it.
    const QString thread = QStringLiteral("QNetworkAccessM");
    const velmo::test::ChildResult child = velmo::test::runChild(
        velmo::test::TestEnvironment::binDir() + QStringLiteral("/network_quit_probe"), {thread});
    ASSERT_FALSE(child.crashed) << child.err.toStdString();
    ASSERT_EQ(child.exitCode, 0) << "no answer: " << child.err.toStdString();
    const QStringList threadsLeft = child.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_FALSE(threadsLeft.contains(thread)) << threadsLeft.join(", ").toStdString();
}

TEST(NetworkShutdown, ARequestStillRunningWhenTheClientEndsGoesWithoutASignal)
{
    LoopbackHttpServer server;
    server.on("/hang", [](const HttpRequest&) { return HttpResponse::hang(); });
    server.setFallback([](const HttpRequest&) { return HttpResponse::json({{"ok", true}}); });
    // The caller drops the reply afterwards: through its owner, or by aborting it.
    for (const bool byOwner : {true, false}) {
        SCOPED_TRACE(byOwner ? "owner deleted" : "aborted");
        server.clearRequests();
        auto owner = std::make_unique<QObject>();
        JuxNetwork::GetParams params;
        params.api = server.url(QStringLiteral("/hang"));
        ReplyOutcome outcome(JuxNetwork::instance()->get(params, owner.get()));
        ASSERT_TRUE(server.waitForRequests(1));
        JuxNetwork::release();
        if (byOwner) {
            owner.reset();
        } else {
            outcome.reply->abortAndDeleteLater();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.reply.isNull(); }, 2000));
        QTest::qWait(50);
        EXPECT_EQ(outcome.outcomes(), 0);
    }
    // A later request asks through a client of its own.
    JuxNetwork::GetParams params;
    params.api = server.url(QStringLiteral("/ok"));
    ReplyOutcome again(JuxNetwork::instance()->get(params, nullptr));
    ASSERT_TRUE(again.wait());
    EXPECT_EQ(again.finishedCount, 1);
    EXPECT_EQ(again.body, QByteArray(R"({"ok":true})"));
}

} // namespace
