// Pins whose data files an earlier version wrote, without the pin's row in them. A database that
// reads has each row written into its data file once, so a later damage gives every pin back; a
// database found damaged before that gives back the rows that still read in it and infers the
// rest from the data files, so no pin is lost. Every kind that comes back from its row owns the
// data files its pins write.
#include "PinTestSupport.h"

#include "pins/PinDataItem.h"
#include "pins/PinDatabaseManage.h"
#include "pins/PinRecordInference.h"
#include "pins/PinWindow.h"
#include "pins/PinWindowData.h"
#include "pins/PinWindowKind.h"
#include "pins/PinWindowRoute.h"
#include "support/fakes/FakeTypesetEngine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>

using velmo::kits::TypesetEngine;
using velmo::test::FakeTypesetEngine;

namespace earlier_data_files_test {

const QString kRecordKey = QStringLiteral("PinRecord");

// How a pin of each kind is made from what the clipboard holds, or why the kind never comes back
// from its row.
struct KindFixture
{
    const char* kind;
    std::function<void(QMimeData&, const QString& folder)> fill;
    const char* notBroughtBack;
};

const KindFixture kKindFixtures[] = {
    {"Image", [](QMimeData& m, const QString&) { m.setImageData(makeTestImage(120, 80, qRgb(10, 90, 200))); },
     nullptr},
    {"DynamicImage",
     [](QMimeData& m, const QString& folder) {
         QStringList args{QStringLiteral("-delay"), QStringLiteral("5")};
         for (const char* colour : {"red", "green", "blue"}) {
             const QString frame = folder + QStringLiteral("/frame-%1.png").arg(QLatin1String(colour));
             QImage image(24, 24, QImage::Format_Indexed8);
             image.setColorTable({QColor(QLatin1String(colour)).rgb()});
             image.fill(0);
             EXPECT_TRUE(image.save(frame));
             args << frame;
         }
         const QString gif = folder + QStringLiteral("/moving.gif");
         args << QStringLiteral("-loop") << QStringLiteral("0") << QStringLiteral("GIF:") + gif;
         EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), args), 0);
         m.setUrls({QUrl::fromLocalFile(gif)});
     },
     nullptr},
    {"Color", [](QMimeData& m, const QString&) { m.setText(QStringLiteral("#3366cc")); }, nullptr},
    {"File",
     [](QMimeData& m, const QString& folder) {
         QFile file(folder + QStringLiteral("/notes.txt"));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("notes\n");
         m.setUrls({QUrl::fromLocalFile(file.fileName())});
     },
     nullptr},
    {"Latex", [](QMimeData& m, const QString&) { m.setText(QStringLiteral("$$\\frac{a}{b}$$")); }, nullptr},
    {"Text", [](QMimeData& m, const QString&) { m.setText(QStringLiteral("plain words to keep")); }, nullptr},
    {"WinRoi", nullptr,
     "a live view of another window: it writes no data file and has no row to come back from"},
};

const KindFixture* fixtureOf(const QString& kind)
{
    for (const KindFixture& fixture : kKindFixtures) {
        if (kind == QLatin1String(fixture.kind)) {
            return &fixture;
        }
    }
    return nullptr;
}

// Every kind name the kinds' sources register.
QStringList kindNamesInTheSources()
{
    const QRegularExpression name(QStringLiteral("kind\\.name\\s*=\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
    QStringList names;
    QDirIterator it(QStringLiteral(VELMO_SOURCE_DIR "/app/pins"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            for (auto m = name.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();) {
                names << m.next().captured(1);
            }
        }
    }
    names.sort();
    return names;
}

QString metaPath(const QString& dataDir, const QString& basename)
{
    return dataDir + QLatin1Char('/') + basename + QStringLiteral(".meta");
}

// A statement on a database file past the program's connection; `read` sees each row.
void onDatabase(const QString& path, const QString& statement,
                const std::function<void(const QSqlQuery&)>& read = nullptr)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
        while (read && query.next()) {
            read(query);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("earlier"));
}

// The rows of a database file by base name.
QMap<QString, QVariantMap> rowsIn(const QString& path)
{
    QMap<QString, QVariantMap> rows;
    onDatabase(path, QStringLiteral("SELECT * FROM PinItem"), [&](const QSqlQuery& query) {
        QVariantMap row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i) {
            row.insert(record.fieldName(i), record.value(i));
        }
        rows.insert(row.value(QStringLiteral("saveBasename")).toString(), row);
    });
    return rows;
}

int userVersion(const QString& path)
{
    int version = -1;
    onDatabase(path, QStringLiteral("PRAGMA user_version"),
               [&](const QSqlQuery& query) { version = query.value(0).toInt(); });
    return version;
}

PinWindowData dataOf(const QString& path)
{
    PinWindowData data;
    EXPECT_EQ(data.load(path), PinWindowData::LoadResult::Ok) << path.toStdString();
    return data;
}

// A column's value as the table and a data file's record both give it.
QString valueOf(const QVariantMap& row, const char* column)
{
    const QVariant value = row.value(QLatin1String(column));
    if (QLatin1String(column) == QLatin1String("pinOnScreen")) {
        return value.toBool() ? QStringLiteral("open") : QStringLiteral("closed");
    }
    if (QLatin1String(column).endsWith(QLatin1String("Time"))) {
        return value.toDateTime().toString(Qt::ISODateWithMs);
    }
    return value.toString();
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray garbage(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        c = char(random.bounded(256));
    }
    return bytes;
}

class EarlierDataFilesTest : public PinFixture
{
protected:
    void SetUp() override
    {
        PinFixture::SetUp();
        TypesetEngine::setBackendForTest(&mEngine);
    }
    void TearDown() override
    {
        PinFixture::TearDown();
        TypesetEngine::setBackendForTest(nullptr);
    }

    PinWindow* pinOf(const KindFixture& fixture)
    {
        QMimeData mime;
        fixture.fill(mime, mDir.path());
        return route()->LoadPinWindowFromMimeData(&mime, nullptr);
    }

    // One pin of every kind that comes back from its row left open, each placed apart, and
    // `history` text pins closed into the history, each with a title of its own that no other
    // contains; the program then quits.
    void makePins(int history)
    {
        int n = 0;
        for (const PinWindowKind& kind : PinWindowRoute::builtInKinds()) {
            const KindFixture* fixture = fixtureOf(kind.name);
            if (!fixture || !fixture->fill) {
                continue;
            }
            PinWindow* pin = pinOf(*fixture);
            ASSERT_NE(pin, nullptr) << fixture->kind;
            ASSERT_EQ(pin->kindName(), kind.name);
            pin->record().setTitle(QStringLiteral("[kind %1]").arg(kind.name));
            pin->move(100 + 150 * n, 120 + 40 * n);
            ++n;
        }
        for (int i = 0; i < history; ++i) {
            QMimeData mime;
            mime.setText(QStringLiteral("history note %1").arg(i));
            PinWindow* pin = route()->LoadPinWindowFromMimeData(&mime, nullptr);
            ASSERT_NE(pin, nullptr);
            pin->record().setTitle(QStringLiteral("[history %1]").arg(i));
            pin->closePinNoConfirm();
            settle();
        }
        settle();
        route()->shutdown();
        settle();
        PinDatabaseManage::destroyInstance();
    }

    // What an earlier version leaves: data files without their rows and a database never marked.
    void asAnEarlierVersionLeftIt()
    {
        for (const QString& name : QDir(dataDir()).entryList({QStringLiteral("*.meta")}, QDir::Files)) {
            const QString path = dataDir() + QLatin1Char('/') + name;
            PinWindowData data = dataOf(path);
            data.remove(kRecordKey);
            if (data.isDirty()) {
                ASSERT_TRUE(data.save(path));
            }
        }
        onDatabase(dbPath(), QStringLiteral("PRAGMA user_version = 0"));
    }

    QStringList basenamesWithoutRecord() const
    {
        QStringList missing;
        for (const QString& name : QDir(dataDir()).entryList({QStringLiteral("*.meta")}, QDir::Files)) {
            PinWindowData data;
            if (data.load(dataDir() + QLatin1Char('/') + name) != PinWindowData::LoadResult::Ok ||
                !data.contains(kRecordKey)) {
                missing << name;
            }
        }
        return missing;
    }

    QMap<QString, QRect> openPinPlaces()
    {
        QMap<QString, QRect> places;
        for (PinWindow* pin : route()->pins()) {
            places.insert(pin->record().saveBasename(), pin->geometry());
        }
        return places;
    }

    FakeTypesetEngine mEngine;
};

TEST_F(EarlierDataFilesTest, EveryKindThatComesBackOwnsTheDataFileItsPinsWrite)
{
    const QList<PinWindowKind> kinds = PinWindowRoute::builtInKinds();
    QStringList registered;
    for (const PinWindowKind& kind : kinds) {
        registered << kind.name;
    }
    registered.sort();
    ASSERT_EQ(registered, kindNamesInTheSources()) << "every kind of the sources is registered";
    int owned = 0;
    int listed = 0;
    for (const PinWindowKind& kind : kinds) {
        SCOPED_TRACE(kind.name.toStdString());
        const KindFixture* fixture = fixtureOf(kind.name);
        ASSERT_NE(fixture, nullptr) << "a kind neither made here nor listed with its reason";
        if (fixture->notBroughtBack) {
            EXPECT_FALSE(kind.fromDataItem) << "listed as never coming back, yet it does";
            ++listed;
            continue;
        }
        ASSERT_TRUE(kind.fromDataItem);
        EXPECT_TRUE(kind.ownsDataFile) << "comes back from its row but cannot tell its data files";
        PinWindow* pin = pinOf(*fixture);
        ASSERT_NE(pin, nullptr);
        ASSERT_EQ(pin->kindName(), kind.name);
        const QString basename = pin->record().saveBasename();
        pin->closePinNoConfirm();
        settle();
        const QString path = metaPath(dataDir(), basename);
        PinWindowData data = dataOf(path);
        data.remove(kRecordKey);
        QString why;
        const QVariantMap row = PinRecordInference::rowOf(data, basename, path, kinds, &why);
        EXPECT_EQ(row.value(QStringLiteral("type")).toString(), kind.name) << why.toStdString();
        EXPECT_EQ(row.value(QStringLiteral("saveBasename")).toString(), basename);
        EXPECT_FALSE(row.value(QStringLiteral("pinOnScreen")).toBool()) << "its state is not told: history";
        ++owned;
    }
    std::printf("[kinds] %d kinds: %d own their data files, %d listed as never coming back\n",
                int(kinds.size()), owned, listed);
}

// Once, for a database that reads: every row written into its pin's data file, off the GUI
// thread; the database remembers it is done. A damage afterwards gives back every pin from the
// files, each in its state, group, title and place, the open ones shown.
TEST_F(EarlierDataFilesTest, EachRowIsWrittenIntoItsDataFileOnceSoALaterDamageGivesEveryPinBack)
{
    makePins(3);
    const QMap<QString, QVariantMap> made = rowsIn(dbPath());
    ASSERT_EQ(made.size(), 9);
    asAnEarlierVersionLeftIt();
    ASSERT_EQ(basenamesWithoutRecord().size(), made.size());

    restart();
    EXPECT_TRUE(waitFor([&] { return basenamesWithoutRecord().isEmpty(); }))
        << basenamesWithoutRecord().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(waitFor([&] { return userVersion(dbPath()) == PinDatabaseManage::kRecordsInDataFiles; }));
    const QMap<QString, QRect> shown = openPinPlaces();
    ASSERT_EQ(shown.size(), 6);
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        const QVariantMap record = dataOf(metaPath(dataDir(), it.key())).value(kRecordKey).toMap();
        for (const char* column : {"type", "group", "title", "pinOnScreen", "posX", "posY", "createTime"}) {
            EXPECT_EQ(valueOf(record, column), valueOf(it.value(), column))
                << it.key().toStdString() << " " << column;
        }
    }

    // Done once: a data file that lost its record afterwards is not read again at the next start.
    route()->shutdown();
    settle();
    PinDatabaseManage::destroyInstance();
    const QString some = metaPath(dataDir(), made.firstKey());
    const QByteArray whole = bytesOf(some);
    {
        PinWindowData data = dataOf(some);
        data.remove(kRecordKey);
        ASSERT_TRUE(data.save(some));
    }
    PinDatabaseManage::openAt(dbPath());
    settle();
    EXPECT_FALSE(dataOf(some).contains(kRecordKey));
    PinDatabaseManage::destroyInstance();
    writeBytes(some, whole);

    writeBytes(dbPath(), QByteArray(4096, 'z'));
    mToasts.notices.clear();
    restart();
    const QMap<QString, QVariantMap> back = rowsIn(dbPath());
    ASSERT_EQ(back.keys(), made.keys());
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        for (const char* column : {"type", "group", "title", "pinOnScreen", "posX", "posY", "createTime"}) {
            EXPECT_EQ(valueOf(back.value(it.key()), column), valueOf(it.value(), column))
                << it.key().toStdString() << " " << column;
        }
    }
    EXPECT_EQ(openPinPlaces(), shown) << "the open pins stand where they stood";
    ASSERT_EQ(mToasts.notices.size(), 1);
    EXPECT_TRUE(mToasts.notices.first().text.contains(QStringLiteral(": 9.")));
    EXPECT_FALSE(mToasts.notices.first().text.contains(QStringLiteral("earlier version")));
}

// A database found damaged before its rows reached the data files: what still reads in it comes
// back as it was, past the damage too; every other pin's row is inferred from its data file (its
// kind, place and text), closed, without group or title; no pin is lost, each opens again, and
// the notice says how many came back and how many only as history.
TEST_F(EarlierDataFilesTest, ADamagedDatabaseGivesBackTheRowsThatReadAndTheRestFromTheFiles)
{
    makePins(60);
    asAnEarlierVersionLeftIt();
    const QMap<QString, QVariantMap> made = rowsIn(dbPath());
    ASSERT_EQ(made.size(), 66);
    const QByteArray whole = bytesOf(dbPath());
    const int pageSize = 4096;
    ASSERT_GE(whole.size(), 6 * pageSize);
    // The snapshot every case starts from.
    const QString snapshot = mDir.filePath(QStringLiteral("snapshot"));
    ASSERT_TRUE(QDir().mkpath(snapshot));
    for (const QString& name : QDir(dataDir()).entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(dataDir() + QLatin1Char('/') + name, snapshot + QLatin1Char('/') + name));
    }
    // Where each row lies, as SQLite tells of its pages: a row reads where its leaf, the pages
    // above it and the schema's page (past the header, which is written anew) are whole.
    QMap<QString, QList<int>> pagesOfRow;
    QList<int> leaves;
    QList<QVariantMap> byNumber = made.values();
    std::sort(byNumber.begin(), byNumber.end(), [](const QVariantMap& a, const QVariantMap& b) {
        return a.value(QStringLiteral("id")).toLongLong() < b.value(QStringLiteral("id")).toLongLong();
    });
    QMap<QString, int> interior;
    int next = 0;
    onDatabase(dbPath(),
               QStringLiteral(
                   "SELECT pageno, pagetype, ncell, path FROM dbstat WHERE name = 'PinItem' ORDER BY path"),
               [&](const QSqlQuery& query) {
                   const int page = query.value(0).toInt() - 1;
                   const QString path = query.value(3).toString();
                   if (query.value(1).toString() != QLatin1String("leaf")) {
                       interior.insert(path, page);
                       return;
                   }
                   QList<int> pages{page};
                   for (auto it = interior.cbegin(); it != interior.cend(); ++it) {
                       if (path.startsWith(it.key())) {
                           pages << it.value();
                       }
                   }
                   leaves << page;
                   for (int i = 0; i < query.value(2).toInt() && next < byNumber.size(); ++i, ++next) {
                       pagesOfRow.insert(byNumber.at(next).value(QStringLiteral("saveBasename")).toString(),
                                         pages);
                   }
               });
    ASSERT_EQ(pagesOfRow.size(), made.size());
    ASSERT_GE(leaves.size(), 3) << "rows lie before and past the page the garbage takes";
    const auto pageWhole = [&](const QByteArray& damaged, int page) {
        const int from = page == 0 ? 100 : page * pageSize;
        return damaged.mid(from, (page + 1) * pageSize - from) ==
               whole.mid(from, (page + 1) * pageSize - from);
    };
    const auto rowReads = [&](const QByteArray& damaged, const QString& basename) {
        const QList<int> pages = pagesOfRow.value(basename);
        return pageWhole(damaged, 0) &&
               std::all_of(pages.cbegin(), pages.cend(), [&](int page) { return pageWhole(damaged, page); });
    };

    const struct
    {
        const char* what;
        std::function<QByteArray(const QByteArray&)> damage;
    } cases[] = {
        {"cut to half its size", [](const QByteArray& b) { return b.left(b.size() / 2); }},
        {"cut after the first page of rows",
         [&](const QByteArray& b) { return b.left((leaves.first() + 1) * pageSize); }},
        {"its header zeroed",
         [](const QByteArray& b) {
             QByteArray d = b;
             d.replace(0, 100, QByteArray(100, '\0'));
             return d;
         }},
        {"a page of rows in the middle overwritten with garbage",
         [&](const QByteArray& b) {
             QByteArray d = b;
             d.replace(leaves.at(leaves.size() / 2) * pageSize, pageSize, garbage(pageSize, 7));
             return d;
         }},
        {"its first page zeroed",
         [&](const QByteArray& b) {
             QByteArray d = b;
             d.replace(0, pageSize, QByteArray(pageSize, '\0'));
             return d;
         }},
        {"nothing but garbage", [](const QByteArray& b) { return garbage(b.size(), 11); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (PinWindowRoute::exists()) {
            route()->shutdown();
        }
        settle();
        PinDatabaseManage::destroyInstance();
        for (const QString& name :
             QDir(mDir.path()).entryList({QStringLiteral("PinWindowd*")}, QDir::Files)) {
            ASSERT_TRUE(QFile::remove(mDir.filePath(name)));
        }
        for (const QString& name : QDir(dataDir()).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::remove(dataDir() + QLatin1Char('/') + name));
        }
        for (const QString& name : QDir(snapshot).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(snapshot + QLatin1Char('/') + name, dataDir() + QLatin1Char('/') + name));
        }
        const QByteArray damaged = c.damage(whole);
        writeBytes(dbPath(), damaged);
        mToasts.notices.clear();

        PinDatabaseManage::openAt(dbPath());
        ASSERT_TRUE(PinDatabaseManage::instance()->isOpen());
        EXPECT_FALSE(PinDatabaseManage::instance()->keptAs().isEmpty());
        const QMap<QString, QVariantMap> back = rowsIn(dbPath());
        ASSERT_EQ(back.keys(), made.keys()) << "every pin has its row";
        QList<qint64> readIds;
        QList<qint64> lostIds;
        QSet<QString> inferredKinds;
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QVariantMap& was = it.value();
            const QVariantMap& now = back.value(it.key());
            if (rowReads(damaged, it.key())) {
                EXPECT_EQ(now, was) << "a row that reads comes back as it was";
                readIds << was.value(QStringLiteral("id")).toLongLong();
                continue;
            }
            lostIds << was.value(QStringLiteral("id")).toLongLong();
            inferredKinds << was.value(QStringLiteral("type")).toString();
            for (const char* column : {"type", "posX", "posY", "mimeText"}) {
                EXPECT_EQ(valueOf(now, column), valueOf(was, column)) << column;
            }
            EXPECT_EQ(valueOf(now, "pinOnScreen"), QStringLiteral("closed")) << "history";
            EXPECT_TRUE(now.value(QStringLiteral("group")).isNull());
            EXPECT_TRUE(now.value(QStringLiteral("title")).isNull());
        }
        settle();
        ASSERT_EQ(mToasts.notices.size(), 1);
        const QString told = mToasts.notices.first().text;
        EXPECT_TRUE(told.contains(QStringLiteral(": %1.").arg(made.size()))) << told.toStdString();
        EXPECT_EQ(
            told.contains(QStringLiteral("Of these, %1 were made by an earlier version").arg(lostIds.size())),
            !lostIds.isEmpty())
            << told.toStdString();

        // The open pins that read show where they stood; each inferred kind opens from the history.
        restart();
        QSet<QString> openRead;
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            if (it.value().value(QStringLiteral("pinOnScreen")).toBool() &&
                readIds.contains(it.value().value(QStringLiteral("id")).toLongLong())) {
                openRead << it.key();
            }
        }
        const QList<QString> shownNow = openPinPlaces().keys();
        EXPECT_EQ(QSet<QString>(shownNow.cbegin(), shownNow.cend()), openRead);
        QSet<QString> opened;
        for (PinDataItem item : PinDatabaseManage::instance()->queryClosedPins(0, QString())) {
            if (item.value(QStringLiteral("device")).toString().isEmpty() && !opened.contains(item.type())) {
                route()->openPinFromDataItem(item, false);
                settle();
                opened << item.type();
                bool shownKind = false;
                for (PinWindow* pin : route()->pins()) {
                    shownKind = shownKind || pin->record().saveBasename() == item.saveBasename();
                }
                EXPECT_TRUE(shownKind) << "an inferred " << item.type().toStdString() << " pin opens";
            }
        }
        EXPECT_EQ(opened, inferredKinds);
        for (auto it = made.cbegin(); it != made.cend(); ++it) {
            EXPECT_TRUE(QFile::exists(metaPath(dataDir(), it.key()))) << "no pin's files went";
        }
    }
}

} // namespace earlier_data_files_test
