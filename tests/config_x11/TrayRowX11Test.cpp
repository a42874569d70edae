// The tray row against the program's real tray icon, with trayer as the notification area of
// the test's own X server.
#include "SettingsPageSupport.h"

#include "config/pages/ConfWidgetTrayConfig.h"
#include "configuration/ConfStorage.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "upgrade/JuxUpgrade.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TrayRowUnderX11, HideAndYesTakeTheIconOutAndAutoBringsItBack)
{
    QProcess trayer;
    trayer.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                            QStringLiteral("right"), QStringLiteral("--widthtype"),
                                            QStringLiteral("request")});
    ASSERT_TRUE(trayer.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000))
        << "trayer did not take the notification area";
    // Nothing may reach a real upgrade service from here.
    JuxUpgrade::setServiceRoot(QStringLiteral("http://127.0.0.1:9"));
    auto* app = new MainApplication;
    ConfStorage::instance()->set(QStringLiteral("Appearance.TrayIcon"), QStringLiteral("auto"));
    EXPECT_TRUE(QTest::qWaitFor([app] { return app->isTrayIconVisible(); }, 10000));
    {
        ScriptedConfDialogs dialogs;
        std::unique_ptr<ZuvConf::ConfWidgetTrayConfig> row(static_cast<ZuvConf::ConfWidgetTrayConfig*>(
            createRow(findConfItem(QStringLiteral("Appearance"), QStringLiteral("Appearance.TrayIcon")))));
        ASSERT_NE(row, nullptr);
        dialogs.answers = {0};
        row->hideButton()->click();
        // The answer, the setting and the icon are handled within the click: a hide has come by now.
        QCoreApplication::processEvents();
        EXPECT_TRUE(app->isTrayIconVisible()) << "No keeps the icon";
        dialogs.answers = {1};
        row->hideButton()->click();
        EXPECT_TRUE(QTest::qWaitFor([app] { return !app->isTrayIconVisible(); }, 5000));
        row->autoButton()->click();
        EXPECT_TRUE(QTest::qWaitFor([app] { return app->isTrayIconVisible(); }, 5000));
    }
    ConfStorage::instance()->setToDefault(QStringLiteral("Appearance.TrayIcon"), false);
    delete app;
    delete Velmo::instance();
    JuxUpgrade::setServiceRoot(QString());
    trayer.terminate();
    trayer.waitForFinished(3000);
}

} // namespace
