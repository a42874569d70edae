#include "PinTestSupport.h"

#include "pins/PinSaveName.h"

#include <QFile>
#include <QSqlQuery>

#include "pins/PinDatabaseManage.h"

using PinSaveNameTest = PinFixture;

// Pins made in the same second must not share files.
TEST_F(PinSaveNameTest, NumberRisesPastNamesInUse)
{
    const QString stamp = QStringLiteral("2026-12-14_11-00-00-");
    struct Case
    {
        const char* name;
        QStringList files;
        QStringList rows;
        QString expected;
    };
    const Case cases[] = {
        {"nothing in use", {}, {}, stamp + "0"},
        {"file in use", {stamp + "0.png"}, {}, stamp + "1"},
        {"row in use", {}, {stamp + "0"}, stamp + "1"},
        {"both, in a row", {stamp + "0.meta"}, {stamp + "1"}, stamp + "2"},
        {"other pin's longer number", {stamp + "01.meta"}, {}, stamp + "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : c.files) {
            QFile file(dataDir() + QLatin1Char('/') + f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        for (const QString& r : c.rows) {
            insertRow(QStringLiteral("Image"), QStringLiteral("default"), true, QString(), r);
        }
        EXPECT_EQ(PinSaveName::nextFrom(stamp + "0", dataDir()), c.expected);
        for (const QString& f : c.files) {
            QFile::remove(dataDir() + QLatin1Char('/') + f);
        }
        QSqlQuery q = PinDatabaseManage::instance()->newQuery();
        q.exec(QStringLiteral("DELETE FROM PinItem"));
    }
}
