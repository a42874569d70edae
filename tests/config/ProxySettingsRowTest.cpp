// The network proxy row driven offscreen against real proxies on loopback (tinyproxy for HTTP,
// microsocks for SOCKS5) and a loopback web server as the target of the check.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "config/NetworkProxyConfig.h"
#include "config/NetworkProxyVerifier.h"
#include "config/pages/ConfWidgetNetworkProxy.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "support/LoopbackHttpServer.h"
#include "support/LoopbackProxy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::LoopbackHttpServer;
using velmo::test::LoopbackProxy;
using ZuvConf::ConfWidgetNetworkProxy;

namespace {

const QString kProxyRowKey = QStringLiteral("System.Network Proxy.NetworkProxy");

class ProxySettingsRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        NetworkProxyVerifier::setTargetForTest(QStringLiteral("127.0.0.1"), target.port());
    }
    void TearDown() override
    {
        row.reset();
        ConfStorage::instance()->setToDefault(kProxyRowKey, false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    }
    static QString stored() { return ConfStorage::instance()->get<QString>(kProxyRowKey); }
    void makeRow(const QString& storedText)
    {
        ConfStorage::instance()->set(kProxyRowKey, storedText);
        ZuvConf::ConfItem* item = findConfItem(QStringLiteral("System"), kProxyRowKey);
        ASSERT_NE(item, nullptr);
        row.reset(static_cast<ConfWidgetNetworkProxy*>(createRow(item)));
        ASSERT_NE(row, nullptr);
    }
    void fillForm(int type, const QString& host, const QString& port)
    {
        row->typeBox()->setCurrentIndex(row->typeBox()->findData(type));
        row->hostEdit()->setText(host);
        row->portEdit()->setText(port);
    }
    bool waitForAnswer(int count = 1)
    {
        return QTest::qWaitFor([&] { return dialogs.asked.size() >= count; }, 15000);
    }

    LoopbackHttpServer target;
    ScriptedConfDialogs dialogs;
    std::unique_ptr<ConfWidgetNetworkProxy> row;
};

TEST_F(ProxySettingsRow, NoProxyStoresTypeTwoWithTheShownHostAndPort)
{
    makeRow(QStringLiteral(R"({"type":3,"host":"old.example","port":8080})"));
    row->hostEdit()->setText(QStringLiteral("shown.example"));
    row->portEdit()->setText(QStringLiteral("3128"));
    EXPECT_TRUE(row->hintLabel()->isVisibleTo(row.get()));
    row->typeBox()->setCurrentIndex(row->typeBox()->findData(int(QNetworkProxy::NoProxy)));
    const NetworkProxyConfig config = NetworkProxyConfig::fromJson(stored());
    EXPECT_EQ(config.type, 2);
    EXPECT_EQ(config.host, QStringLiteral("shown.example"));
    EXPECT_EQ(config.port, 3128);
    EXPECT_FALSE(row->hintLabel()->isVisibleTo(row.get()));
    EXPECT_FALSE(row->hostEdit()->isEnabled());
    EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

struct ProxyRowRealCase
{
    const char* name;
    LoopbackProxy::Kind kind;
    int type;
};

class ProxySettingsRowThrough : public ProxySettingsRow, public ::testing::WithParamInterface<ProxyRowRealCase>
{
};

TEST_P(ProxySettingsRowThrough, IsStoredOnlyAfterAPassedCheck)
{
    LoopbackProxy proxy(GetParam().kind);
    ASSERT_TRUE(proxy.start()) << proxy.output().toStdString();
    makeRow(QStringLiteral(R"({"type":2})"));
    fillForm(GetParam().type, QStringLiteral("127.0.0.1"), QString::number(proxy.port()));
    EXPECT_EQ(NetworkProxyConfig::fromJson(stored()).type, 2) << "nothing is stored before the check";
    EXPECT_TRUE(row->hintLabel()->isVisibleTo(row.get()));

    row->verifyButton()->click();
    EXPECT_FALSE(row->verifyButton()->isEnabled());
    ASSERT_TRUE(waitForAnswer()) << proxy.output().toStdString();
    EXPECT_EQ(dialogs.asked.first().message, QStringLiteral("Verification passed"))
        << dialogs.asked.first().message.toStdString() << proxy.output().toStdString();
    const NetworkProxyConfig config = NetworkProxyConfig::fromJson(stored());
    EXPECT_EQ(config.type, GetParam().type);
    EXPECT_EQ(config.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(config.port, proxy.port());
    EXPECT_FALSE(row->hintLabel()->isVisibleTo(row.get()));
    EXPECT_TRUE(row->verifyButton()->isEnabled());
    EXPECT_EQ(QNetworkProxy::applicationProxy().port(), proxy.port());
}

TEST_P(ProxySettingsRowThrough, AnEditDuringTheCheckIsNotStored)
{
    LoopbackProxy proxy(GetParam().kind);
    ASSERT_TRUE(proxy.start()) << proxy.output().toStdString();
    makeRow(QStringLiteral(R"({"type":2})"));
    fillForm(GetParam().type, QStringLiteral("127.0.0.1"), QString::number(proxy.port()));
    row->verifyButton()->click();
    row->hostEdit()->setText(QStringLiteral("edited.example"));
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(dialogs.asked.first().message, QStringLiteral("Verification passed"));
    const NetworkProxyConfig config = NetworkProxyConfig::fromJson(stored());
    EXPECT_EQ(config.host, QStringLiteral("127.0.0.1")) << "the record that passed is stored";
    EXPECT_TRUE(row->hintLabel()->isVisibleTo(row.get())) << "the form differs from what passed";
}

INSTANTIATE_TEST_SUITE_P(Proxies, ProxySettingsRowThrough,
                         ::testing::Values(ProxyRowRealCase{"Socks5", LoopbackProxy::Socks5, 1},
                                           ProxyRowRealCase{"Http", LoopbackProxy::Http, 3}),
                         [](const ::testing::TestParamInfo<ProxyRowRealCase>& info) { return info.param.name; });

TEST_F(ProxySettingsRow, AFailedCheckStoresNothingAndShowsTheReason)
{
    makeRow(QStringLiteral(R"({"type":2,"host":"kept.example","port":1})"));
    const QString before = stored();
    fillForm(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), QString::number(LoopbackProxy::closedPort()));
    row->verifyButton()->click();
    ASSERT_TRUE(waitForAnswer());
    const QString message = dialogs.asked.first().message;
    EXPECT_TRUE(message.startsWith(QStringLiteral("Verification failed:\n"))) << message.toStdString();
    EXPECT_GT(message.size(), QStringLiteral("Verification failed:\n").size()) << "the socket's error is shown";
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(row->verifyButton()->isEnabled());
}

TEST_F(ProxySettingsRow, APortOutsideTheSixteenBitRangeIsRefused)
{
    makeRow(QStringLiteral(R"({"type":2})"));
    const QString before = stored();
    for (const char* port : {"70000", "0", "port"}) {
        dialogs.asked.clear();
        fillForm(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), QLatin1String(port));
        row->verifyButton()->click();
        ASSERT_EQ(dialogs.asked.size(), 1) << port << ": refused at once";
        EXPECT_TRUE(dialogs.asked.first().message.contains(QStringLiteral("65535"))) << port;
        EXPECT_TRUE(row->verifyButton()->isEnabled()) << port << ": no check runs";
        EXPECT_EQ(row->proxyConfigFromForm().port, 0) << port;
    }
    EXPECT_EQ(stored(), before);
}

TEST_F(ProxySettingsRow, StoredTextsOfEveryShapeLoadWithoutWritingBack)
{
    const struct
    {
        const char* text;
        int shownType;
        const char* shownPort;
    } cases[] = {
        {"not json", 0, ""},
        {R"({"type":"1","host":5})", 0, ""},
        {R"({"type":7,"host":"x.example","port":80})", 0, "80"},
        {R"({"type":1,"host":"s.example","port":70000})", 1, ""},
        {R"({"type":3,"host":"h.example","port":-4})", 3, ""},
    };
    for (const auto& c : cases) {
        makeRow(QString::fromUtf8(c.text));
        const QString before = stored();
        EXPECT_EQ(row->typeBox()->currentData().toInt(), c.shownType) << c.text;
        EXPECT_EQ(row->portEdit()->text(), QLatin1String(c.shownPort)) << c.text;
        EXPECT_FALSE(row->hintLabel()->isVisibleTo(row.get())) << c.text;
        EXPECT_EQ(stored(), before) << c.text;
    }
}

TEST_F(ProxySettingsRow, ThePasswordStaysSealedInTheStoredText)
{
    makeRow(QStringLiteral(R"({"type":3,"host":"h.example","port":8080,"username":"me","password":"pw-in-clear"})"));
    // The row loads the hidden fields and stores them again with a change of type.
    row->typeBox()->setCurrentIndex(row->typeBox()->findData(int(QNetworkProxy::DefaultProxy)));
    EXPECT_FALSE(stored().contains(QStringLiteral("pw-in-clear")));
    EXPECT_EQ(NetworkProxyConfig::fromJson(stored()).password, QStringLiteral("pw-in-clear"));
}

} // namespace
