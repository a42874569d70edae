#include "PinTestSupport.h"

#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinWindowData.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using PinDatabaseTest = PinFixture;

TEST_F(PinDatabaseTest, OldDatabaseWithoutGroupColumnGainsIt)
{
    PinDatabaseManage::destroyInstance();
    const QString path = mDir.filePath(QStringLiteral("old.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TABLE \"PinItem\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"type\" "
                           "TEXT NOT NULL, \"createTime\" DATETIME NOT NULL, \"closeTime\" DATETIME, "
                           "\"device\" TEXT NOT NULL, \"subItem\" INTEGER, \"posX\" INTEGER NOT NULL, "
                           "\"posY\" INTEGER NOT NULL, \"mimeText\" TEXT, \"markText\" TEXT, "
                           "\"pinOnScreen\" BOOLEAN NOT NULL, \"title\" TEXT, \"collect\" TEXT, "
                           "\"saveBasename\" TEXT NOT NULL)")));
        ASSERT_TRUE(
            q.exec(QStringLiteral("INSERT INTO PinItem (type, createTime, device, posX, posY, pinOnScreen, "
                                  "saveBasename) VALUES ('Image', '2026', 'h', 1, 2, 1, 'b')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    PinDatabaseManage::openAt(path);
    QList<PinDataItem> rows = PinDatabaseManage::instance()->queryOnScreenPins(QString());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("subItem")).toInt(), -1);
    EXPECT_TRUE(PinDatabaseManage::instance()->setGroupSwitch(QStringLiteral("default"), QString()));
    EXPECT_EQ(PinDatabaseManage::instance()->queryOnScreenPins(QStringLiteral("default")).size(), 1);
}

TEST_F(PinDatabaseTest, InsertSendsKeysInMapOrderAndBindsValues)
{
    // A value that would break a statement built by pasting text.
    const QString hostile = QStringLiteral("x'); DROP TABLE PinItem; --");
    const int id =
        PinDatabaseManage::instance()->insertPinItem({{QStringLiteral("type"), QStringLiteral("Image")},
                                                      {QStringLiteral("posX"), 3},
                                                      {QStringLiteral("posY"), 4},
                                                      {QStringLiteral("createTime"), QStringLiteral("2026")},
                                                      {QStringLiteral("device"), hostile},
                                                      {QStringLiteral("pinOnScreen"), true},
                                                      {QStringLiteral("saveBasename"), QStringLiteral("b")}});
    ASSERT_GT(id, 0);
    QSqlQuery q = PinDatabaseManage::instance()->newQuery();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT device FROM PinItem WHERE id = %1").arg(id)) && q.next());
    EXPECT_EQ(q.value(0).toString(), hostile);
}

TEST_F(PinDatabaseTest, SettingTheSameValueLeavesTheRecordClean)
{
    PinDataItem item;
    item.setType(QStringLiteral("Image"));
    item.commitChanges();
    item.setType(QStringLiteral("Image"));
    EXPECT_FALSE(item.hasPendingChanges());
    item.setTitle(QStringLiteral("a"));
    item.setTitle(QStringLiteral("b"));
    EXPECT_EQ(item.pendingChanges().value(QStringLiteral("title")).toString(), QStringLiteral("b"));
}

// A failed UPDATE must not pretend the values were written.
TEST_F(PinDatabaseTest, FailedUpdateKeepsPendingValuesUntilASaveSucceeds)
{
    const int id =
        insertRow(QStringLiteral("Image"), QStringLiteral("default"), true, QString(), QStringLiteral("b"));
    QList<PinDataItem> rows = PinDatabaseManage::instance()->queryOnScreenPins(QStringLiteral("default"));
    ASSERT_EQ(rows.size(), 1);
    PinDataItem item = rows.first();
    ASSERT_EQ(item.id(), id);
    item.setTitle(QStringLiteral("kept"));
    QSqlQuery q = PinDatabaseManage::instance()->newQuery();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA query_only = 1")));
    EXPECT_FALSE(item.saveChanges());
    EXPECT_TRUE(item.hasPendingChanges());
    EXPECT_EQ(PinDatabaseManage::userWarningsShown(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA query_only = 0")));
    EXPECT_TRUE(item.saveChanges());
    EXPECT_FALSE(item.hasPendingChanges());
    EXPECT_EQ(countRows(QStringLiteral("title = 'kept'")), 1);
}

TEST_F(PinDatabaseTest, FailedInsertIsRetriedByTheNextSave)
{
    QSqlQuery q = PinDatabaseManage::instance()->newQuery();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA query_only = 1")));
    PinDataItem item;
    item.setType(QStringLiteral("Image"));
    item.setDevice(QStringLiteral("h"));
    item.setPos(QPoint(5, 6));
    item.setSaveBasename(QStringLiteral("b"));
    item.setPinOnScreen(true);
    item.setGroup(QStringLiteral("default"));
    EXPECT_FALSE(item.insertRecord());
    EXPECT_EQ(item.id(), -1);
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA query_only = 0")));
    item.setTitle(QStringLiteral("t"));
    EXPECT_TRUE(item.saveChanges());
    EXPECT_GT(item.id(), 0);
    EXPECT_EQ(countRows(QStringLiteral("posX = 5 AND title = 't' AND \"group\" = 'default'")), 1);
}

TEST_F(PinDatabaseTest, UnusableDatabaseWarnsOnceAndIsNeverReplaced)
{
    struct Case
    {
        const char* name;
        bool directory;
    };
    const Case cases[] = {{"not sqlite", false}, {"a folder", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinDatabaseManage::destroyInstance();
        PinDatabaseManage::resetUserWarning();
        mToasts.toasts.clear();
        const QString path = mDir.filePath(QString::fromLatin1(c.name));
        const QByteArray garbage(4096, 'z');
        if (c.directory) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(garbage);
        }
        PinDatabaseManage::openAt(path);
        PinDataItem item;
        item.setType(QStringLiteral("Image"));
        item.insertRecord();
        item.setTitle(QStringLiteral("x"));
        item.saveChanges();
        EXPECT_EQ(mToasts.toasts.size(), 1);
        if (!c.directory) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), garbage);
        }
    }
}

// Rows of another group closed in the same instant must not come back in this group.
TEST_F(PinDatabaseTest, LastClosedAndLastCreatedStayInTheirGroup)
{
    const QString instant = QStringLiteral("2026-03-01T12:00:00.000");
    const int a =
        insertRow(QStringLiteral("Image"), QStringLiteral("A"), false, instant, QStringLiteral("a"), instant);
    insertRow(QStringLiteral("Image"), QStringLiteral("B"), false, instant, QStringLiteral("b"), instant);
    insertRow(QStringLiteral("Image"), QStringLiteral("B"), false, instant, QStringLiteral("c"), instant);
    PinDatabaseManage* db = PinDatabaseManage::instance();
    struct Case
    {
        const char* name;
        QList<PinDataItem> rows;
    };
    const Case cases[] = {{"last closed", db->queryLastClosedPins(QStringLiteral("A"))},
                          {"last created", db->queryLastCreatedPins(QStringLiteral("A"))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.rows.size(), 1);
        EXPECT_EQ(c.rows.first().id(), a);
    }
    EXPECT_EQ(db->queryLastCreatedPins(QStringLiteral("B")).size(), 2);
    EXPECT_EQ(db->queryLastClosedPins(QStringLiteral("B")).size(), 1);
}

TEST_F(PinDatabaseTest, CloseAllWithoutGroupChangesNothing)
{
    insertRow(QStringLiteral("Image"), QStringLiteral("default"), true, QString(), QStringLiteral("a"));
    EXPECT_FALSE(PinDatabaseManage::instance()->setCloseAllPinWindow(QString()));
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 1);
    EXPECT_TRUE(PinDatabaseManage::instance()->setCloseAllPinWindow(QStringLiteral("default")));
    EXPECT_EQ(countRows(QStringLiteral("pinOnScreen = 1")), 0);
}

// deleteItself removes only files named after the pin in the Data folder, whatever a damaged
// data file lists.
TEST_F(PinDatabaseTest, DeleteItselfTouchesOnlyThePinsOwnFiles)
{
    const QString outsideDir = mDir.filePath(QStringLiteral("user"));
    QDir().mkpath(outsideDir);
    const QString outside = outsideDir + QStringLiteral("/holiday.jpg");
    const QString otherPin = dataDir() + QStringLiteral("/other-0.png");
    const QString climbing = dataDir() + QStringLiteral("/../escaped.txt");
    const QString own = dataDir() + QStringLiteral("/mine-0.png");
    const QString ownMeta = dataDir() + QStringLiteral("/mine-0.meta");
    for (const QString& path : {outside, otherPin, QDir::cleanPath(climbing), own}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("x");
    }
    PinWindowData data;
    data.setStringList(QStringLiteral("PinWindowDataRelateFiles"),
                       {outside, otherPin, climbing, own, ownMeta});
    ASSERT_TRUE(data.save(ownMeta));
    const int id = insertRow(QStringLiteral("Image"), QStringLiteral("default"), false, QString(),
                             QStringLiteral("mine-0"));
    PinDataItem item = PinDatabaseManage::instance()->queryGroupPins(QStringLiteral("default")).first();
    ASSERT_EQ(item.id(), id);
    item.deleteItself();
    struct Case
    {
        QString path;
        bool remains;
    };
    const Case cases[] = {
        {outside, true}, {otherPin, true}, {QDir::cleanPath(climbing), true}, {own, false}, {ownMeta, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(QFile::exists(c.path), c.remains) << c.path.toStdString();
    }
    EXPECT_EQ(countRows(QString()), 0);
    QFile::remove(QDir::cleanPath(climbing));
}

TEST_F(PinDatabaseTest, UnsafeBaseNameTouchesNoFileButDropsTheRow)
{
    struct Case
    {
        const char* basename;
        QString bystander;
    };
    const Case cases[] = {
        {"../victim", QDir::cleanPath(dataDir() + QStringLiteral("/../victim.meta"))},
        {"*", dataDir() + QStringLiteral("/other-0.png")},
        {"other-[0]", dataDir() + QStringLiteral("/other-0.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basename);
        QFile file(c.bystander);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        insertRow(QStringLiteral("Text"), QStringLiteral("default"), false, QString(),
                  QLatin1String(c.basename));
        PinDataItem item = PinDatabaseManage::instance()->queryGroupPins(QStringLiteral("default")).first();
        item.deleteItself();
        EXPECT_TRUE(QFile::exists(c.bystander));
        EXPECT_EQ(countRows(QString()), 0);
        QFile::remove(c.bystander);
    }
}

TEST_F(PinDatabaseTest, ImageRowsGoWithTheirPinOthersOnlyTheirOwn)
{
    struct Case
    {
        const char* type;
        int imageRowsLeft;
    };
    const Case cases[] = {{"Image", 0}, {"Text", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const int id = insertRow(QLatin1String(c.type), QStringLiteral("default"), false, QString(),
                                 QStringLiteral("p"));
        PinDatabaseManage::instance()->insert(QStringLiteral("PinImageItem"), {{QStringLiteral("id"), id}});
        PinDataItem item = PinDatabaseManage::instance()->queryGroupPins(QStringLiteral("default")).first();
        item.deleteItself();
        QSqlQuery q = PinDatabaseManage::instance()->newQuery();
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM PinImageItem WHERE id = %1").arg(id)) &&
                    q.next());
        EXPECT_EQ(q.value(0).toInt(), c.imageRowsLeft);
        EXPECT_EQ(countRows(QString()), 0);
    }
}
