// The recorder's settings reach the configuration store through the adapter: bound keys without
// a settings row, written only once set.
#include "ConfigTestSupport.h"

#include "config/ConfigurationIO.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "support/LogCapture.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class ConfigurationIOTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
};

TEST_F(ConfigurationIOTest, CreatedBeforeTheGroupsAndAskedForByTheRecorderSettings)
{
    ASSERT_NE(gConfigurationIO, nullptr);
    LogCapture logs;
    EXPECT_FALSE(ConfigurationIO::initRecorderConf(gConfigurationIO));
    EXPECT_TRUE(logs.contains("recorder settings not available"));

    JuxConfigIO* handed = nullptr;
    ConfigurationIO::setRecorderConfigInit([&handed](JuxConfigIO* io) { handed = io; });
    EXPECT_TRUE(ConfigurationIO::initRecorderConf(gConfigurationIO));
    EXPECT_EQ(handed, gConfigurationIO);
    ConfigurationIO::setRecorderConfigInit(nullptr);
}

TEST_F(ConfigurationIOTest, BoundKeysLoadAndExportOnlyOnceSet)
{
    static int frameRate = 30;
    static double quality = 0.8;
    static QColor border = QColor(Qt::red);
    static bool showCursor = true;
    static QFont font = QFont(QStringLiteral("Sans"), 12);
    JuxConfigIO* io = gConfigurationIO;
    io->registerConf(QStringLiteral("JuxMovie.Test.FrameRate"), &frameRate);
    io->registerConf(QStringLiteral("JuxMovie.Test.Quality"), &quality);
    io->registerConf(QStringLiteral("JuxMovie.Test.Border"), &border);
    io->registerConf(QStringLiteral("JuxMovie.Test.ShowCursor"), &showCursor);
    io->registerConf(QStringLiteral("JuxMovie.Test.Font"), &font);

    ConfStorage* store = ConfStorage::instance();
    const QJsonObject before = store->dumpConf(ConfStorage::DumpExport);
    for (const char* key : {"JuxMovie.Test.FrameRate", "JuxMovie.Test.Quality", "JuxMovie.Test.Border",
                            "JuxMovie.Test.ShowCursor", "JuxMovie.Test.Font"}) {
        EXPECT_TRUE(store->contains(QLatin1String(key))) << key;
        EXPECT_FALSE(before.contains(QLatin1String(key))) << key;
    }

    io->set(QStringLiteral("JuxMovie.Test.FrameRate"), 60);
    io->set(QStringLiteral("JuxMovie.Test.Quality"), 0.5);
    io->set(QStringLiteral("JuxMovie.Test.Border"), QColor(Qt::blue));
    io->set(QStringLiteral("JuxMovie.Test.ShowCursor"), false);
    io->set(QStringLiteral("JuxMovie.Test.Font"), QFont(QStringLiteral("Serif"), 9));
    EXPECT_EQ(frameRate, 60);
    EXPECT_DOUBLE_EQ(quality, 0.5);
    EXPECT_EQ(border, QColor(Qt::blue));
    EXPECT_FALSE(showCursor);
    EXPECT_EQ(font.family(), QStringLiteral("Serif"));
    const QJsonObject after = store->dumpConf(ConfStorage::DumpExport);
    EXPECT_EQ(after.value("JuxMovie.Test.FrameRate").toObject().value("v").toInt(), 60);
    EXPECT_FALSE(after.value("JuxMovie.Test.ShowCursor").toObject().value("v").toBool(true));

    // No settings page lists them.
    for (ZuvConf::MajorConfItem* major : ZuvConf::ZuvConfManage::instance()->majorConfItems()) {
        for (ZuvConf::ConfItem* item : ZuvConf::ZuvConfManage::instance()->getConfItemList(major->name)) {
            EXPECT_FALSE(item->getFullName().startsWith(QLatin1String("JuxMovie.")))
                << qPrintable(item->getFullName());
        }
    }
    for (const char* key : {"JuxMovie.Test.FrameRate", "JuxMovie.Test.Quality", "JuxMovie.Test.Border",
                            "JuxMovie.Test.ShowCursor", "JuxMovie.Test.Font"}) {
        store->setToDefault(QLatin1String(key), false);
    }
    EXPECT_EQ(frameRate, 30);
}

TEST_F(ConfigurationIOTest, SecondRegistrationKeepsTheFirstBinding)
{
    static int first = 1;
    static int second = 2;
    gConfigurationIO->registerConf(QStringLiteral("JuxMovie.Test.Twice"), &first);
    gConfigurationIO->registerConf(QStringLiteral("JuxMovie.Test.Twice"), &second);
    gConfigurationIO->set(QStringLiteral("JuxMovie.Test.Twice"), 5);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 2);
    ConfStorage::instance()->setToDefault(QStringLiteral("JuxMovie.Test.Twice"), false);
    EXPECT_EQ(first, 1);
}

TEST_F(ConfigurationIOTest, UnknownKeyChangesNothingAndWarns)
{
    LogCapture logs;
    gConfigurationIO->set(QStringLiteral("JuxMovie.Test.Never"), 3);
    EXPECT_TRUE(logs.contains("ConfStorage::set key not found: "));
    EXPECT_FALSE(ConfStorage::instance()->contains(QStringLiteral("JuxMovie.Test.Never")));
}

} // namespace
