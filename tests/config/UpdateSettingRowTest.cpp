// The update row and the update button, driven offscreen against a loopback upgrade service.
#include "ConfigTestSupport.h"
#include "SettingsPageSupport.h"

#include "base/GlobalSettings.h"
#include "config/pages/ConfWidgetUpdate.h"
#include "config/pages/UpdateButton.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/ScopedEnv.h"
#include "upgrade/JuxUpgrade.h"
#include "upgrade/UpdateWindow.h"
#include "utils/JuxLocalStorage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;
using ZuvConf::ConfWidgetUpdate;

namespace {

const QString kUpdateRowModeKey = QStringLiteral("System.Update.UpgradeMode");
const QString kUpdateRowChannelKey = QStringLiteral("System.Update.UpgradeMode.UpgradeType");

class UpdateSettingRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.4.2"));
        qApp->setProperty("AppDistRegion", "intl");
        qApp->setProperty("AppLanguage", "en");
        JuxUpgrade::setServiceRoot(server.url(QString()));
        JuxUpgrade::setPackageFolder(packages.path());
        UpdateWindow::setMessageBoxFunction(
            [](QMessageBox::Icon, const QString&, const QString&, QMessageBox::StandardButtons) {
                return QMessageBox::No;
            });
        static bool initialised = false;
        if (!initialised) {
            initialised = true;
            GlobalSettings::System& s = GlobalSettings::instance().system;
            JuxUpgrade::instance()->init(&s.upgradeMode, &s.upgradeType, [] {});
        }
        beta = [this](QWidget*) {
            ++betaQuestions;
            return acceptBeta;
        };
        ConfWidgetUpdate::setBetaQuestionForTest(&beta);
        LocalStorage.set(QStringLiteral("SkipUpgradeVersion"), QStringLiteral("1.5.0"));
    }
    void TearDown() override
    {
        row.reset();
        ConfWidgetUpdate::setBetaQuestionForTest(nullptr);
        ConfStorage::instance()->setToDefault(kUpdateRowModeKey, false);
        ConfStorage::instance()->setToDefault(kUpdateRowChannelKey, false);
        // The client is one per process: the next test starts without a known version.
        JuxUpgrade::instance()->clearUpgradeInfo();
        JuxUpgrade::instance()->skipCurrentVersion();
        if (QWidget* window = JuxUpgrade::instance()->updateWindow()) {
            window->close();
        }
        JuxUpgrade::setServiceRoot(QString());
        JuxUpgrade::setPackageFolder(QString());
        LocalStorage.remove(QStringLiteral("SkipUpgradeVersion"));
    }
    void makeRow()
    {
        ZuvConf::ConfItem* item = findConfItem(QStringLiteral("System"), kUpdateRowModeKey);
        ASSERT_NE(item, nullptr);
        row.reset(static_cast<ConfWidgetUpdate*>(createRow(item)));
        ASSERT_NE(row, nullptr);
    }
    void answerChecks(int channel, int status, const QByteArray& body)
    {
        const QString path = QStringLiteral("/api/check/%1/1.4.2/linux/x64/intl/en/%2")
                                 .arg(channel)
                                 .arg(JuxUpgrade::packageSuffix());
        server.on(path.toUtf8(), [status, body](const HttpRequest&) {
            return HttpResponse::raw(status, body, "application/json");
        });
    }
    static QByteArray newerVersion()
    {
        const QJsonObject entry{{"version", "1.5.0"},
                                {"desc", "# Notes"},
                                {"desc_url", "https://velmo.example/notes"},
                                {"down_website", "https://velmo.example/download"},
                                {"direct_md5", "00000000000000000000000000000000"},
                                {"direct_url", QJsonArray{"http://127.0.0.1:9/pkg"}},
                                {"direct_signature", "c2lnbmF0dXJl"}};
        return QJsonDocument(QJsonArray{entry}).toJson(QJsonDocument::Compact);
    }
    bool waitUntilEnabled()
    {
        return QTest::qWaitFor([&] { return row->updateButton()->isEnabled(); }, 10000);
    }

    LoopbackHttpServer server;
    QTemporaryDir packages;
    ScriptedConfDialogs dialogs;
    ConfWidgetUpdate::BetaQuestion beta;
    int betaQuestions = 0;
    bool acceptBeta = false;
    std::unique_ptr<ConfWidgetUpdate> row;
    velmo::test::ScopedEnv key{"VELMO_UPGRADE_PUBLIC_KEY", velmo::test::makerKeys().publicKey().toUtf8().constData()};
};

// A copy without an upgrade service or without the signing key has nothing to offer: the row
// says so, and neither the button nor the choices can be used.
TEST_F(UpdateSettingRow, WithoutAServiceOrAKeyTheRowSaysUpdatesAreNotSetUp)
{
    for (const bool withService : {false, true}) {
        SCOPED_TRACE(withService ? "no key" : "no service");
        JuxUpgrade::setServiceRoot(withService ? server.url(QString()) : QString());
        velmo::test::ScopedEnv noRoot("VELMO_UPGRADE_ROOT", nullptr);
        velmo::test::ScopedEnv keyOrNot("VELMO_UPGRADE_PUBLIC_KEY",
                                        withService ? nullptr : velmo::test::makerKeys().publicKey().toUtf8().constData());
        makeRow();
        EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Updates are not set up for this copy"));
        EXPECT_FALSE(row->updateButton()->isEnabled());
        EXPECT_FALSE(row->modeBox()->isEnabled());
        EXPECT_FALSE(row->channelBox()->isEnabled());
        JuxUpgrade::instance()->checkNewVersion(false);
        QTest::qWait(50);
        EXPECT_EQ(server.requestCount(), 0);
        EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Updates are not set up for this copy"));
    }
}

TEST_F(UpdateSettingRow, ButtonTextFollowsTheCheck)
{
    ConfStorage::instance()->set(kUpdateRowModeKey, 2);
    makeRow();
    EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Check for updates"));

    answerChecks(0, 200, "[]");
    row->updateButton()->click();
    EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Checking..."));
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("SkipUpgradeVersion"))) << "a skipped version is offered again";
    ASSERT_TRUE(waitUntilEnabled());
    EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Already the latest version"));

    answerChecks(0, 500, "[]");
    row->updateButton()->click();
    ASSERT_TRUE(waitUntilEnabled());
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(dialogs.asked.first().title, QStringLiteral("Check for updates failed"));
    EXPECT_EQ(dialogs.asked.first().message, JuxUpgrade::instance()->lastError());
    EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Check for updates"));

    answerChecks(0, 200, newerVersion());
    row->updateButton()->click();
    ASSERT_TRUE(waitUntilEnabled());
    EXPECT_EQ(row->updateButton()->text(), QStringLiteral("New version available"));
    EXPECT_EQ(JuxUpgrade::instance()->state(), JuxUpgrade::Known);

    // A known version opens the update window instead of asking the service again.
    const int requests = server.requestCount();
    row->updateButton()->click();
    QTest::qWait(100);
    EXPECT_EQ(server.requestCount(), requests);
    ASSERT_NE(JuxUpgrade::instance()->updateWindow(), nullptr);
    EXPECT_TRUE(JuxUpgrade::instance()->updateWindow()->isVisible());
}

TEST_F(UpdateSettingRow, NoCheckModeStillChecksWhenAsked)
{
    ConfStorage::instance()->set(kUpdateRowModeKey, 1);
    makeRow();
    row->modeBox()->setCurrentIndex(row->modeBox()->findData(0));
    EXPECT_EQ(ConfStorage::instance()->get<int>(kUpdateRowModeKey), 0);
    answerChecks(0, 200, "[]");
    row->updateButton()->click();
    ASSERT_TRUE(waitUntilEnabled());
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(row->updateButton()->text(), QStringLiteral("Already the latest version"));
}

TEST_F(UpdateSettingRow, BetaIsTakenOnlyAfterConfirmation)
{
    makeRow();
    ASSERT_EQ(row->channelBox()->count(), 2) << "the develop channel is for DevMode only";
    row->channelBox()->setCurrentIndex(1);
    EXPECT_EQ(betaQuestions, 1);
    EXPECT_EQ(ConfStorage::instance()->get<int>(kUpdateRowChannelKey), 0);
    EXPECT_EQ(row->channelBox()->currentData().toInt(), 0) << "Cancel goes back to the stored channel";

    acceptBeta = true;
    row->channelBox()->setCurrentIndex(1);
    EXPECT_EQ(betaQuestions, 2);
    EXPECT_EQ(ConfStorage::instance()->get<int>(kUpdateRowChannelKey), 1);

    row->channelBox()->setCurrentIndex(0);
    EXPECT_EQ(betaQuestions, 2) << "back to official asks nothing";
    EXPECT_EQ(ConfStorage::instance()->get<int>(kUpdateRowChannelKey), 0);
}

TEST_F(UpdateSettingRow, StoredValuesNoItemHasShowTheFirstItemAndWriteNothing)
{
    ConfStorage::instance()->set(kUpdateRowModeKey, 7);
    ConfStorage::instance()->set(kUpdateRowChannelKey, 9);
    makeRow();
    EXPECT_EQ(row->modeBox()->currentIndex(), 0);
    EXPECT_EQ(row->channelBox()->currentIndex(), 0);
    EXPECT_EQ(ConfStorage::instance()->get<int>(kUpdateRowModeKey), 7);
    EXPECT_EQ(ConfStorage::instance()->get<int>(kUpdateRowChannelKey), 9);
    EXPECT_EQ(betaQuestions, 0);
}

TEST_F(UpdateSettingRow, DevModeOffersTheDevelopChannel)
{
    LocalStorage.set(QStringLiteral("DevMode"), true);
    makeRow();
    LocalStorage.remove(QStringLiteral("DevMode"));
    ASSERT_EQ(row->channelBox()->count(), 3);
    EXPECT_EQ(row->channelBox()->itemData(2).toInt(), 2);
}

} // namespace
