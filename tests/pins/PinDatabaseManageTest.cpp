#include "PinTestSupport.h"

#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinWindowData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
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

// A path that cannot hold a database is never replaced: the pins work without their rows and
// the user is told once.
TEST_F(PinDatabaseTest, UnusableDatabaseWarnsOnceAndIsNeverReplaced)
{
    PinDatabaseManage::destroyInstance();
    PinDatabaseManage::resetUserWarning();
    mToasts.toasts.clear();
    const QString path = mDir.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkpath(path));
    PinDatabaseManage::openAt(path);
    PinDataItem item;
    item.setType(QStringLiteral("Image"));
    item.insertRecord();
    item.setTitle(QStringLiteral("x"));
    item.saveChanges();
    EXPECT_EQ(mToasts.toasts.size(), 1);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(mDir.path()).entryList({QStringLiteral("*.corrupt-*")}, QDir::AllEntries).isEmpty());
}

namespace {

// A pin's data file as the pins write it: its picture's place and its row.
void writeDataFile(const QString& dataDir, const QString& basename, const QVariantMap& record)
{
    QMap<QString, QVariant> data;
    data.insert(QStringLiteral("SrcGeometry"), QRect(10, 20, 100, 80));
    if (!record.isEmpty()) {
        data.insert(QStringLiteral("PinRecord"), record);
    }
    QFile file(dataDir + QLatin1Char('/') + basename + QStringLiteral(".meta"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PinWindowData::encode(data));
}

QVariantMap record(const QString& basename, bool onScreen, const QString& group, int created)
{
    return {{QStringLiteral("type"), QStringLiteral("Image")},
            {QStringLiteral("saveBasename"), basename},
            {QStringLiteral("pinOnScreen"), onScreen},
            {QStringLiteral("group"), group},
            {QStringLiteral("posX"), 10 + created},
            {QStringLiteral("posY"), 20},
            {QStringLiteral("device"), QStringLiteral("h")},
            {QStringLiteral("title"), QString(QStringLiteral("pin ") + basename)},
            {QStringLiteral("createTime"), QDateTime(QDate(2026, 1, 1), QTime(10, created))},
            {QStringLiteral("closeTime"),
             onScreen ? QVariant() : QVariant(QDateTime(QDate(2026, 1, 2), QTime(9, 0)))}};
}

QByteArray databaseWithRows(const QString& path, int rows)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damaged"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(
            q.exec(QStringLiteral("CREATE TABLE PinItem (id INTEGER PRIMARY KEY, type TEXT, data BLOB)")));
        for (int i = 0; i < rows; ++i) {
            q.prepare(QStringLiteral("INSERT INTO PinItem (type, data) VALUES ('Image', :data)"));
            q.bindValue(QStringLiteral(":data"), QByteArray(3000, char('a' + i % 26)));
            EXPECT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damaged"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

// A database that does not read whole is kept aside byte for byte under a dated name, with its
// journal; a new one gets a row for every pin whose data file describes it, in its state and
// group, and the user is told once where the old file is.
TEST_F(PinDatabaseTest, ADamagedDatabaseIsKeptAsideAndRebuiltFromTheDataFiles)
{
    const struct
    {
        const char* what;
        // The damaged bytes written at the database's path, from a database of 20 rows.
        QByteArray (*damage)(const QByteArray& whole);
        bool withJournal;
    } cases[] = {
        {"no database at all", [](const QByteArray&) { return QByteArray(4096, 'z'); }, false},
        {"cut to 8192 bytes", [](const QByteArray& whole) { return whole.left(8192); }, false},
        {"a page overwritten",
         [](const QByteArray& whole) {
             QByteArray bytes = whole;
             bytes.replace(4096, 4096, QByteArray(4096, '\xff'));
             return bytes;
         },
         false},
        {"cut short with its write-ahead log beside it",
         [](const QByteArray& whole) { return whole.left(8192); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PinDatabaseManage::destroyInstance();
        for (const QString& name : QDir(mDir.path()).entryList(QDir::Files)) {
            if (name.startsWith(QLatin1String("PinWindowd"))) {
                QFile::remove(mDir.filePath(name));
            }
        }
        for (const QString& name : QDir(dataDir()).entryList(QDir::Files)) {
            QFile::remove(dataDir() + QLatin1Char('/') + name);
        }
        mToasts.notices.clear();
        const QByteArray damaged = c.damage(databaseWithRows(dbPath(), 20));
        {
            QFile file(dbPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }
        if (c.withJournal) {
            QFile wal(dbPath() + QStringLiteral("-wal"));
            ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
            wal.write(QByteArray(1000, 'w'));
        }
        writeDataFile(dataDir(), QStringLiteral("open1"),
                      record(QStringLiteral("open1"), true, QStringLiteral("default"), 1));
        writeDataFile(dataDir(), QStringLiteral("open2"),
                      record(QStringLiteral("open2"), true, QStringLiteral("work"), 2));
        writeDataFile(dataDir(), QStringLiteral("closed"),
                      record(QStringLiteral("closed"), false, QStringLiteral("default"), 3));
        // Files that describe no pin of theirs: written by an older version, or naming another.
        writeDataFile(dataDir(), QStringLiteral("older"), {});
        writeDataFile(dataDir(), QStringLiteral("stranger"),
                      record(QStringLiteral("open1"), true, QStringLiteral("default"), 4));

        PinDatabaseManage::openAt(dbPath());
        PinDatabaseManage* db = PinDatabaseManage::instance();
        ASSERT_TRUE(db->isOpen());
        const QStringList kept =
            QDir(mDir.path()).entryList({QStringLiteral("PinWindowd.corrupt-*.sqlite")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(db->keptAs(), mDir.filePath(kept.first()));
        QFile keptFile(db->keptAs());
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), damaged);
        // A log left beside the damaged file goes with it (or, read and dropped by SQLite, is gone):
        // it is never read into the new database.
        QFile log(dbPath() + QStringLiteral("-wal"));
        EXPECT_FALSE(log.open(QIODevice::ReadOnly) && log.readAll() == QByteArray(1000, 'w'));

        QStringList open;
        for (const PinDataItem& item : db->queryOnScreenPins(QString())) {
            open << item.saveBasename() + QLatin1Char('@') + item.group();
            if (item.saveBasename() == QLatin1String("open2")) {
                EXPECT_EQ(item.pos(), QPoint(12, 20));
                EXPECT_EQ(item.title(), QStringLiteral("pin open2"));
            }
        }
        open.sort();
        EXPECT_EQ(open, QStringList({QStringLiteral("open1@default"), QStringLiteral("open2@work")}));
        const QList<PinDataItem> history = db->queryClosedPins(0, QString());
        ASSERT_EQ(history.size(), 1);
        EXPECT_EQ(history.first().saveBasename(), QStringLiteral("closed"));
        EXPECT_EQ(countRows(QStringLiteral("1")), 3);
        // The files are all still there: only rows were made.
        EXPECT_EQ(QDir(dataDir()).entryList(QDir::Files).size(), 5);

        settle();
        ASSERT_EQ(mToasts.notices.size(), 1);
        EXPECT_TRUE(mToasts.notices.first().staysUntilClosed);
        EXPECT_TRUE(mToasts.notices.first().text.contains(QDir::toNativeSeparators(db->keptAs())));
        EXPECT_TRUE(mToasts.notices.first().text.contains(QStringLiteral(": 3.")));

        // The new database reads whole: nothing more is kept or said.
        PinDatabaseManage::openAt(dbPath());
        settle();
        EXPECT_EQ(mToasts.notices.size(), 1);
        EXPECT_EQ(QDir(mDir.path()).entryList({QStringLiteral("PinWindowd.corrupt-*.sqlite")}, QDir::Files),
                  kept);
        EXPECT_EQ(countRows(QStringLiteral("1")), 3);
    }
}

// Where the table alone changes, the data files learn it: a database rebuilt from them later
// has the pins where the user put them.
TEST_F(PinDatabaseTest, RowsChangedInTheTableAloneReachTheDataFiles)
{
    const QString base = QStringLiteral("moved");
    writeDataFile(dataDir(), base, record(base, true, QStringLiteral("default"), 1));
    const int id = insertRow(QStringLiteral("Image"), QStringLiteral("default"), true, QString(), base);
    const auto saved = [&] {
        PinWindowData data;
        EXPECT_EQ(data.load(dataDir() + QLatin1Char('/') + base + QStringLiteral(".meta")),
                  PinWindowData::LoadResult::Ok);
        return data.value(QStringLiteral("PinRecord")).toMap();
    };
    ASSERT_TRUE(PinDatabaseManage::instance()->changePinToGroup(id, QStringLiteral("work")));
    EXPECT_EQ(saved().value(QStringLiteral("group")).toString(), QStringLiteral("work"));
    ASSERT_TRUE(
        PinDatabaseManage::instance()->setGroupSwitch(QStringLiteral("later"), QStringLiteral("work")));
    EXPECT_EQ(saved().value(QStringLiteral("group")).toString(), QStringLiteral("later"));
    ASSERT_TRUE(PinDatabaseManage::instance()->setCloseAllPinWindow(QStringLiteral("later")));
    EXPECT_FALSE(saved().value(QStringLiteral("pinOnScreen")).toBool());
    EXPECT_TRUE(saved().value(QStringLiteral("closeTime")).toDateTime().isValid());
    EXPECT_EQ(saved().value(QStringLiteral("type")).toString(), QStringLiteral("Image")) << "the rest kept";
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
