// The upgrade client against a loopback upgrade service, with a stand-in auxiliary program that
// writes down how it was started.
#include "base/seams/NotificationSeam.h"
#include "style/PixelRatio.h"
#include "support/LoopbackHttpServer.h"
#include "support/PackageSigner.h"
#include "support/ScopedEnv.h"
#include "support/ScopedCatalogue.h"
#include "support/ScreenDpi.h"
#include "support/WholeTexts.h"
#include "support/TestEnvironment.h"
#include "upgrade/JuxUpgrade.h"
#include "upgrade/UpdateWindow.h"
#include "utils/FileUtils.h"
#include "utils/GeometryUtils.h"
#include "utils/JuxLocalStorage.h"
#include "utils/JuxVersion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

using velmo::test::HttpRequest;
using velmo::test::HttpResponse;
using velmo::test::LoopbackHttpServer;
using velmo::test::ScopedEnv;

namespace {

const QByteArray kPackage = QByteArray("velmo package ") + QByteArray(20000, 'x');

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

using velmo::test::makerKeys;
using velmo::test::strangerKeys;

QString makersSignature()
{
    static const QString signature = QString::fromLatin1(makerKeys().sign(kPackage));
    return signature;
}

QJsonObject entry(const QString& version, const QString& url, const QString& md5,
                  const QString& signature = makersSignature())
{
    QJsonObject e{{"version", version},
                  {"desc", "# Notes"},
                  {"desc_url", "https://velmo.example/notes"},
                  {"down_website", "https://velmo.example/download"},
                  {"direct_md5", md5},
                  {"direct_url", QJsonArray{url}}};
    if (!signature.isNull()) {
        e.insert("direct_signature", signature);
    }
    return e;
}

QByteArray arrayOf(std::initializer_list<QJsonObject> entries)
{
    QJsonArray list;
    for (const QJsonObject& e : entries) {
        list.append(e);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

class RecordingNotifications : public NotificationSeam
{
public:
    bool showNotification(const AppNotice& notice) override
    {
        notices.append(notice);
        return true;
    }
    QList<AppNotice> notices;
};

class UpgradeClient : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(makerKeys().ok()) << makerKeys().error().toStdString();
        ASSERT_TRUE(strangerKeys().ok()) << strangerKeys().error().toStdString();
        LocalStorage.init(m_dir.filePath("LocalStorage.data"));
        for (const char* key :
             {"SkipUpgradeVersion", "UpgradeFilePath", "UpgradeFileMd5", "UpgradeFileSignature",
              "UpgradePlanAuthorization", "UpgradeTargetVersion", "UpgradeFromVersion", "UpgradeDescUrl",
              "UpgradeFailedVersion", "UpgradeHandedOverMd5", "UpgradeRefusedPackages"}) {
            LocalStorage.remove(QString::fromLatin1(key));
        }
        QCoreApplication::setApplicationVersion("1.4.2");
        qApp->setProperty("AppDistRegion", "intl");
        qApp->setProperty("AppLanguage", "en");
        QDir(m_dir.path()).mkpath("packages");
        JuxUpgrade::setPackageFolder(m_dir.filePath("packages"));
        JuxUpgrade::setServiceRoot(m_server.url(QString()));
        JuxUpgrade::setAuxiliaryProgram(velmo::test::TestEnvironment::binDir() + "/velmo_arg_recorder");
        UpdateWindow::setMessageBoxFunction(
            [this](QMessageBox::Icon, const QString& title, const QString&, QMessageBox::StandardButtons) {
                m_boxes.append(title);
                return QMessageBox::No;
            });
        NotificationSeam::install(&m_notifications);
        m_server.serveFile("/pkg", velmo::test::ServedFile{kPackage, {}, {}, true});
    }

    void TearDown() override
    {
        NotificationSeam::install(nullptr);
        JuxUpgrade::setServiceRoot(QString());
        JuxUpgrade::setAuxiliaryProgram(QString());
        JuxUpgrade::setPackageFolder(QString());
    }

    // An initialised client with the given mode and channel, quitting into m_quitCount.
    JuxUpgrade& client()
    {
        if (!m_upgrade) {
            m_upgrade = std::make_unique<JuxUpgrade>();
            m_upgrade->init(&m_mode, &m_channel, [this]() { ++m_quitCount; });
        }
        return *m_upgrade;
    }

    QString checkPath(int channel) const
    {
        return QStringLiteral("/api/check/%1/1.4.2/linux/x64/intl/en/%2")
            .arg(channel)
            .arg(JuxUpgrade::packageSuffix());
    }

    void answerChecks(int channel, const QByteArray& body)
    {
        m_server.on(checkPath(channel).toUtf8(),
                    [body](const HttpRequest&) { return HttpResponse::raw(200, body, "application/json"); });
    }

    // Waits for the stand-in auxiliary program's record: working folder, then arguments.
    QStringList waitForRecord()
    {
        QStringList lines;
        if (!QTest::qWaitFor([&]() { return QFile::exists(m_record); }, 5000)) {
            return lines;
        }
        QFile file(m_record);
        if (file.open(QIODevice::ReadOnly)) {
            lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        }
        return lines;
    }

    velmo::test::StoreFolder m_dir;
    LoopbackHttpServer m_server;
    RecordingNotifications m_notifications;
    std::unique_ptr<JuxUpgrade> m_upgrade;
    int m_mode = 2;
    int m_channel = 0;
    int m_quitCount = 0;
    QStringList m_boxes;
    QString m_record = m_dir.filePath("record.txt");
    ScopedEnv m_recordEnv{"VELMO_ARG_RECORD", m_dir.filePath("record.txt").toUtf8().constData()};
    ScopedEnv m_keyEnv{"VELMO_UPGRADE_PUBLIC_KEY", makerKeys().publicKey().toUtf8().constData()};
};

TEST_F(UpgradeClient, AsksTheServiceWithTheChannelVersionSystemAndPackageKind)
{
    m_channel = 1;
    answerChecks(1, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage))}));
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(false);
    ASSERT_TRUE(results.wait(5000));

    ASSERT_EQ(m_server.requestCount(), 1);
    EXPECT_EQ(m_server.requests().first().path(), checkPath(1).toUtf8());
    EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::HasNewVersion);
    EXPECT_EQ(client().state(), JuxUpgrade::Known);
    EXPECT_EQ(client().versionInfo().version, "1.5.0");
    ASSERT_NE(client().updateWindow(), nullptr);
    EXPECT_TRUE(client().updateWindow()->isVisible());
}

TEST_F(UpgradeClient, NoCheckModeOnlyAnswersTheUser)
{
    m_mode = 0;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage))}));
    client().checkNewVersion(false);

    // The user's check, asked after it, has been answered: a request of the first would have
    // reached the server before it.
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(true);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(m_server.requestCount(), 1) << "only the user's check asks the server";
    EXPECT_NE(client().updateWindow(), nullptr);
}

TEST_F(UpgradeClient, FailuresOfTheServiceAreReportedAsCheckFailed)
{
    struct Case
    {
        QByteArray body;
        int status;
    };
    for (const Case& c : {Case{"not json", 200}, Case{"{\"a\":1}", 200}, Case{"[{\"version\":\"1.5\"}]", 200},
                          Case{"[]", 500}}) {
        m_upgrade.reset();
        m_server.on(checkPath(0).toUtf8(),
                    [c](const HttpRequest&) { return HttpResponse::raw(c.status, c.body); });
        QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
        client().checkNewVersion(false);
        ASSERT_TRUE(results.wait(5000)) << c.body.constData();
        EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::CheckFailed)
            << c.body.constData();
        EXPECT_FALSE(client().lastError().isEmpty());
        EXPECT_FALSE(client().isChecking());
    }
}

struct RolloutCase
{
    const char* name;
    int deviceValue;
    QByteArray answer;
    QString offered; // empty: no new version
};

class UpgradeRollout : public UpgradeClient, public ::testing::WithParamInterface<RolloutCase>
{
};

QByteArray rolloutAnswer(std::initializer_list<std::pair<const char*, int>> entries)
{
    QJsonArray list;
    list.append(QStringLiteral("not an object"));
    for (const auto& e : entries) {
        QJsonObject o = entry(QString::fromLatin1(e.first), "http://127.0.0.1:1/p", "00");
        if (e.second >= 0) {
            o.insert("grayscale", e.second);
        }
        list.append(o);
    }
    return QJsonDocument(list).toJson();
}

TEST_P(UpgradeRollout, OffersTheFirstVersionThisDeviceMayTake)
{
    const RolloutCase& c = GetParam();
    client().setGrayscaleValue(c.deviceValue);
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().onHasNewVersionInfo(c.answer);
    ASSERT_EQ(results.count(), 1);
    const auto result = results.first().first().value<JuxUpgrade::CheckVersionResult>();
    EXPECT_EQ(result, c.offered.isEmpty() ? JuxUpgrade::NoNewVersion : JuxUpgrade::HasNewVersion);
    EXPECT_EQ(client().versionInfo().version, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeRollout,
    ::testing::Values(RolloutCase{"Below", 57, rolloutAnswer({{"2.1", 80}, {"2.0", -1}}), "2.0"},
                      RolloutCase{"Above", 85, rolloutAnswer({{"2.1", 80}, {"2.0", -1}}), "2.1"},
                      RolloutCase{"ZeroNeedsOne", 0, rolloutAnswer({{"2.1", 0}}), ""},
                      RolloutCase{"OneTakesZero", 1, rolloutAnswer({{"2.1", 0}}), "2.1"},
                      RolloutCase{"HundredNever", 99, rolloutAnswer({{"2.1", 100}, {"2.0", 250}}), ""},
                      RolloutCase{"Empty", 50, "[]", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeClient, AManualCheckOffersOnlyVersionsOpenToAllForTheRestOfTheRun)
{
    answerChecks(0, rolloutAnswer({{"2.1", 80}, {"2.0", -1}}));
    client().setGrayscaleValue(90);
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(true);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(client().versionInfo().version, "2.0");
    client().checkNewVersion(false);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(client().versionInfo().version, "2.0");
    EXPECT_EQ(client().grayscaleValue(), 0);
}

TEST_F(UpgradeClient, RolloutNumberComesFromTheDeviceId)
{
    EXPECT_EQ(JuxUpgrade::grayscaleValueOf(QString()), 0);
    // MD5("abc") begins 90 01 50 98: 0x90015098 % 100.
    EXPECT_EQ(JuxUpgrade::grayscaleValueOf("abc"), int(0x90015098u % 100));
}

TEST_F(UpgradeClient, AReplyForAnOldChannelIsDroppedAndTheCheckRepeated)
{
    m_server.on(checkPath(0).toUtf8(), [](const HttpRequest&) {
        HttpResponse r = HttpResponse::raw(200, arrayOf({entry("9.0", "http://127.0.0.1:1/p", "00")}));
        r.delayMs = 300;
        return r;
    });
    answerChecks(1, "[]");
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(false);
    ASSERT_TRUE(m_server.waitForRequests(1));
    m_channel = 1; // the setting changes before its callback runs
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::NoNewVersion);
    ASSERT_EQ(m_server.requestCount(), 2);
    EXPECT_EQ(m_server.requests().last().path(), checkPath(1).toUtf8());
    EXPECT_TRUE(client().versionInfo().version.isEmpty());
}

TEST_F(UpgradeClient, AutomaticModeDownloadsWithItsDigestAndSchedulesTheNextStart)
{
    m_mode = 1;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage))}));
    QSignalSpy ready(&client(), &JuxUpgrade::sigUpgradeFileReady);
    client().checkNewVersion(false);
    ASSERT_TRUE(ready.wait(10000));

    EXPECT_EQ(client().state(), JuxUpgrade::Scheduled);
    QFile package(client().filePath());
    ASSERT_TRUE(package.open(QIODevice::ReadOnly));
    EXPECT_EQ(package.readAll(), kPackage);
    EXPECT_TRUE(client().filePath().endsWith("1.5.0" + JuxUpgrade::packageSuffix()));
    EXPECT_EQ(LocalStorage.get("UpgradeFilePath", QString()).toString(), client().filePath());
    EXPECT_EQ(LocalStorage.get("UpgradeFileMd5", QString()).toString(), md5Of(kPackage));
    EXPECT_EQ(LocalStorage.get("UpgradeFileSignature", QString()).toString(), makersSignature());
    EXPECT_EQ(LocalStorage.get("UpgradePlanAuthorization", 0).toInt(), 1);
    EXPECT_EQ(LocalStorage.get("UpgradeTargetVersion", QString()).toString(), "1.5.0");
    EXPECT_EQ(LocalStorage.get("UpgradeFromVersion", QString()).toString(), "1.4.2");
    EXPECT_EQ(client().updateWindow(), nullptr); // the automatic mode asks nobody
}

TEST_F(UpgradeClient, APackageWithTheWrongDigestIsNotKept)
{
    m_mode = 1;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of("something else"))}));
    client().checkNewVersion(false);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client().state() == JuxUpgrade::Failed; }, 10000));
    EXPECT_FALSE(QFile::exists(client().filePath()));
    EXPECT_FALSE(LocalStorage.contains("UpgradeFilePath"));
}

struct RefusedCase
{
    const char* name;
    QString (*signature)();
};

class RefusedPackage : public UpgradeClient, public ::testing::WithParamInterface<RefusedCase>
{
};

// The MD5 matches in every case: only the signature tells the maker's package from another.
TEST_P(RefusedPackage, IsDeletedAndTheUserIsTold)
{
    m_mode = 1;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage), GetParam().signature())}));
    QSignalSpy ready(&client(), &JuxUpgrade::sigUpgradeFileReady);
    QSignalSpy rejected(&client(), &JuxUpgrade::sigUpgradeFileRejected);
    client().checkNewVersion(false);
    ASSERT_TRUE(rejected.wait(10000));

    EXPECT_EQ(ready.count(), 0);
    EXPECT_EQ(client().state(), JuxUpgrade::Failed);
    EXPECT_FALSE(QFile::exists(client().filePath()));
    EXPECT_FALSE(LocalStorage.contains("UpgradeFilePath"));
    EXPECT_FALSE(LocalStorage.contains("UpgradePlanAuthorization"));
    ASSERT_EQ(m_notifications.notices.size(), 1);
    EXPECT_EQ(m_notifications.notices.first().title, "Update refused");
    EXPECT_TRUE(m_notifications.notices.first().text.contains("1.5.0"));
    EXPECT_EQ(m_notifications.notices.first().text, client().lastError());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPackage,
    ::testing::Values(RefusedCase{"StrangersKey", [] { return QString::fromLatin1(strangerKeys().sign(kPackage)); }},
                      RefusedCase{"OtherBytes", [] { return QString::fromLatin1(makerKeys().sign(kPackage + "x")); }},
                      RefusedCase{"NotASignature", [] { return QStringLiteral("c2lnbmF0dXJl"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeClient, AnOfferWithoutASignatureIsIncompleteAndNothingIsDownloaded)
{
    m_mode = 1;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage), QString())}));
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(false);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::CheckFailed);
    EXPECT_EQ(client().lastError(), "The update information is incomplete.");
    EXPECT_NE(client().state(), JuxUpgrade::Downloading);
    // A download begun with the answer would have reached the loopback server within a few turns
    // of the loop.
    QTest::qWait(50);
    EXPECT_EQ(m_server.requests("/pkg").size(), 0);
}

TEST_F(UpgradeClient, TheScheduledPackageIsHandedToTheAuxiliaryProgramAtTheNextStart)
{
    m_mode = 1;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage))}));
    QSignalSpy ready(&client(), &JuxUpgrade::sigUpgradeFileReady);
    client().checkNewVersion(false);
    ASSERT_TRUE(ready.wait(10000));
    const QString package = client().filePath();

    ASSERT_TRUE(JuxUpgrade::CheckAndRunUpgrade());
    const QString appDir = QCoreApplication::applicationDirPath();
    EXPECT_EQ(waitForRecord(), QStringList({appDir, "Upgrade", appDir, package, "Velmo"}));
    // The auxiliary program checks the signature itself: it travels beside the package.
    QFile sidecar(package + ".sig");
    ASSERT_TRUE(sidecar.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(sidecar.readAll()), makersSignature());
    EXPECT_EQ(m_quitCount, 1);
    EXPECT_FALSE(LocalStorage.contains("UpgradeFilePath"));
    EXPECT_FALSE(LocalStorage.contains("UpgradePlanAuthorization"));
    EXPECT_TRUE(LocalStorage.contains("UpgradeDescUrl")); // for the success check after it
}

enum class PlanSignature
{
    Makers,
    Strangers,
    None,
};

struct PlanCase
{
    const char* name;
    int authorization;
    const char* target;
    bool tamper;
    bool keepsSuccessCheck;
    PlanSignature signature = PlanSignature::Makers;
};

class PendingPlan : public UpgradeClient, public ::testing::WithParamInterface<PlanCase>
{
};

TEST_P(PendingPlan, IsRemovedWithItsPackageWithoutStartingTheHelper)
{
    const PlanCase& c = GetParam();
    const QString package = m_dir.filePath("1.5.0.zip");
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.tamper ? QByteArray("changed after the download") : kPackage);
    file.close();
    LocalStorage.set("UpgradeFilePath", package);
    LocalStorage.set("UpgradeFileMd5", md5Of(kPackage));
    if (c.signature != PlanSignature::None) {
        const QByteArray signature =
            c.signature == PlanSignature::Makers ? makersSignature().toLatin1() : strangerKeys().sign(kPackage);
        LocalStorage.set("UpgradeFileSignature", QString::fromLatin1(signature));
    }
    LocalStorage.set("UpgradePlanAuthorization", c.authorization);
    LocalStorage.set("UpgradeTargetVersion", QString::fromLatin1(c.target));
    LocalStorage.set("UpgradeDescUrl", "https://velmo.example/notes");

    EXPECT_FALSE(JuxUpgrade::CheckAndRunUpgrade());
    EXPECT_EQ(m_quitCount, 0) << "the program quits only for a helper it started";
    // The removals are done when the call returns; a helper started all the same would write its
    // record soon after.
    QTest::qWait(100);
    EXPECT_FALSE(QFile::exists(m_record));
    EXPECT_FALSE(QFile::exists(package));
    EXPECT_FALSE(QFile::exists(package + ".sig"));
    EXPECT_FALSE(LocalStorage.contains("UpgradeFilePath"));
    EXPECT_FALSE(LocalStorage.contains("UpgradeFileSignature"));
    EXPECT_FALSE(LocalStorage.contains("UpgradePlanAuthorization"));
    EXPECT_EQ(LocalStorage.contains("UpgradeDescUrl"), c.keepsSuccessCheck);
}

INSTANTIATE_TEST_SUITE_P(Cases, PendingPlan,
                         ::testing::Values(PlanCase{"Unauthorized", 0, "1.5.0", false, false},
                                           PlanCase{"Incomplete", 1, "", false, false},
                                           PlanCase{"AlreadyInstalled", 1, "1.4.2", false, true},
                                           PlanCase{"ChangedPackage", 1, "1.5.0", true, true},
                                           PlanCase{"StrangersSignature", 1, "1.5.0", false, true,
                                                    PlanSignature::Strangers},
                                           PlanCase{"Unsigned", 1, "1.5.0", false, false, PlanSignature::None}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeClient, TheUserHearsOfAFeatureUpgradeAndOfAFailureOnce)
{
    auto schedule = [](const char* from, const char* to) {
        LocalStorage.set("UpgradeFromVersion", QString::fromLatin1(from));
        LocalStorage.set("UpgradeTargetVersion", QString::fromLatin1(to));
        LocalStorage.set("UpgradeDescUrl", "https://velmo.example/notes");
    };
    QCoreApplication::setApplicationVersion("1.4.3");
    schedule("1.4.2", "1.4.3");
    JuxUpgrade::CheckUpgradeSuccess();
    EXPECT_TRUE(m_notifications.notices.isEmpty());
    EXPECT_FALSE(LocalStorage.contains("UpgradeDescUrl"));

    QCoreApplication::setApplicationVersion("1.5.0");
    schedule("1.4.3", "1.5.0");
    JuxUpgrade::CheckUpgradeSuccess();
    ASSERT_EQ(m_notifications.notices.size(), 1);
    EXPECT_EQ(m_notifications.notices.last().title, "Velmo Upgrade Success");
    EXPECT_EQ(m_notifications.notices.last().displayMs, 15000);

    for (int start = 0; start < 2; ++start) {
        schedule("1.5.0", "1.6.0");
        JuxUpgrade::CheckUpgradeSuccess();
    }
    ASSERT_EQ(m_notifications.notices.size(), 2);
    EXPECT_EQ(m_notifications.notices.last().title, "Upgrade Failed");
    EXPECT_EQ(m_notifications.notices.last().actionText, "Manual Download");
}

// Five starts with a package the auxiliary program refuses (the stand-in applies nothing, so the
// start after the hand-over finds the old version): it is handed over once, the user is told once
// in a notice that stays, and it is never downloaded, scheduled or handed over again.
TEST_F(UpgradeClient, APackageTheAuxiliaryProgramRefusedIsNeverTriedAgain)
{
    m_mode = 1;
    answerChecks(0, arrayOf({entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage))}));
    int handedOver = 0;
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        m_upgrade.reset();
        QFile::remove(m_record);
        if (JuxUpgrade::CheckAndRunUpgrade()) {
            ++handedOver;
            ASSERT_FALSE(waitForRecord().isEmpty());
            // The auxiliary program refused it and started the program that was there.
        }
        const int noticesBefore = m_notifications.notices.size();
        JuxUpgrade::CheckUpgradeSuccess();
        if (start == 2) {
            ASSERT_EQ(m_notifications.notices.size(), noticesBefore + 1);
            const AppNotice& notice = m_notifications.notices.last();
            EXPECT_EQ(notice.title, "Update not installed");
            EXPECT_TRUE(notice.staysUntilClosed);
            EXPECT_TRUE(notice.text.contains("1.5.0")) << notice.text.toStdString();
            EXPECT_TRUE(notice.text.contains("1.4.2")) << notice.text.toStdString();
            EXPECT_EQ(notice.actionText, "Manual Download");
        } else {
            EXPECT_EQ(m_notifications.notices.size(), noticesBefore) << "told once";
        }
        QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
        client().checkNewVersion(false);
        // Scheduled once its download is checked, or answered without a new version.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return client().state() == JuxUpgrade::Scheduled ||
                       (!results.isEmpty() && results.first().first().value<JuxUpgrade::CheckVersionResult>() !=
                                                  JuxUpgrade::HasNewVersion);
            },
            10000));
        if (start == 1) {
            EXPECT_EQ(client().state(), JuxUpgrade::Scheduled);
        } else {
            ASSERT_FALSE(results.isEmpty());
            EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(),
                      JuxUpgrade::NoNewVersion);
            EXPECT_NE(client().state(), JuxUpgrade::Scheduled);
            EXPECT_FALSE(LocalStorage.contains("UpgradeFilePath"));
        }
    }
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(m_server.requests("/pkg").size(), 1) << "downloaded once";
    // Asked by the user, the check says why nothing is offered.
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(true);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::CheckFailed);
    EXPECT_EQ(client().lastError(), JuxUpgrade::refusedText("1.5.0"));
    EXPECT_EQ(m_server.requests("/pkg").size(), 1);
}

TEST(UpgradeAddresses, OnlyWebAddressesAreOpened)
{
    EXPECT_TRUE(IsWebAddress("https://velmo.example/notes"));
    EXPECT_TRUE(IsWebAddress("HTTP://velmo.example"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://velmo.example/a", "/tmp/x",
                            "", "https://", "smb://host/share"}) {
        EXPECT_FALSE(IsWebAddress(QString::fromLatin1(bad))) << bad;
    }
}

// Records the addresses the program asks the desktop to open.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    OpenedUrls()
    {
        for (const char* scheme : kSchemes) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~OpenedUrls() override
    {
        for (const char* scheme : kSchemes) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }
    QStringList urls;

public slots:
    void open(const QUrl& url) { urls << url.toString(); }

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file", "ftp", "javascript", "smb"};
};

class UpdateWindowTest : public UpgradeClient
{
protected:
    // A manual check in the "tell me" mode opens the window with this offer.
    QWidget* offer(const QJsonObject& entry)
    {
        answerChecks(0, arrayOf({entry}));
        QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
        client().checkNewVersion(true);
        if (!results.wait(5000)) {
            return nullptr;
        }
        return client().updateWindow();
    }

    template <class T> T* child(QWidget* window, const char* name)
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    void click(QWidget* window, const char* name) { child<QPushButton>(window, name)->click(); }

    // Which of the window's controls show: the choice or the progress layout.
    QStringList visibleControls(QWidget* window)
    {
        QStringList shown;
        for (const char* name :
             {"btnUpdate", "btnUpdateLater", "btnSkipVersion", "pgDownload", "btnCancelUpdate"}) {
            if (child<QWidget>(window, name)->isVisibleTo(window)) {
                shown << QString::fromLatin1(name);
            }
        }
        return shown;
    }

    const QStringList choice{"btnUpdate", "btnUpdateLater", "btnSkipVersion"};
    const QStringList progress{"pgDownload", "btnCancelUpdate"};
};

TEST_F(UpdateWindowTest, ShowsTheRunningAndTheOfferedVersionWithItsNotes)
{
    m_mode = 2;
    for (int type : {0, 1}) {
        QJsonObject e = entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage));
        e.insert("type", type);
        e.insert("desc", "# Notes\n\nFaster pins");
        m_upgrade.reset();
        QWidget* window = offer(e);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(child<QLabel>(window, "lblNewVersion")->text(),
                  type ? "New Version: 1.5.0(Beta)" : "New Version: 1.5.0");
        EXPECT_EQ(child<QLabel>(window, "lblOldVersion")->text(), QString("Version: " + JuxVersion()));
        EXPECT_TRUE(child<QTextEdit>(window, "edtVersionDesc")->toPlainText().contains("Faster pins"));
        EXPECT_EQ(visibleControls(window), choice);
        EXPECT_TRUE(window->isVisible());
        delete window;
    }
}

TEST_F(UpdateWindowTest, UpgradeNowDownloadsThenHandsOverAfterTheUsersOk)
{
    m_mode = 2;
    QPointer<QWidget> window = offer(entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage)));
    ASSERT_FALSE(window.isNull());
    click(window, "btnUpdate");
    EXPECT_EQ(visibleControls(window), progress);
    const QStringList record = waitForRecord();
    ASSERT_FALSE(record.isEmpty());
    EXPECT_EQ(m_boxes, QStringList{"Download finished"});
    EXPECT_EQ(m_quitCount, 1);
    EXPECT_EQ(record.mid(1),
              (QStringList{"Upgrade", QCoreApplication::applicationDirPath(), client().filePath(), "Velmo"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(UpdateWindowTest, APackageWithAStrangersSignatureIsRefusedAndNothingInstalled)
{
    m_mode = 2;
    QPointer<QWidget> window =
        offer(entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage), QString::fromLatin1(strangerKeys().sign(kPackage))));
    ASSERT_FALSE(window.isNull());
    click(window, "btnUpdate");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !m_boxes.isEmpty(); }, 10000));
    EXPECT_EQ(m_boxes, QStringList{"Update refused"});
    EXPECT_EQ(visibleControls(window), choice);
    EXPECT_TRUE(m_notifications.notices.isEmpty()) << "told once, in the window";
    EXPECT_EQ(m_quitCount, 0);
    EXPECT_FALSE(QFile::exists(m_record));
    EXPECT_FALSE(QFile::exists(client().filePath()));
    delete window.data();
}

TEST_F(UpdateWindowTest, CancellingADownloadStopsItAndTheVersionIsOfferedAgain)
{
    m_mode = 2;
    m_server.on("/slow", [](const HttpRequest&) {
        HttpResponse r = HttpResponse::raw(200, kPackage, "application/octet-stream");
        r.truncateBodyAt = 1000;
        r.hangAfterTruncate = true;
        return r;
    });
    QWidget* window = offer(entry("1.5.0", m_server.url("/slow"), md5Of(kPackage)));
    ASSERT_NE(window, nullptr);
    click(window, "btnUpdate");
    ASSERT_EQ(client().state(), JuxUpgrade::Downloading);
    click(window, "btnCancelUpdate");
    EXPECT_NE(client().state(), JuxUpgrade::Downloading);
    EXPECT_FALSE(QFile::exists(client().filePath()));
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_quitCount, 0);

    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(true);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::HasNewVersion);
}

TEST_F(UpdateWindowTest, SkippingAVersionClosesTheWindowAndTheNextCheckHasNoNews)
{
    m_mode = 2;
    QPointer<QWidget> window = offer(entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage)));
    ASSERT_FALSE(window.isNull());
    click(window, "btnSkipVersion");
    EXPECT_FALSE(window && window->isVisible());
    EXPECT_EQ(LocalStorage.get("SkipUpgradeVersion", QString()).toString(), "1.5.0");
    QSignalSpy results(&client(), &JuxUpgrade::sigCheckVersionResult);
    client().checkNewVersion(false);
    ASSERT_TRUE(results.wait(5000));
    EXPECT_EQ(results.first().first().value<JuxUpgrade::CheckVersionResult>(), JuxUpgrade::NoNewVersion);
}

TEST_F(UpdateWindowTest, ADownloadFinishedAfterUpgradeLaterInstallsNothing)
{
    m_mode = 1; // automatic: the download runs by itself
    QPointer<QWidget> window = offer(entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage)));
    ASSERT_FALSE(window.isNull());
    click(window, "btnUpdateLater");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return client().state() == JuxUpgrade::Scheduled; }, 10000));
    QTest::qWait(50); // the window's 10 ms reaction would have run
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_quitCount, 0);
    EXPECT_FALSE(QFile::exists(m_record));
}

TEST_F(UpdateWindowTest, IsStyledAndSizedForTheScreenRatioAndCentredUnderTheCursor)
{
    // The offscreen screen has 100 dpi: the sizes are those at 96 dpi, scaled.
    const double r = getPixelRatio();
    QScreen* screen = JuxScreenAt(QCursor::pos());
    ASSERT_NE(screen, nullptr);
    m_mode = 2;
    QPointer<QWidget> window = offer(entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage)));
    ASSERT_FALSE(window.isNull());

    EXPECT_EQ(window->size(), QSize(int(480 * r), int(540 * r)));
    EXPECT_EQ(child<QLabel>(window, "lblLogo")->size(), QSize(int(64 * r), int(64 * r)));
    // The window's outer corner is placed, room left for the frame the platform adds afterwards.
    const QRect area = screen->availableGeometry();
    const QPoint offset = QRect(window->pos(), window->size()).center() - area.center();
    EXPECT_LE(std::abs(offset.x()), 4);
    EXPECT_TRUE(area.contains(QRect(window->pos(), window->size())));
    // The common window sheet, not a sheet of its own.
    EXPECT_FALSE(window->styleSheet().isEmpty());
    delete window.data();
}

struct ScreenCase
{
    const char* name;
    qreal dpi;
    const char* language; // a catalogue beside the program, or none for English
};

class UpdateWindowOnScreen : public UpdateWindowTest, public ::testing::WithParamInterface<ScreenCase>
{
};

// On the 800x600 test screen the window kept its designed 480x540 times the ratio: at 1.5 its
// buttons lay below the screen, and in German the three buttons side by side are wider than the
// screen. It keeps within the work area with room for a title bar, its buttons one above the
// other where they do not fit side by side, and its texts and buttons stay whole.
TEST_P(UpdateWindowOnScreen, FitsTheWorkAreaWithItsButtonsWhole)
{
    const velmo::test::ScopedScreenDpi dpi(GetParam().dpi);
    const velmo::test::ScopedCatalogue catalogue(GetParam().language);
    ASSERT_TRUE(catalogue.ok());
    m_mode = 2;
    QPointer<QWidget> window = offer(entry("1.5.0", m_server.url("/pkg"), md5Of(kPackage)));
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    EXPECT_TRUE(area.contains(QRect(window->pos(), window->size() + QSize(0, titleBar))))
        << window->x() << "," << window->y() << " " << window->width() << "x" << window->height() << " in "
        << area.width() << "x" << area.height();
    QStringList cut;
    const bool whole = QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            cut = velmo::test::cutTexts(window) + velmo::test::widgetsBeyondTheirParent(window);
            return cut.isEmpty();
        },
        3000);
    EXPECT_TRUE(whole) << qPrintable(cut.join(QStringLiteral("\n  ")));
    for (const char* name : {"btnUpdate", "btnUpdateLater", "btnSkipVersion"}) {
        QWidget* button = child<QWidget>(window, name);
        EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window.data(), QPoint()), button->size()))) << name;
    }
    delete window.data();
}

INSTANTIATE_TEST_SUITE_P(Ratios, UpdateWindowOnScreen,
                         ::testing::Values(ScreenCase{"Ratio1", 96, nullptr}, ScreenCase{"Ratio15", 144, nullptr},
                                           ScreenCase{"GermanRatio15", 144, "de-de"}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

struct AddressCase
{
    const char* name;
    const char* downWebsite;
    bool opened;
};

class UpdateWindowAddress : public UpdateWindowTest, public ::testing::WithParamInterface<AddressCase>
{
};

TEST_P(UpdateWindowAddress, OnlyAWebPageFromTheServiceIsOpened)
{
    m_mode = 2;
    OpenedUrls opened;
    QJsonObject e = entry("1.5.0", m_server.url("/missing"), md5Of(kPackage));
    e.insert("down_website", QString::fromLatin1(GetParam().downWebsite));
    QPointer<QWidget> window = offer(e);
    ASSERT_FALSE(window.isNull());
    const QStringList expected =
        GetParam().opened ? QStringList{QString::fromLatin1(GetParam().downWebsite)} : QStringList{};

    click(window, "btnDetails");
    EXPECT_EQ(opened.urls, expected);

    // A failed download offers the same page.
    opened.urls.clear();
    UpdateWindow::setMessageBoxFunction(
        [this](QMessageBox::Icon, const QString& title, const QString&, QMessageBox::StandardButtons) {
            m_boxes.append(title);
            return QMessageBox::Yes;
        });
    click(window, "btnUpdate");
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !m_boxes.isEmpty(); }, 10000));
    EXPECT_EQ(m_boxes, QStringList{"Download failed"});
    EXPECT_EQ(opened.urls, expected);
    EXPECT_EQ(visibleControls(window), choice);
    EXPECT_TRUE(child<QPushButton>(window, "btnUpdate")->isEnabled());
    delete window.data();
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateWindowAddress,
                         ::testing::Values(AddressCase{"Https", "https://velmo.example/download", true},
                                           AddressCase{"Http", "http://velmo.example/download", true},
                                           AddressCase{"LocalFile", "file:///etc/passwd", false},
                                           AddressCase{"Script", "javascript:alert(1)", false},
                                           AddressCase{"Ftp", "ftp://velmo.example/velmo.tar.gz", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "UpgradeClientTest.moc"
#include "support/StoreFolder.h"
