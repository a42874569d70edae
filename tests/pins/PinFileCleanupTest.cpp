// Which files go with a deleted pin record: those its data file names (with a source still being
// written), or, when the data file cannot say, those the Data folder holds under its name.
#include "PinTestSupport.h"

#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinSaveName.h"
#include "pins/PinWindowData.h"

#include <QDir>
#include <QFile>

namespace {

class PinFileCleanupTest : public PinFixture
{
protected:
    void touch(const QString& name)
    {
        QFile file(dataDir() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("x");
    }
    bool exists(const QString& name) const { return QFile::exists(dataDir() + QLatin1Char('/') + name); }
    void deleteRecord(const QString& basename)
    {
        insertRow(QStringLiteral("Image"), QStringLiteral("default"), false, QString(), basename);
        for (PinDataItem item : PinDatabaseManage::instance()->queryGroupPins(QStringLiteral("default"))) {
            if (item.saveBasename() == basename) {
                item.deleteItself();
            }
        }
    }
};

TEST_F(PinFileCleanupTest, ListedFilesGoWithTheirTemporarySource)
{
    touch(QStringLiteral("mine-0.png"));
    touch(QStringLiteral("mine-0.png.part"));
    touch(QStringLiteral("mine-1.png"));
    PinWindowData data;
    data.setStringList(QStringLiteral("PinWindowDataRelateFiles"),
                       {dataDir() + QStringLiteral("/mine-0.png"), dataDir() + QStringLiteral("/mine-0.meta")});
    ASSERT_TRUE(data.save(dataDir() + QStringLiteral("/mine-0.meta")));
    deleteRecord(QStringLiteral("mine-0"));
    EXPECT_FALSE(exists(QStringLiteral("mine-0.png")));
    EXPECT_FALSE(exists(QStringLiteral("mine-0.png.part")));
    EXPECT_FALSE(exists(QStringLiteral("mine-0.meta")));
    EXPECT_TRUE(exists(QStringLiteral("mine-1.png"))) << "another pin's file stays";
}

TEST_F(PinFileCleanupTest, WithoutAReadableListTheFolderIsSearched)
{
    struct Case
    {
        const char* name;
        QByteArray meta; // empty: no data file
    };
    const Case cases[] = {
        {"no data file", QByteArray()},
        {"damaged data file", QByteArray("garbage that is not a map")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        touch(QStringLiteral("lost-0.png"));
        touch(QStringLiteral("lost-0.webp"));
        touch(QStringLiteral("lost-01.png"));
        if (!c.meta.isEmpty()) {
            QFile meta(dataDir() + QStringLiteral("/lost-0.meta"));
            ASSERT_TRUE(meta.open(QIODevice::WriteOnly));
            meta.write(c.meta);
        }
        deleteRecord(QStringLiteral("lost-0"));
        EXPECT_FALSE(exists(QStringLiteral("lost-0.png")));
        EXPECT_FALSE(exists(QStringLiteral("lost-0.webp")));
        EXPECT_FALSE(exists(QStringLiteral("lost-0.meta")));
        EXPECT_TRUE(exists(QStringLiteral("lost-01.png"))) << "a longer name is another pin";
        QFile::remove(dataDir() + QStringLiteral("/lost-01.png"));
    }
}

TEST_F(PinFileCleanupTest, NameChoiceSkipsEveryNumberInUse)
{
    touch(QStringLiteral("2026-01-01_10-00-00-0.png"));
    touch(QStringLiteral("2026-01-01_10-00-00-1.png.part"));
    touch(QStringLiteral("2026-01-01_10-00-00-3.meta"));
    insertRow(QStringLiteral("Image"), QStringLiteral("default"), true, QString(),
              QStringLiteral("2026-01-01_10-00-00-2"));
    EXPECT_EQ(PinSaveName::nextFrom(QStringLiteral("2026-01-01_10-00-00-0"), dataDir()),
              QStringLiteral("2026-01-01_10-00-00-4"));
    EXPECT_EQ(PinSaveName::nextFrom(QStringLiteral("2026-01-01_10-00-01-0"), dataDir()),
              QStringLiteral("2026-01-01_10-00-01-0"));
}

} // namespace
