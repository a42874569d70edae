// The recorder's settings reach the configuration store through the adapter: bound keys without
// a settings row, written only once set; the recorder's record bound through it at start-up.
#include "ConfigTestSupport.h"

#include "config/ConfigExportImport.h"
#include "config/ConfigurationIO.h"
#include "configuration/ConfStorage.h"
#include "configuration/ZuvConfManage.h"
#include "movie/config/JuxMovieConfig.h"
#include "style/FontUtils.h"
#include "support/LogCapture.h"
#include "utils/FileUtils.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class ConfigurationIOTest : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
};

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
            EXPECT_FALSE(item->getFullName().startsWith(QLatin1String("JuxMovie.Test.")))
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

// The recorder's record as the program binds it while the schema is built.
class RecorderSettings : public ::testing::Test
{
protected:
    void SetUp() override { ensureSchemaRegistered(); }
    void TearDown() override
    {
        ConfStorage* store = ConfStorage::instance();
        for (const QString& key : store->registeredKeys()) {
            if (key.contains(QLatin1String("JuxMovie.")) ||
                key == QLatin1String("EnableHardwareAcceleration")) {
                store->setToDefault(key, false);
            }
        }
    }
    static QJsonObject exported() { return ConfStorage::instance()->dumpConf(ConfStorage::DumpExport); }
};

TEST_F(RecorderSettings, TheStoreWritesEveryKindOfValueIntoTheRecord)
{
    EXPECT_EQ(gJuxMovieConfigIO, gConfigurationIO);
    ConfStorage* store = ConfStorage::instance();
    JuxMovieConfig& c = gJuxMovieConfig;
    store->set(QStringLiteral("JuxMovie.playback.mouse.size"), 150);
    store->set(QStringLiteral("JuxMovie.playback.mouse.animationSpeed"), 2.5);
    store->set(QStringLiteral("JuxMovie.record.camera.borderColor2"), QColor(1, 2, 3, 4));
    store->set(QStringLiteral("JuxMovie.record.camera.mirrored2"), true);
    store->set(QStringLiteral("JuxMovie.playback.keyboard.font"), QFont(QStringLiteral("Serif"), 7));
    EXPECT_EQ(c.playback.mouse.size, 150);
    EXPECT_DOUBLE_EQ(c.playback.mouse.animationSpeed, 2.5);
    EXPECT_EQ(c.record.camera.borderColor2, QColor(1, 2, 3, 4));
    EXPECT_TRUE(c.record.camera.mirrored2);
    EXPECT_EQ(c.playback.keyboard.font.family(), QStringLiteral("Serif"));
}

TEST_F(RecorderSettings, AChangeOfTheRecorderReachesTheConfigurationFile)
{
    // What the recorder's controls do: the member, then the key.
    gJuxMovieConfig.playback.encodeFormat = 3;
    gJuxMovieConfigIO->set(QStringLiteral("JuxMovie.playback.encodeFormat"), 3);
    gJuxMovieConfigIO->set(QStringLiteral("JuxMovie.playback.progress.bgColor"), QColor(9, 8, 7, 6));
    ConfStorage::instance()->saveToLocalConfFile();
    QFile file(getConfigFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(saved.value("JuxMovie.playback.encodeFormat").toObject().value("v").toInt(), 3);
    EXPECT_TRUE(saved.contains(QStringLiteral("JuxMovie.playback.progress.bgColor")));
    EXPECT_EQ(gJuxMovieConfig.playback.progress.bgColor, QColor(9, 8, 7, 6));
}

TEST_F(RecorderSettings, RowsOfTheProgramShareTheRecordersMembers)
{
    ConfStorage* store = ConfStorage::instance();
    store->set(QStringLiteral("EnableHardwareAcceleration"), true);
    EXPECT_TRUE(gJuxMovieConfig.record.enableHardwareAcceleration);
    EXPECT_TRUE(store->get<bool>(QStringLiteral("JuxMovie.record.enableHardwareAcceleration")));

    const QString toolBarRow =
        QStringLiteral("Screenshot.Dynamic Screenshot.JuxMovie.record.recordToolbarDisplayType");
    store->set(toolBarRow, 2);
    EXPECT_EQ(gJuxMovieConfig.record.recordToolbarDisplayType, 2);
    EXPECT_EQ(store->get<int>(QStringLiteral("JuxMovie.record.recordToolbarDisplayType")), 2);

    // Stored under the row's key only.
    const QJsonObject out = exported();
    EXPECT_TRUE(out.contains(QStringLiteral("EnableHardwareAcceleration")));
    EXPECT_TRUE(out.contains(toolBarRow));
    EXPECT_FALSE(out.contains(QStringLiteral("JuxMovie.record.enableHardwareAcceleration")));
    EXPECT_FALSE(out.contains(QStringLiteral("JuxMovie.record.recordToolbarDisplayType")));

    // The recorder's simplified animations are a row of the program, bound to its member.
    store->set(QStringLiteral("JuxMovie.playback.mouse.simplifyAnimation"), false);
    EXPECT_FALSE(gJuxMovieConfig.playback.mouse.simplifyAnimation);
}

TEST_F(RecorderSettings, TheKeyOverlayFontIsAnInstalledFamilyBeforeItBecomesTheDefault)
{
    const QString family = gJuxMovieConfig.playback.keyboard.font.family();
    EXPECT_FALSE(family.isEmpty());
    EXPECT_TRUE(GetAvailableFontFamilies().contains(family)) << qPrintable(family);
    const ConfMeta* meta =
        ConfStorage::instance()->confMeta(QStringLiteral("JuxMovie.playback.keyboard.font"));
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->defaultValue.get<QFont>().family(), family);
}

// Values an older version stored are repaired once they are in.
TEST_F(RecorderSettings, AnImportRepairsOldValues)
{
    const QJsonObject oldFg{{"v", "c83388ff"}};
    const QJsonObject oldBg{{"v", "783388ff"}};
    const QJsonObject otherBg{{"v", "7800ff00"}};
    const struct
    {
        const char* name;
        QJsonObject file;
        int size;
        QColor fg;
        QColor bg;
    } cases[] = {
        {"size far above",
         {{"JuxMovie.playback.mouse.size", QJsonObject{{"v", 1000}}}},
         100,
         Qt::white,
         QColor(0, 0, 0, 128)},
        {"size just below",
         {{"JuxMovie.playback.mouse.size", QJsonObject{{"v", 49}}}},
         100,
         Qt::white,
         QColor(0, 0, 0, 128)},
        {"size at the bounds",
         {{"JuxMovie.playback.mouse.size", QJsonObject{{"v", 200}}}},
         200,
         Qt::white,
         QColor(0, 0, 0, 128)},
        {"old colour pair",
         {{"JuxMovie.playback.progress.fgColor", oldFg}, {"JuxMovie.playback.progress.bgColor", oldBg}},
         100,
         Qt::white,
         QColor(0, 0, 0, 128)},
        {"one old colour is a choice",
         {{"JuxMovie.playback.progress.fgColor", oldFg}, {"JuxMovie.playback.progress.bgColor", otherBg}},
         100,
         QColor(51, 136, 255, 200),
         QColor(0, 255, 0, 120)},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Velmo.juxconf"));
    for (const auto& c : cases) {
        TearDown();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(c.file).toJson());
        file.close();
        ASSERT_TRUE(ConfigExportImport::importFromFile(path)) << c.name;
        const JuxMovieConfig::Playback& p = gJuxMovieConfig.playback;
        EXPECT_EQ(p.mouse.size, c.size) << c.name;
        EXPECT_EQ(p.progress.fgColor, c.fg) << c.name;
        EXPECT_EQ(p.progress.bgColor, c.bg) << c.name;
    }
}

} // namespace
