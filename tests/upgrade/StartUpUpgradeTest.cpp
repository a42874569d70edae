// The upgrade client in the program's start-up: the notice about the last upgrade, then the
// automatic check, download and the tray's "Restart to update".
#include "base/seams/NotificationSeam.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/ScopedEnv.h"
#include "support/StoreFolder.h"
#include "support/fakes/FakeGlobalInput.h"
#include "support/fakes/FakeHotkeyService.h"
#include "upgrade/JuxUpgrade.h"
#include "utils/JuxLocalStorage.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;

namespace {

class NoticeRecorder : public NotificationSeam
{
public:
    bool showNotification(const AppNotice& notice) override
    {
        titles << notice.title;
        return true;
    }
    QStringList titles;
};

TEST(StartUp, TheDelayedStartUpReportsTheLastUpgradeAndPreparesTheNextOne)
{
    velmo::test::StoreFolder dir;
    ASSERT_TRUE(dir.isValid());
    velmo::test::FakeHotkeyService hotkeys;
    hotkeys.install();
    velmo::test::FakeGlobalInput input;
    input.install();
    LocalStorage.init(dir.filePath("LocalStorage.data"));
    QCoreApplication::setApplicationVersion("1.4.2");
    // The upgrade to this version was scheduled by 1.3.
    LocalStorage.set("UpgradeDescUrl", "https://velmo.example/notes");
    LocalStorage.set("UpgradeFromVersion", "1.3.9");
    LocalStorage.set("UpgradeTargetVersion", "1.4.2");

    const QByteArray package = QByteArray("velmo package ") + QByteArray(5000, 'p');
    const velmo::test::PackageSigner& maker = velmo::test::makerKeys();
    ASSERT_TRUE(maker.ok()) << maker.error().toStdString();
    velmo::test::ScopedEnv key("VELMO_UPGRADE_PUBLIC_KEY", maker.publicKey().toUtf8().constData());
    LoopbackHttpServer server;
    server.serveFile("/pkg", velmo::test::ServedFile{package, {}, {}, true});
    QDir(dir.path()).mkpath("packages");
    JuxUpgrade::setPackageFolder(dir.filePath("packages"));
    JuxUpgrade::setServiceRoot(server.url(QString()));

    auto* app = new MainApplication;
    NoticeRecorder notices;
    NotificationSeam::install(&notices);
    const QString checkPath = QStringLiteral("/api/check/0/1.4.2/linux/x64/%1/%2/%3")
                                  .arg(qApp->property("AppDistRegion").toString(),
                                       qApp->property("AppLanguage").toString(), JuxUpgrade::packageSuffix());
    const QJsonObject offer{
        {"version", "1.5.0"},
        {"desc_url", "https://velmo.example/notes"},
        {"direct_md5",
         QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Md5).toHex())},
        {"direct_url", QJsonArray{server.url("/pkg")}},
        {"direct_signature", QString::fromLatin1(maker.sign(package))}};
    const QByteArray body = QJsonDocument(QJsonArray{offer}).toJson(QJsonDocument::Compact);
    server.on(checkPath.toUtf8(),
              [body](const HttpRequest&) { return HttpResponse::raw(200, body, "application/json"); });

    QAction* restart = app->restartToUpdateAction();
    EXPECT_FALSE(restart->isVisible());
    // A bound only a failure waits out: a start under a sanitizer on a busy machine takes seconds.
    const bool started = QTest::qWaitFor([&]() { return app->isDelayInitDone(); }, 60000);
    const bool offered = QTest::qWaitFor([&]() { return restart->isVisible(); }, 10000);
    const QStringList titles = notices.titles;
    const int state = JuxUpgrade::instance()->state();
    const bool initialized = JuxUpgrade::instance()->isInitialized();
    NotificationSeam::install(nullptr);
    delete app;
    delete Velmo::instance();
    JuxUpgrade::setServiceRoot(QString());
    JuxUpgrade::setPackageFolder(QString());

    ASSERT_TRUE(started);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(titles, QStringList{"Velmo Upgrade Success"});
    EXPECT_TRUE(offered);
    EXPECT_EQ(state, JuxUpgrade::Scheduled);
    EXPECT_EQ(LocalStorage.get("UpgradeTargetVersion", QString()).toString(), "1.5.0");
}

} // namespace
