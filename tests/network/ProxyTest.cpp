#include "network/JuxNetwork.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackProxy.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::LoopbackHttpServer;
using velmo::test::LoopbackProxy;

namespace {

struct ProxyResult
{
    int calls = 0;
    bool ok = false;
    QString message;
    QThread* thread = nullptr;
};

QNetworkProxy httpProxyAt(quint16 port)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port);
}

void verify(const QNetworkProxy& proxy, quint16 targetPort, int timeoutMs, QObject* context,
            ProxyResult& result)
{
    JuxNetwork::instance()->verifyProxy(proxy, QStringLiteral("127.0.0.1"), targetPort, timeoutMs, context,
                                        [&result](bool ok, const QString& message) {
                                            ++result.calls;
                                            result.ok = ok;
                                            result.message = message;
                                            result.thread = QThread::currentThread();
                                        });
}

int probesAlive()
{
    return JuxNetwork::instance()->findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size();
}

} // namespace

TEST(ProxyTest, ThroughARealProxy)
{
    LoopbackProxy proxy;
    ASSERT_TRUE(proxy.start()) << proxy.output().toStdString();
    LoopbackHttpServer target;
    const int before = probesAlive();

    QObject context;
    ProxyResult reached;
    verify(httpProxyAt(proxy.port()), target.port(), 5000, &context, reached);
    EXPECT_EQ(reached.calls, 0) << "reported inside verifyProxy";
    ASSERT_TRUE(QTest::qWaitFor([&] { return reached.calls > 0; }, 5000));
    EXPECT_TRUE(reached.ok) << reached.message.toStdString();
    EXPECT_TRUE(reached.message.isEmpty());

    // The proxy is up, but nothing listens behind it: the proxy refuses the tunnel.
    ProxyResult refused;
    verify(httpProxyAt(proxy.port()), LoopbackProxy::closedPort(), 5000, &context, refused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.calls > 0; }, 5000));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.message.isEmpty());

    // Once their probes are gone no second outcome can come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probesAlive() == before; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(reached.calls, 1);
    EXPECT_EQ(refused.calls, 1);
}

TEST(ProxyTest, ClosedPortAndSilentListener)
{
    LoopbackHttpServer target;
    QObject context;

    ProxyResult closed;
    verify(httpProxyAt(LoopbackProxy::closedPort()), target.port(), 5000, &context, closed);
    EXPECT_EQ(closed.calls, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.calls > 0; }, 5000));
    EXPECT_FALSE(closed.ok);
    EXPECT_FALSE(closed.message.isEmpty());
    EXPECT_NE(closed.message, QStringLiteral("Request timeout"));

    // Accepts the connection and never answers the CONNECT.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    ProxyResult timedOut;
    const int before = probesAlive();
    verify(httpProxyAt(silent.serverPort()), target.port(), 300, &context, timedOut);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timedOut.calls > 0; }, 5000));
    EXPECT_FALSE(timedOut.ok);
    EXPECT_EQ(timedOut.message, QStringLiteral("Request timeout"));
    // Once its probe is gone no second outcome can come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return probesAlive() == before; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(timedOut.calls, 1);
}

TEST(ProxyTest, ContextGoneDuringTheTestDropsTheOutcome)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    LogCapture log;
    auto* context = new QObject;
    ProxyResult result;
    const int before = probesAlive();
    verify(httpProxyAt(silent.serverPort()), 443, 200, context, result);
    // The probe is under way: it has reached the proxy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 5000));
    delete context;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return probesAlive() == before && log.contains(QStringLiteral("context is gone")); }, 3000));
    // The probe is gone: an outcome queued before it went comes on this turn.
    QCoreApplication::processEvents();
    EXPECT_EQ(result.calls, 0);
}

TEST(ProxyTest, NoContextOrNoCallbackStillCleansUp)
{
    const int before = probesAlive();
    QObject context;
    JuxNetwork::instance()->verifyProxy(httpProxyAt(LoopbackProxy::closedPort()), QStringLiteral("127.0.0.1"),
                                        80, 2000, nullptr,
                                        [](bool, const QString&) { ADD_FAILURE() << "reported"; });
    JuxNetwork::instance()->verifyProxy(httpProxyAt(LoopbackProxy::closedPort()), QStringLiteral("127.0.0.1"),
                                        80, 2000, &context, {});
    EXPECT_EQ(probesAlive(), before + 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probesAlive() == before; }, 5000));
}

TEST(ProxyTest, TheCallbackRunsInTheContextsThread)
{
    LoopbackProxy proxy;
    ASSERT_TRUE(proxy.start()) << proxy.output().toStdString();
    LoopbackHttpServer target;
    QThread worker;
    worker.start();
    QObject context;
    context.moveToThread(&worker);
    ProxyResult result;
    std::atomic<int> calls{0};
    JuxNetwork::instance()->verifyProxy(httpProxyAt(proxy.port()), QStringLiteral("127.0.0.1"), target.port(),
                                        5000, &context, [&](bool ok, const QString&) {
                                            result.ok = ok;
                                            result.thread = QThread::currentThread();
                                            ++calls;
                                        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.load() > 0; }, 5000));
    worker.quit();
    worker.wait();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.thread, &worker);
}

// The access manager is made at the first request (it loads Qt's bearer plug-ins, which a start
// need not wait for): a proxy chosen before that is the one it uses.
TEST(ProxyTest, AProxyChosenBeforeTheFirstRequestIsUsed)
{
    JuxNetwork network;
    network.setProxy(httpProxyAt(3128));
    EXPECT_TRUE(network.findChildren<QNetworkAccessManager*>().isEmpty());
    QNetworkAccessManager* manager = network.networkAccessManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->proxy(), httpProxyAt(3128));
    EXPECT_EQ(network.networkAccessManager(), manager);
    network.setProxy(httpProxyAt(8080));
    EXPECT_EQ(manager->proxy(), httpProxyAt(8080));
}
