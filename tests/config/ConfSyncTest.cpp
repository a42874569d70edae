// Configuration sync against a loopback account service: pull, merge by change time, push and
// the stored hash.
#include "ConfigTestSupport.h"

#include "base/GlobalSettings.h"
#include "config/ConfSync.h"
#include "config/ConfSyncAccount.h"
#include "config/ConfWidgetConfigManage.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "movie/config/JuxMovieConfig.h"
#include "network/JuxNetwork.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/WholeTexts.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LogCapture;
using velmo::test::LoopbackHttpServer;

namespace {

class SignedInAccount : public ConfSyncAccount
{
public:
    bool isLogined() const override { return true; }
    QString configHash() const override { return hash; }
    QString hash;
};

const QString kKey = QStringLiteral("Pin.MaxHistoryCount");

ZuvConf::ConfItem* exportImportItem()
{
    for (ZuvConf::ConfItem* item :
         ZuvConf::ZuvConfManage::instance()->getConfItemList(QStringLiteral("Export/Import"))) {
        if (item->getFullName() == QLatin1String("Export/Import.Export/Import")) {
            return item;
        }
    }
    return nullptr;
}

// Endpoints are registered once per process, so one server serves every test.
LoopbackHttpServer& sharedServer()
{
    static LoopbackHttpServer* server = [] {
        auto* s = new LoopbackHttpServer();
        JuxNetwork::instance()->registerEndpoint("UserConfigGet", {s->url("/config/get"), false, {}, {}});
        JuxNetwork::instance()->registerEndpoint("UserConfigUpdate",
                                                 {s->url("/config/update"), false, {}, {}});
        return s;
    }();
    return *server;
}

class ConfigSync : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        ConfSyncAccount::install(&account);
        server.clearRequests();
        LocalStorage.remove("cloudConfHash");
        LocalStorage.remove("localLastConfTime");
        LocalStorage.remove("SyncConfig");
    }
    void TearDown() override
    {
        ConfSync::release();
        ConfSyncAccount::install(nullptr);
        ConfStorage::instance()->setToDefault(kKey, false);
        ConfStorage::instance()->setToDefault(QStringLiteral("Pin.staysOnTop"), false);
        ConfStorage::instance()->setToDefault(QStringLiteral("JuxMovie.playback.mouse.size"), false);
    }

    void serveCloud(const QJsonObject& content, const QString& hash = QStringLiteral("h1"))
    {
        server.on("/config/get", [content, hash](const HttpRequest&) {
            return HttpResponse::json({{"config_hash", hash}, {"content", content}});
        });
    }
    void acceptPushes(const QString& hash = QStringLiteral("h2"))
    {
        server.on("/config/update", [hash](const HttpRequest&) {
            return HttpResponse::json({{"config_hash", hash}});
        });
    }
    bool waitIdle()
    {
        return QTest::qWaitFor([] { return ConfSync::instance()->state() == ConfSync::Idle; }, 5000);
    }
    QJsonObject pushedContent() const
    {
        const auto pushes = server.requests("/config/update");
        return pushes.isEmpty()
                   ? QJsonObject()
                   : QJsonDocument::fromJson(pushes.last().body).object().value("content").toObject();
    }
    static qint64 secondsAgo(int s) { return QDateTime::currentSecsSinceEpoch() - s; }

    SignedInAccount account;
    LoopbackHttpServer& server = sharedServer();
};

TEST_F(ConfigSync, LocalChangesGoUpToAnEmptyCloudAndTheHashIsKept)
{
    ConfStorage::instance()->set(kKey, 42);
    serveCloud({});
    acceptPushes(QStringLiteral("after-push"));
    ConfSync::instance()->syncIfLocalChanged();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/update"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(pushedContent().value(kKey).toObject().value("v").toInt(), 42);
    EXPECT_FALSE(pushedContent().contains(QStringLiteral("System.Network Proxy.NetworkProxy")));
    EXPECT_EQ(LocalStorage.get("cloudConfHash", QString()).toString(), QStringLiteral("after-push"));
    EXPECT_EQ(LocalStorage.get("localLastConfTime", QDateTime()).toDateTime(),
              ConfStorage::instance()->calcLastConfTime());
    EXPECT_TRUE(ConfSync::instance()->lastError().isEmpty());
    // The next check finds nothing new.
    server.clearRequests();
    ConfSync::instance()->syncIfLocalChanged();
    EXPECT_EQ(ConfSync::instance()->state(), ConfSync::Idle);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ConfigSync, NewerCloudValueWinsAndNothingIsPushed)
{
    ConfStorage::instance()->set(kKey, 42);
    QJsonObject cloud = ConfStorage::instance()->dumpConf(ConfStorage::DumpSync);
    cloud.insert(kKey, QJsonObject{{"t", QDateTime::currentSecsSinceEpoch() + 100}, {"v", 7}});
    serveCloud(cloud, QStringLiteral("cloud-hash"));
    acceptPushes();
    ConfSync::instance()->pull();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/get"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(GlobalSettings::instance().pin.maxHistoryCount, 7);
    EXPECT_EQ(server.requestCount("/config/update"), 0);
    EXPECT_TRUE(ConfSync::instance()->lastSyncTime().isValid());
    // Stored, so a refresh with the same cloud hash and the next local check pull nothing.
    EXPECT_EQ(LocalStorage.get("cloudConfHash", QString()).toString(), QStringLiteral("cloud-hash"));
    server.clearRequests();
    account.hash = QStringLiteral("cloud-hash");
    ConfSync::instance()->onMemberInfoChanged();
    ConfSync::instance()->syncIfLocalChanged();
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ConfigSync, LaterLocalChangeIsKeptAndPushed)
{
    ConfStorage::instance()->set(kKey, 42);
    // Newer than any local change of the other key, whatever ran before in this process.
    const ConfMeta* staysOnTop = ConfStorage::instance()->confMeta(QStringLiteral("Pin.staysOnTop"));
    ASSERT_NE(staysOnTop, nullptr);
    const qint64 cloudTime =
        staysOnTop->changeTime.isNull() ? secondsAgo(1000) : staysOnTop->changeTime.toSecsSinceEpoch() + 1;
    serveCloud({{kKey, QJsonObject{{"t", secondsAgo(1000)}, {"v", 7}}},
                {QStringLiteral("Pin.staysOnTop"), QJsonObject{{"t", cloudTime}, {"v", false}}}});
    acceptPushes();
    ConfSync::instance()->pull();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/update"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(GlobalSettings::instance().pin.maxHistoryCount, 42);
    EXPECT_FALSE(GlobalSettings::instance().pin.staysOnTop);
    const QJsonObject pushed = pushedContent();
    EXPECT_EQ(pushed.value(kKey).toObject().value("v").toInt(), 42);
    // The cloud entry taken with its own time is current there; equal times upload nothing.
    EXPECT_FALSE(pushed.contains(QStringLiteral("Pin.staysOnTop")));
}

TEST_F(ConfigSync, ARecorderValueOutOfRangeFromTheCloudIsRepairedAndGoesBackUp)
{
    const QString size = QStringLiteral("JuxMovie.playback.mouse.size");
    serveCloud({{size, QJsonObject{{"t", secondsAgo(10)}, {"v", 1000}}}});
    acceptPushes();
    ConfSync::instance()->pull();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/update"));
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(gJuxMovieConfig.playback.mouse.size, 100);
    EXPECT_EQ(pushedContent().value(size).toObject().value("v").toInt(), 100);
}

TEST_F(ConfigSync, ServerErrorLeavesTheLocalFileUntouched)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(kKey, 42);
    store->saveToLocalConfFile();
    const QString path = store->localSaveFile();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();
    before.close();
    server.on("/config/get", [](const HttpRequest&) { return HttpResponse::raw(500, "boom"); });
    LogCapture logs;
    ConfSync::instance()->pull();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/get"));
    ASSERT_TRUE(waitIdle());
    EXPECT_FALSE(ConfSync::instance()->lastError().isEmpty());
    EXPECT_TRUE(ConfSync::instance()->lastSyncTime().isValid());
    EXPECT_TRUE(logs.contains("Pull conf failed: "));
    EXPECT_EQ(store->get<int>(kKey), 42);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), content);
    EXPECT_TRUE(LocalStorage.get("cloudConfHash", QString()).toString().isEmpty());
}

TEST_F(ConfigSync, InvalidReplyIsLoggedByShapeOnly)
{
    server.on("/config/get", [](const HttpRequest&) { return HttpResponse::json({{"config_hash", "x"}}); });
    LogCapture logs;
    ConfSync::instance()->pull();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/get"));
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(logs.contains("Pull conf failed: invalid response"));
    EXPECT_TRUE(logs.contains("keyCount=1"));
    EXPECT_FALSE(ConfSync::instance()->lastSyncTime().isValid());
}

TEST_F(ConfigSync, PushErrorIsLoggedAsAPushError)
{
    ConfStorage::instance()->set(kKey, 42);
    serveCloud({});
    server.on("/config/update", [](const HttpRequest&) { return HttpResponse::raw(503, "busy"); });
    LogCapture logs;
    ConfSync::instance()->pull();
    ASSERT_TRUE(server.waitForRequests(1, 5000, "/config/update"));
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(logs.contains("Push conf failed: "));
    EXPECT_FALSE(ConfSync::instance()->lastError().isEmpty());
    EXPECT_TRUE(LocalStorage.get("cloudConfHash", QString()).toString().isEmpty());
}

TEST_F(ConfigSync, SwitchedOffOrSignedOutStartsNothing)
{
    ConfStorage::instance()->set(kKey, 42);
    serveCloud({});
    LocalStorage.set("SyncConfig", false);
    ConfSync::instance()->syncIfLocalChanged();
    ConfSync::instance()->onMemberInfoChanged();
    ConfSyncAccount::install(nullptr);
    LocalStorage.set("SyncConfig", true);
    ConfSync::instance()->syncIfLocalChanged();
    EXPECT_EQ(ConfSync::instance()->state(), ConfSync::Idle);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ConfigSync, SettingsPageShowsTheRunningAndTheFailedSync)
{
    ZuvConf::ConfWidgetConfigManage page(exportImportItem(), nullptr);
    EXPECT_TRUE(page.stateLabel()->isHidden()); // no sync yet
    EXPECT_EQ(page.syncButton()->text(), QStringLiteral("Sync"));
    server.on("/config/get", [](const HttpRequest&) { return HttpResponse::raw(500, "boom"); });
    page.syncButton()->click();
    EXPECT_EQ(ConfSync::instance()->state(), ConfSync::Pulling);
    EXPECT_FALSE(page.syncButton()->isEnabled());
    EXPECT_EQ(page.syncButton()->text(), QStringLiteral("Syncing"));
    page.syncButton()->click(); // disabled: no second request
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(server.requestCount("/config/get"), 1);
    EXPECT_TRUE(page.syncButton()->isEnabled());
    EXPECT_FALSE(page.stateLabel()->isHidden());
    const QString when = ConfSync::instance()->lastSyncTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_TRUE(page.stateLabel()->text().startsWith(QStringLiteral("Last sync failed at: ") + when + ", "))
        << page.stateLabel()->text().toStdString();
}

// In the settings window, the line that tells of a failed sync shows whole, wrapped over as many
// lines as its reason needs: for a sync that failed before the window opened, and again while it
// shows.
TEST_F(ConfigSync, FailedSyncLineShowsWholeInTheSettingsWindow)
{
    server.on("/config/get", [](const HttpRequest&) { return HttpResponse::raw(404, "not here"); });
    ConfSync::instance()->pull();
    ASSERT_TRUE(waitIdle());
    ZuvConf::ConfigurationWindow* window =
        ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->switchToView(QStringLiteral("Export/Import"));
    // The window makes its page anew when its pixel ratio changes (the window manager's frame
    // known late, a move to another screen): the page is found again after each such turn.
    QPointer<ZuvConf::ConfWidgetConfigManage> page;
    int pagesMade = 0;
    QObject::connect(window, &ZuvConf::ConfigurationWindow::sigPageShown, window, [&] { ++pagesMade; });
    const auto findPage = [&] {
        for (auto* shown : window->findChildren<ZuvConf::ConfWidgetConfigManage*>()) {
            page = shown->stateLabel()->isVisible() ? shown : page.data();
        }
        return !page.isNull();
    };
    ASSERT_TRUE(QTest::qWaitFor(findPage, 5000));
    for (const char* when : {"failed before", "failed again"}) {
        SCOPED_TRACE(when);
        QStringList cut;
        const bool whole = QTest::qWaitFor(
            [&] {
                cut = velmo::test::cutTexts(window).filter(QStringLiteral("lblState"));
                return cut.isEmpty() && findPage();
            },
            3000);
        EXPECT_TRUE(whole) << qPrintable(cut.join(QStringLiteral("\n"))) << " pages made " << pagesMade;
        ASSERT_FALSE(page.isNull());
        page->syncButton()->click();
        ASSERT_TRUE(waitIdle());
    }
    delete window;
}

} // namespace
