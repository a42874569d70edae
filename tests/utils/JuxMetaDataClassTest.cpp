#include "utils/JuxMetaDataClass.h"
#include "utils/FileUtils.h"
#include "utils/JuxLocalStorage.h"

#include "support/LogCapture.h"
#include "support/StoreFolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

JuxMetaDataClass::NationSource nation(QLocale::Country country)
{
    return [country] { return country; };
}

void writeFile(const QString& path, const QDateTime& modified)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("login");
    f.flush();
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

class RegionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        LocalStorage.init(m_dir.path() + QStringLiteral("/LocalStorage.data"));
        m_cn = getAppRootPath(QStringLiteral("LoginData"));
        m_intl = getAppRootPath(QStringLiteral("LoginDataG"));
        removeLoginData();
        qApp->setProperty("AppDistRegion", QVariant());
    }
    void TearDown() override { removeLoginData(); }
    void removeLoginData()
    {
        for (const char* suffix : {".bin", ".bin2", ".bin3"}) {
            QFile::remove(m_cn + QLatin1String(suffix));
            QFile::remove(m_intl + QLatin1String(suffix));
        }
    }

    velmo::test::StoreFolder m_dir;
    QString m_cn, m_intl;
};

} // namespace

TEST_F(RegionFixture, LoginDataDetection)
{
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-600);
    EXPECT_EQ(DetectLoginDataRegion(m_cn, m_intl).region, 0);
    EXPECT_TRUE(DetectLoginDataRegion(m_cn, m_intl).storageSuffix.isEmpty());

    struct Case
    {
        const char* name;
        QList<QPair<QString, int>> files; // path suffix, seconds after t0
        int region;
        const char* suffix;
    };
    const Case cases[] = {
        {"same time goes international", {{"cn.bin3", 0}, {"intl.bin3", 0}}, 2, ".bin3"},
        {"newer mainland wins", {{"cn.bin3", 10}, {"intl.bin3", 0}}, 1, ".bin3"},
        {"newer international wins", {{"cn.bin", 0}, {"intl.bin", 10}}, 2, ".bin"},
        {"newer generation beats newer time", {{"cn.bin2", 0}, {"intl.bin", 100}}, 1, ".bin2"},
        {"only international", {{"intl.bin2", 0}}, 2, ".bin2"},
        {"only mainland", {{"cn.bin", 0}}, 1, ".bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeLoginData();
        for (const auto& f : c.files) {
            const bool cn = f.first.startsWith(QLatin1String("cn"));
            writeFile((cn ? m_cn : m_intl) + f.first.mid(f.first.indexOf(QLatin1Char('.'))),
                      t0.addSecs(f.second));
        }
        const JuxLoginDataRegionResult r = DetectLoginDataRegion(m_cn, m_intl);
        EXPECT_EQ(r.region, c.region);
        EXPECT_EQ(r.storageSuffix, QLatin1String(c.suffix));
    }
}

TEST_F(RegionFixture, DetectionOrderStoredThenLoginDataThenCountry)
{
    // Nothing stored, no login data: the user's country decides.
    EXPECT_EQ(JuxMetaDataClass(nation(QLocale::China)).region(), JuxMetaDataClass::MainlandChina);
    EXPECT_EQ(JuxMetaDataClass(nation(QLocale::Taiwan)).region(), JuxMetaDataClass::International);
    EXPECT_EQ(JuxMetaDataClass(nation(QLocale::Germany)).region(), JuxMetaDataClass::International);

    // Login data beats the country.
    writeFile(m_intl + QStringLiteral(".bin2"), QDateTime::currentDateTime());
    {
        LogCapture log;
        EXPECT_EQ(JuxMetaDataClass(nation(QLocale::China)).region(), JuxMetaDataClass::International);
        EXPECT_TRUE(log.contains(QStringLiteral("[JuxMetaDataClass::JuxMetaDataClass] Region detected "
                                                "source= login-data region= intl storageSuffix= \".bin2\"")));
    }

    // A stored name beats both; any other stored text is ignored.
    LocalStorage.set(QStringLiteral("OperatingRegion"), QStringLiteral("mainlandchina"));
    EXPECT_EQ(JuxMetaDataClass(nation(QLocale::China)).region(), JuxMetaDataClass::International);
    LocalStorage.set(QStringLiteral("OperatingRegion"), QStringLiteral("MainlandChina"));
    LogCapture log;
    EXPECT_EQ(JuxMetaDataClass(nation(QLocale::Germany)).region(), JuxMetaDataClass::MainlandChina);
    EXPECT_TRUE(log.contains(QStringLiteral("[JuxMetaDataClass::JuxMetaDataClass] Region detected source= "
                                            "local-storage region= cn storageSuffix= \"none\"")));
    EXPECT_EQ(qApp->property("AppDistRegion").toString(), QStringLiteral("cn"));
}

TEST_F(RegionFixture, DetectionWritesNothing)
{
    writeFile(m_cn + QStringLiteral(".bin"), QDateTime::currentDateTime());
    JuxMetaDataClass meta(nation(QLocale::Germany));
    EXPECT_EQ(meta.region(), JuxMetaDataClass::MainlandChina);
    EXPECT_FALSE(LocalStorage.contains(QStringLiteral("OperatingRegion")));
}

TEST_F(RegionFixture, SetRegionAppliesTextsAndPersists)
{
    JuxMetaDataClass meta(nation(QLocale::China));
    EXPECT_EQ(qApp->property("AppDistRegion").toString(), QStringLiteral("cn"));
    const QString cnTos = meta.tosUrl();
    const QString cnPrivacy = meta.privacyPolicyUrl();

    LogCapture log;
    meta.setRegion(JuxMetaDataClass::International);
    EXPECT_EQ(meta.region(), JuxMetaDataClass::International);
    EXPECT_EQ(qApp->property("AppDistRegion"), QVariant(QStringLiteral("intl")));
    EXPECT_NE(meta.tosUrl(), cnTos);
    EXPECT_NE(meta.privacyPolicyUrl(), cnPrivacy);
    EXPECT_TRUE(meta.tosUrl().startsWith(QLatin1String("https://")));
    EXPECT_FALSE(meta.websiteDomain().contains(QLatin1String("://")));
    EXPECT_TRUE(meta.feedbackEmail().contains(QLatin1Char('@')));
    EXPECT_TRUE(meta.copyright().contains(QString::number(QDate::currentDate().year())));
    EXPECT_FALSE(meta.copyright().contains(QLatin1String("%1")));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "[JuxMetaDataClass::persistRegion] Region persisted source= user-selection region= intl")));

    // Stored and saved at once: another store on the same file reads it.
    QSettings file(m_dir.path() + QStringLiteral("/LocalStorage.data"), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("OperatingRegion")).toString(), QStringLiteral("International"));

    // A copy keeps all texts; the stored region is seen by the next detection.
    const JuxMetaDataClass copy = meta;
    EXPECT_EQ(copy.tosUrl(), meta.tosUrl());
    EXPECT_EQ(copy.copyright(), meta.copyright());
    EXPECT_EQ(JuxMetaDataClass(nation(QLocale::China)).region(), JuxMetaDataClass::International);
}

TEST_F(RegionFixture, PersistAfterLoginStoresDetectedRegion)
{
    JuxMetaDataClass meta(nation(QLocale::China));
    LogCapture log;
    meta.persistRegion();
    EXPECT_EQ(LocalStorage.get(QStringLiteral("OperatingRegion"), QString()).toString(),
              QStringLiteral("MainlandChina"));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "[JuxMetaDataClass::persistRegion] Region persisted source= login-success region= cn")));
}
