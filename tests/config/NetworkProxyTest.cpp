// The configured proxy: its stored form with the password sealed, and how it is applied.
#include "ConfigTestSupport.h"

#include "config/NetworkProxyConfig.h"
#include "config/NetworkProxyVerifier.h"
#include "config/SealedSettingText.h"
#include "configuration/ConfStorage.h"
#include "support/LogCapture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTcpServer>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

const QString kProxyKey = QStringLiteral("System.Network Proxy.NetworkProxy");

class NetworkProxy : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        ConfStorage::instance()->setToDefault(kProxyKey, false);
        ConfStorage::instance()->setToDefault(QStringLiteral("System.Translate.TranslateKey"), false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    }
};

TEST_F(NetworkProxy, ParsesWhatItCanAndDefaultsTheRest)
{
    const NetworkProxyConfig bad = NetworkProxyConfig::fromJson(QStringLiteral("not json"));
    EXPECT_EQ(bad.type, 0);
    EXPECT_TRUE(bad.host.isEmpty());
    const NetworkProxyConfig odd =
        NetworkProxyConfig::fromJson(QStringLiteral(R"({"type":"3","host":5,"port":8080,"username":"u"})"));
    EXPECT_EQ(odd.type, 0);
    EXPECT_TRUE(odd.host.isEmpty());
    EXPECT_EQ(odd.port, 8080);
    EXPECT_EQ(odd.username, QStringLiteral("u"));
}

TEST_F(NetworkProxy, PasswordIsStoredSealedAndReadBack)
{
    NetworkProxyConfig config;
    config.type = 3;
    config.host = QStringLiteral("proxy.example");
    config.port = 8080;
    config.username = QStringLiteral("me");
    config.password = QStringLiteral("s3cret");
    const QString text = config.toJson();
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(NetworkProxyConfig::hasClearPassword(text));
    const NetworkProxyConfig back = NetworkProxyConfig::fromJson(text);
    EXPECT_EQ(back.password, QStringLiteral("s3cret"));
    EXPECT_EQ(back.host, config.host);
    EXPECT_EQ(back.port, 8080);
}

TEST_F(NetworkProxy, ClearPasswordOfAnOlderFileIsSealedWhenApplied)
{
    ConfStorage* store = ConfStorage::instance();
    LogCapture logs;
    store->set(kProxyKey, QStringLiteral(R"({"type":3,"host":"p.example","port":8080,"username":"me","password":"pw"})"));
    const QString stored = store->get<QString>(kProxyKey);
    EXPECT_FALSE(stored.contains(QStringLiteral("\"pw\"")));
    EXPECT_TRUE(logs.contains("Applied proxy type 3"));
    const QNetworkProxy applied = QNetworkProxy::applicationProxy();
    EXPECT_EQ(applied.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(applied.hostName(), QStringLiteral("p.example"));
    EXPECT_EQ(applied.password(), QStringLiteral("pw"));
    EXPECT_FALSE(store->dumpConf(ConfStorage::DumpExport).contains(kProxyKey));
    EXPECT_FALSE(store->dumpConf(ConfStorage::DumpSync).contains(kProxyKey));
}

TEST_F(NetworkProxy, NoProxyIgnoresHostAndPortIsSixteenBits)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(kProxyKey, QStringLiteral(R"({"type":2,"host":"p.example","port":8080})"));
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    EXPECT_TRUE(QNetworkProxy::applicationProxy().hostName().isEmpty());
    store->set(kProxyKey, QStringLiteral(R"({"type":1,"host":"s.example","port":70000})"));
    EXPECT_EQ(QNetworkProxy::applicationProxy().port(), 4464);
    LogCapture logs;
    store->set(kProxyKey, QStringLiteral(R"({"type":0})"));
    EXPECT_TRUE(QNetworkProxyFactory::usesSystemConfiguration());
    EXPECT_TRUE(logs.contains("Using system proxy configuration"));
}

TEST_F(NetworkProxy, VerifierReportsAnUnreachableProxy)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    NetworkProxyConfig config;
    config.type = QNetworkProxy::Socks5Proxy;
    config.host = QStringLiteral("127.0.0.1");
    config.port = port;
    NetworkProxyVerifier verifier(config);
    NetworkProxyVerifier::setTargetForTest(QStringLiteral("127.0.0.1"), 9);
    QSignalSpy spy(&verifier, &NetworkProxyVerifier::sigVerified);
    verifier.verify();
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_FALSE(spy.first().at(0).toBool());
}

TEST_F(NetworkProxy, TranslationKeyIsKeptSealed)
{
    ConfStorage* store = ConfStorage::instance();
    const QString key = QStringLiteral("System.Translate.TranslateKey");
    store->set(key, QStringLiteral("clear-api-key"));
    EXPECT_TRUE(SealedSettingText::isSealed(store->get<QString>(key)));
    EXPECT_EQ(SealedSettingText::read(key), QStringLiteral("clear-api-key"));
    SealedSettingText::write(key, QStringLiteral("other"));
    EXPECT_FALSE(store->get<QString>(key).contains(QStringLiteral("other")));
    EXPECT_EQ(SealedSettingText::read(key), QStringLiteral("other"));
}

} // namespace
