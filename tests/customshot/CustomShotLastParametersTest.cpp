// The last parameters of the stand-alone custom screenshot, "CustomScreenshot.int".
#include "screenshot/custom/CustomShotLastParameters.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CustomShotLastParametersFile : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("CustomScreenshot.int")); }
    void writeRaw(const QByteArray& bytes) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

TEST_F(CustomShotLastParametersFile, MissingFileGivesTheDefaults)
{
    const PresetShotRect p = CustomShotLastParameters::read(path());
    EXPECT_TRUE(p.hasSize);
    EXPECT_EQ(p.size, QSize(500, 500));
    EXPECT_FALSE(p.hasPosition);
    EXPECT_FALSE(p.isFixedRatio);
    EXPECT_EQ(p.delayMs, 0);
}

TEST_F(CustomShotLastParametersFile, WrittenValuesReadBackAndOtherKeysStay)
{
    const QString legacy = QStringLiteral("--name a --size 10,10\n--name b --pos 1,2");
    {
        QSettings older(path(), QSettings::IniFormat);
        older.setValue("PresetArea", legacy);
        older.setValue("PresetAreaMigrationVersion", 1);
    }
    PresetShotRect p;
    p.hasPosition = true;
    p.position = QPoint(100, 100);
    p.hasSize = true;
    p.size = QSize(800, 600);
    p.isFixedRatio = true;
    p.delayMs = 2500;
    CustomShotLastParameters::write(path(), p);

    QSettings raw(path(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("PresetArea").toString(), legacy);
    EXPECT_EQ(raw.value("PresetAreaMigrationVersion").toInt(), 1);
    EXPECT_EQ(raw.value("sboxPoxY").toInt(), 100);
    EXPECT_EQ(raw.value("cboxDelay").toBool(), true);

    const PresetShotRect back = CustomShotLastParameters::read(path());
    EXPECT_TRUE(back.sameValues(p));
}

struct HostileCase
{
    const char* what;
    const char* ini;
    QSize size;
    QPoint position;
    int delayMs;
    bool fixedRatio;
};

class CustomShotLastParametersHostile : public CustomShotLastParametersFile,
                                        public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(CustomShotLastParametersHostile, ReadsWithinTheEditorsLimits)
{
    const HostileCase& c = GetParam();
    writeRaw(QByteArray("[General]\n") + c.ini);
    const PresetShotRect p = CustomShotLastParameters::read(path());
    EXPECT_EQ(p.size, c.size) << c.what;
    EXPECT_EQ(p.position, c.position) << c.what;
    EXPECT_EQ(p.delayMs, c.delayMs) << c.what;
    EXPECT_EQ(p.isFixedRatio, c.fixedRatio) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomShotLastParametersHostile,
    ::testing::Values(
        HostileCase{"nan delay", "cboxDelay=true\nsboxDelay=nan\n", {500, 500}, {0, 0}, 0, false},
        HostileCase{"infinite delay", "cboxDelay=true\nsboxDelay=inf\n", {500, 500}, {0, 0}, 0, false},
        HostileCase{"huge delay", "cboxDelay=true\nsboxDelay=1e300\n", {500, 500}, {0, 0}, 60000, false},
        HostileCase{"negative delay", "cboxDelay=true\nsboxDelay=-5\n", {500, 500}, {0, 0}, 0, false},
        HostileCase{"delay switched off", "cboxDelay=false\nsboxDelay=3\n", {500, 500}, {0, 0}, 0, false},
        HostileCase{"zero size keeps no ratio", "cboxFixedRatio=true\nsboxSizeW=0\nsboxSizeH=600\n", {0, 600}, {0, 0}, 0,
                    false},
        HostileCase{"huge size", "sboxSizeW=1000000000\nsboxSizeH=99999999999999\n", {99999, 99999}, {0, 0}, 0, false},
        HostileCase{"far positions", "sboxPosX=-1000000000\nsboxPoxY=1000000000\n", {500, 500}, {-99999, 99999}, 0,
                    false},
        HostileCase{"wrong types", "cboxSize=banana\ncboxFixedRatio=maybe\nsboxSizeW=abc\nsboxSizeH=1.5\nsboxPosX=@Rect(1 2 3 4)\n",
                    {500, 500}, {0, 0}, 0, false},
        HostileCase{"list value", "sboxSizeW=1, 2, 3\n", {500, 500}, {0, 0}, 0, false}));

TEST_F(CustomShotLastParametersFile, GarbageFileGivesTheDefaults)
{
    writeRaw(QByteArray("\x00\xff[[[=\n==\n", 10));
    const PresetShotRect p = CustomShotLastParameters::read(path());
    EXPECT_TRUE(p.hasSize);
    EXPECT_EQ(p.size, QSize(500, 500));
}

} // namespace
