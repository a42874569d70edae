// Preset capture rectangles: stored forms, defaults and the import of the older file.
#include "ConfigTestSupport.h"

#include "screenshot/custom/PresetShotRects.h"
#include "configuration/ConfStorage.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <gtest/gtest.h>

using velmo::test::LogCapture;

namespace {

class PresetRects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureSchemaRegistered();
        PresetShotRects::ensureRegistered();
    }
    void TearDown() override
    {
        PresetShotRects::restoreDefaults();
        QFile::remove(PresetShotRects::legacyFilePath());
    }
    static void store(const QJsonArray& array)
    {
        ConfStorage::instance()->set(QLatin1String(PresetShotRects::settingKey()), array);
    }
};

TEST_F(PresetRects, DefaultIsTheRegionsBuiltInSet)
{
    const QList<PresetShotRect> rects = PresetShotRects::getRects();
    ASSERT_EQ(rects.size(), 5);
    for (const PresetShotRect& r : rects) {
        EXPECT_TRUE(r.isBuiltIn && r.hasSize && r.isFixedRatio && !r.hasPosition && r.delayMs == 0);
    }
    EXPECT_EQ(PresetShotRects::builtInRects(false).first().name, QStringLiteral("Social Post - Square"));
    EXPECT_EQ(PresetShotRects::builtInRects(true).at(2).size, QSize(900, 383));
}

struct ReadCase
{
    const char* json;
    bool valid;
    const char* name;
    int delayMs;
    bool fixedRatio;
};

TEST_F(PresetRects, StoredObjectsReadAsExpected)
{
    const ReadCase cases[] = {
        {R"({"size":"800 x 600"})", true, "800x600", 0, false},
        {R"({"pos":{"x":10,"y":20}})", true, "10,20", 0, false},
        {R"({"size":{"width":0,"height":5}})", false, "", 0, false},
        {R"({"size":{"width":4,"height":5},"position":{"x":1,"y":2},"delayMs":90000})", true, "1,2 4x5", 60000, false},
        {R"({"pos":{"x":1,"y":2},"delayMs":"500","isFixedRatio":true})", true, "1,2", 0, false},
        {R"({"size":{"width":4.5,"height":5}})", false, "", 0, false},
        {R"({"name":"Mine","size":{"width":4,"height":5},"delayMs":1499.5,"isFixedRatio":true})", true, "Mine", 1500, true},
    };
    for (const ReadCase& c : cases) {
        store(QJsonArray{QJsonDocument::fromJson(c.json).object()});
        LogCapture logs;
        const QList<PresetShotRect> rects = PresetShotRects::getRects();
        ASSERT_EQ(rects.size(), c.valid ? 1 : 0) << c.json;
        if (!c.valid) {
            EXPECT_TRUE(logs.contains("Ignored an invalid preset at index")) << c.json;
            continue;
        }
        EXPECT_EQ(rects[0].name, QString::fromUtf8(c.name)) << c.json;
        EXPECT_EQ(rects[0].delayMs, c.delayMs) << c.json;
        EXPECT_EQ(rects[0].isFixedRatio, c.fixedRatio) << c.json;
    }
    store(QJsonArray{5});
    LogCapture logs;
    EXPECT_TRUE(PresetShotRects::getRects().isEmpty());
    EXPECT_TRUE(logs.contains("Ignored a non-object preset at index"));
}

TEST_F(PresetRects, SetRectsStoresOnlyValidOnes)
{
    PresetShotRect good;
    good.hasPosition = true;
    good.position = QPoint(3, 4);
    PresetShotRect bad;
    PresetShotRects::setRects({bad, good});
    const QList<PresetShotRect> rects = PresetShotRects::getRects();
    ASSERT_EQ(rects.size(), 1);
    EXPECT_EQ(rects[0].name, QStringLiteral("3,4"));
}

TEST_F(PresetRects, LegacyPresetsAreImportedOnce)
{
    {
        QSettings legacy(PresetShotRects::legacyFilePath(), QSettings::IniFormat);
        legacy.setValue("PresetArea", "--name 500x500 --size 500,500\n--name Box --size 300,200 --delay 1.5\n--bogus x");
    }
    PresetShotRects::migrateLegacyConfig();
    QList<PresetShotRect> rects = PresetShotRects::getRects();
    ASSERT_EQ(rects.size(), 6);
    EXPECT_EQ(rects.last().name, QStringLiteral("Box"));
    EXPECT_EQ(rects.last().size, QSize(300, 200));
    EXPECT_EQ(rects.last().delayMs, 1500);
    {
        QSettings legacy(PresetShotRects::legacyFilePath(), QSettings::IniFormat);
        EXPECT_EQ(legacy.value("PresetAreaMigrationVersion").toInt(), 1);
    }
    PresetShotRects::setRects(rects.mid(0, 5));
    PresetShotRects::migrateLegacyConfig();
    EXPECT_EQ(PresetShotRects::getRects().size(), 5);
}

} // namespace
