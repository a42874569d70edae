// The About page in the real settings window: its buttons, the hidden debug gesture on the logo,
// the log export (the archive read back with unzip) and the licence dialog with Qt's About box.
#include "ConfigTestSupport.h"

#include "config/NetworkProxyConfig.h"
#include "config/pages/ConfWidgetAbout.h"
#include "config/pages/DebugDialog.h"
#include "config/pages/DebugInfoDialog.h"
#include "config/pages/LogExport.h"
#include "config/pages/LogoLabel.h"
#include "config/pages/ThirdLicenseDialog.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfigurationWindow.h"
#include "configuration/ZuvConfManage.h"
#include "translation/TranslateKeyData.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxVersion.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using ZuvConf::ConfWidgetAbout;

namespace {

struct Report
{
    QString title;
    QString text;
    bool failure;
};

class AboutPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        LocalStorage.remove(QStringLiteral("DevMode"));
        interaction.askSavePath = [this](QWidget*, const QString& caption, const QString& proposed,
                                         const QString& filter) {
            asked.append({caption, proposed, filter});
            return answer;
        };
        interaction.report = [this](QWidget*, const QString& title, const QString& text, bool failure) {
            reports.append({title, text, failure});
        };
        interaction.feedback = [](QWidget*, const QString&) { return false; };
        ConfWidgetAbout::setInteractionForTest(&interaction);
    }
    void TearDown() override
    {
        ConfWidgetAbout::setInteractionForTest(nullptr);
        delete ZuvConf::ConfigurationWindow::instance();
        LocalStorage.remove(QStringLiteral("DevMode"));
        for (const QString& path : qAsConst(created)) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(path);
        }
    }
    ConfWidgetAbout* openPage()
    {
        ZuvConf::ConfigurationWindow* window =
            ZuvConf::ConfigurationWindow::showWindow(ZuvConf::ZuvConfManage::instance());
        window->switchToView(QStringLiteral("About"));
        ConfWidgetAbout* page = nullptr;
        const bool shown =
            QTest::qWaitFor([&] { return (page = window->findChild<ConfWidgetAbout*>()) && page->isVisible(); }, 5000);
        return shown ? page : nullptr;
    }
    // A file of the program's data that the test writes when it is not there, and removes again.
    void ensureFile(const QString& path, const QByteArray& content)
    {
        if (!QFile::exists(path)) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
            created.append(path);
        }
    }
    static QString unzipList(const QString& archive)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-l"), archive});
        unzip.waitForFinished(10000);
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
    static QByteArray unzipContent(const QString& archive)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive});
        unzip.waitForFinished(10000);
        return unzip.readAllStandardOutput();
    }

    ConfWidgetAbout::Interaction interaction;
    QList<QStringList> asked;
    QString answer;
    QList<Report> reports;
    QStringList created;
    QTemporaryDir target;
};

TEST_F(AboutPage, ShowsThreeButtonsAndTheDebugButtonInDevMode)
{
    ConfWidgetAbout* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->visibleButtons().size(), 3);
    EXPECT_TRUE(page->versionLabel()->text().contains(JuxVersion()));
    delete ZuvConf::ConfigurationWindow::instance();

    LocalStorage.set(QStringLiteral("DevMode"), true);
    page = openPage();
    ASSERT_NE(page, nullptr);
    const QList<QPushButton*> buttons = page->visibleButtons();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(buttons.last()->text(), QStringLiteral("Debug Information"));
}

TEST_F(AboutPage, EveryButtonShowsItsWholeText)
{
    // Without an update service the update button carries the page's longest text.
    LocalStorage.set(QStringLiteral("DevMode"), true);
    ConfWidgetAbout* page = openPage();
    ASSERT_NE(page, nullptr);
    for (QPushButton* button : page->visibleButtons()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
}

TEST_F(AboutPage, FiveShiftClicksOnTheLogoOpenTheDebugDialog)
{
    ConfWidgetAbout* page = openPage();
    ASSERT_NE(page, nullptr);
    QString title;
    QString text;
    // The dialog runs modally: read it and close it from the event loop.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<DebugDialog*>(w); dialog && dialog->isVisible()) {
                title = dialog->windowTitle();
                text = dialog->textView()->toPlainText();
                dialog->reject();
            }
        }
    });
    closer.start(50);
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(page->logo(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // The dialog runs within the press that opens it: had one opened, the closer has read it.
    EXPECT_TRUE(title.isEmpty()) << "Ctrl+Shift clicks don't count";
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(page->logo(), Qt::LeftButton, Qt::ShiftModifier);
    }
    QTest::mouseClick(page->logo(), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(title.isEmpty());
    QTest::mouseClick(page->logo(), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !title.isEmpty(); }, 5000));
    EXPECT_EQ(title, QStringLiteral("Debug Information"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("System Language: \n\t"))) << text.toStdString();
}

TEST_F(AboutPage, ExportLogsWritesTheArchiveWithoutSecretsInClear)
{
    // Secrets in the settings must reach the archive sealed only.
    NetworkProxyConfig proxy;
    proxy.type = 3;
    proxy.host = QStringLiteral("proxy.example");
    proxy.port = 8080;
    proxy.password = QStringLiteral("proxy-pass-in-clear");
    ConfStorage::instance()->set(QStringLiteral("System.Network Proxy.NetworkProxy"), proxy.toJson());
    TranslateKeyData key;
    key.service = QStringLiteral("youdao");
    key.appId = QStringLiteral("app-id-in-clear");
    key.secretKey = QStringLiteral("secret-in-clear");
    key.flags = 1;
    ConfStorage::instance()->set(QStringLiteral("System.Translate.TranslateKey"), formatTranslateKey(key));
    ConfStorage::instance()->saveToLocalConfFile();
    ensureFile(getAppRootPath(QStringLiteral("velmo.log")), "log line\n");
    // The older log holds the start of a long run.
    ensureFile(getAppRootPath(QStringLiteral("velmo.1.log")), "start-up line\n");
    ensureFile(getAppRootPath(QStringLiteral("LocalStorage.data")), "{}");
    ensureFile(getAppRootPath(QStringLiteral("Config/VelmoConfig.json")), "{}");
    const QString crashFolder = getAppRootPath(QStringLiteral("Crashpad/reports"));
    QDir().mkpath(crashFolder + QStringLiteral("/folder-not-a-report"));
    const QString newest = crashFolder + QStringLiteral("/about-test-newest.dmp");
    ensureFile(newest, "crash");
    {
        QFile file(newest);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime);
    }
    const QString link = crashFolder + QStringLiteral("/about-test-link.dmp");
    QFile::link(newest, link);
    created.append(link);

    ConfWidgetAbout* page = openPage();
    ASSERT_NE(page, nullptr);
    answer = target.filePath(QStringLiteral("logs.ZIP"));
    page->onLinkActivated(QStringLiteral("ExportLogs"));
    ASSERT_EQ(asked.size(), 1);
    const QString proposed = QStringLiteral("%1/Velmo_Logs_Linux_%2_%3.zip")
                                 .arg(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                      JuxVersion(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(asked.first().at(1), proposed);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first().failure) << reports.first().text.toStdString();
    EXPECT_TRUE(QFile::exists(answer)) << "a typed .ZIP is kept";
    EXPECT_FALSE(QFile::exists(answer + QStringLiteral(".zip")));
    const QString listing = unzipList(answer);
    for (const char* name :
         {"velmo.log", "velmo.1.log", "LocalStorage.data", "VelmoConfig.json", "about-test-newest.dmp"}) {
        EXPECT_TRUE(listing.contains(QLatin1String(name))) << name << "\n" << listing.toStdString();
    }
    EXPECT_FALSE(listing.contains(QStringLiteral("about-test-link"))) << "links are no reports";
    const QByteArray content = unzipContent(answer);
    for (const char* secret : {"proxy-pass-in-clear", "app-id-in-clear", "secret-in-clear"}) {
        EXPECT_FALSE(content.contains(secret)) << secret;
    }
    QFile config(getConfigFilePath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    const QByteArray saved = config.readAll();
    for (const char* secret : {"proxy-pass-in-clear", "app-id-in-clear", "secret-in-clear"}) {
        EXPECT_FALSE(saved.contains(secret)) << secret;
    }
    ConfStorage::instance()->setToDefault(QStringLiteral("System.Network Proxy.NetworkProxy"), false);
    ConfStorage::instance()->setToDefault(QStringLiteral("System.Translate.TranslateKey"), false);
}

TEST_F(AboutPage, UnreadableFilesAreNamedAndAFailedExportLeavesNoArchive)
{
    const QString log = getAppRootPath(QStringLiteral("velmo.log"));
    ensureFile(log, "log line\n");
    ensureFile(getAppRootPath(QStringLiteral("LocalStorage.data")), "{}");
    if (!created.contains(log)) {
        GTEST_SKIP() << "velmo.log belongs to another process";
    }
    QFile::setPermissions(log, QFileDevice::Permissions());
    const bool unreadable = !QFile(log).open(QIODevice::ReadOnly);
    ConfWidgetAbout* page = openPage();
    ASSERT_NE(page, nullptr);
    answer = target.filePath(QStringLiteral("logs"));
    ConfWidgetAbout::exportLogs(page);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_FALSE(reports.first().failure);
    // The superuser reads any file; then only the failed export below is checked.
    if (unreadable) {
        EXPECT_TRUE(reports.first().text.contains(QStringLiteral("velmo.log"))) << reports.first().text.toStdString();
        EXPECT_FALSE(unzipList(target.filePath(QStringLiteral("logs.zip"))).contains(QStringLiteral("velmo.log")));
    }

    reports.clear();
    answer = target.filePath(QStringLiteral("no/such/folder/logs.zip"));
    ConfWidgetAbout::exportLogs(page);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().failure);
    // What failed and where.
    EXPECT_TRUE(reports.first().text.startsWith(QStringLiteral("Failed to export logs\n")));
    EXPECT_TRUE(reports.first().text.contains(answer)) << reports.first().text.toStdString();
    EXPECT_TRUE(QDir(target.path()).entryList({QStringLiteral("*.part")}).isEmpty());
    // An archive that can't replace what is in its place leaves that as it was.
    reports.clear();
    ASSERT_TRUE(QDir(target.path()).mkpath(QStringLiteral("taken.zip")));
    answer = target.filePath(QStringLiteral("taken.zip"));
    ConfWidgetAbout::exportLogs(page);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().failure);
    EXPECT_TRUE(QFileInfo(answer).isDir());
    EXPECT_TRUE(QDir(target.path()).entryList({QStringLiteral("*.part")}).isEmpty());
}

TEST_F(AboutPage, TheLicenceDialogListsTheComponentsAndQtsBoxNamesTheRunningVersion)
{
    ConfWidgetAbout* page = openPage();
    ASSERT_NE(page, nullptr);
    ThirdLicenseDialog dialog(page);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Third Party Copyright"));
    EXPECT_TRUE(dialog.licenseView()->toPlainText().contains(QStringLiteral("Qt 5")));
    QMessageBox* box = createAboutQtBox(&dialog, QStringLiteral("About Qt"));
    EXPECT_TRUE(box->text().contains(QLatin1String(qVersion()))) << box->text().toStdString();
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    delete box;
}

TEST_F(AboutPage, TheDebugInformationWindowExistsOnce)
{
    showDebugInfoDialog();
    DebugInfoDialog* first = DebugInfoDialog::current();
    ASSERT_NE(first, nullptr);
    showDebugInfoDialog();
    EXPECT_EQ(DebugInfoDialog::current(), first);
    EXPECT_EQ(first->taskTable()->rowCount(), 0);
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return DebugInfoDialog::current() == nullptr; }, 5000));
    showDebugInfoDialog();
    ASSERT_NE(DebugInfoDialog::current(), nullptr);
    DebugInfoDialog::current()->close();
}

} // namespace
