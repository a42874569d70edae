// A pins database cut short while the pins' data files stay whole, met by the real program at its
// start: the damaged file is kept aside byte for byte under a dated name, a new database holds a
// row for every pin (read with sqlite3), the open pins show where they stood and the closed ones
// are in the history, and the user is told once where the old file is. So for pins made by this
// version, and for pins whose data files an earlier version wrote (no row in them): started once
// since, which writes each row into its data file, or met damaged at the first start.
#include "VelmoCopy.h"
#include "support/ChildProcess.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using appx11::VelmoCopy;

namespace damaged_pins_program_test {

const QString kTold = QStringLiteral("The damaged database was kept as:");

QString sqlite(const QString& database, const QString& statement)
{
    return velmo::test::runChild(QStringLiteral("sqlite3"), {database, statement},
                                 QProcessEnvironment::systemEnvironment(), 15000)
        .out.trimmed();
}

bool isPin(const velmo::test::ShownWindow& window)
{
    return window.className.startsWith(QLatin1String("PinWindow")) && window.exposed;
}

// The places of the pins shown, in order, once `count` show.
QList<QRect> pinPlaces(VelmoCopy& velmo, int count)
{
    QList<QRect> places;
    // The caller compares what shows with what it wants.
    (void)QTest::qWaitFor(
        [&] {
            places.clear();
            if (!velmo.widgets().read()) {
                return false;
            }
            for (const velmo::test::ShownWindow& window : velmo.widgets().windows()) {
                if (isPin(window)) {
                    places << window.rect;
                }
            }
            return places.size() == count;
        },
        velmo::test::ProgramWidgets::kDeadlineMs);
    std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) {
        return qMakePair(a.x(), a.y()) < qMakePair(b.x(), b.y());
    });
    return places;
}

const QString kRecordKey = QStringLiteral("PinRecord");

// A pin's data file: one map in a data stream.
bool readData(const QString& path, QVariantMap* map)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QDataStream in(&file);
    in >> *map;
    return in.status() == QDataStream::Ok;
}

QStringList dataFiles(const QString& data)
{
    return QDir(data).entryList({QStringLiteral("*.meta")}, QDir::Files);
}

// The data files that carry no row of their pin.
QStringList withoutRecord(const QString& data)
{
    QStringList without;
    for (const QString& name : dataFiles(data)) {
        QVariantMap map;
        if (!readData(data + QLatin1Char('/') + name, &map) || !map.contains(kRecordKey)) {
            without << name;
        }
    }
    return without;
}

// What an earlier version leaves: data files without their rows, a database never marked.
void asAnEarlierVersionLeftIt(const QString& data, const QString& database)
{
    for (const QString& name : dataFiles(data)) {
        const QString path = data + QLatin1Char('/') + name;
        QVariantMap map;
        ASSERT_TRUE(readData(path, &map)) << name.toStdString();
        map.remove(kRecordKey);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QDataStream out(&file);
        out << map;
    }
    sqlite(database, QStringLiteral("PRAGMA user_version = 0"));
    ASSERT_EQ(withoutRecord(data).size(), dataFiles(data).size());
}

enum class Made
{
    ByThisVersion,
    ByAnEarlierVersionStartedOnceSince,
    ByAnEarlierVersionDamagedBeforeAnyStart,
};

TEST(DamagedPins, ADatabaseCutShortIsKeptAsideAndEveryPinComesBack)
{
    const struct
    {
        const char* what;
        Made made;
    } cases[] = {
        {"pins made by this version", Made::ByThisVersion},
        {"pins of an earlier version, started once since", Made::ByAnEarlierVersionStartedOnceSince},
        {"pins of an earlier version, damaged before any start",
         Made::ByAnEarlierVersionDamagedBeforeAnyStart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VelmoCopy velmo;
        ASSERT_TRUE(velmo.ok());
        {
            // Closing all pins asks nothing: the user once ticked "don't ask again".
            QFile local(velmo.programDir() + QStringLiteral("/LocalStorage.data"));
            ASSERT_TRUE(local.open(QIODevice::WriteOnly));
            local.write("[General]\nCloseAllPinConfirm=true\n");
        }
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
        const QString data = velmo.programDir() + QStringLiteral("/Data");
        const QString database = data + QStringLiteral("/PinWindowd.sqlite");

        // Two pins closed into the history, then three left open.
        const auto pinPicture = [&](int n) {
            QImage image(160 + 20 * n, 100 + 10 * n, QImage::Format_RGB32);
            image.fill(qRgb(40 * n, 200 - 30 * n, 90));
            const QString path = velmo.tempPath(QStringLiteral("pin%1.png").arg(n));
            ASSERT_TRUE(image.save(path));
            velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.pinFromFiles(['%1'])").arg(path)});
            ASSERT_EQ(pinPlaces(velmo, n <= 2 ? n : n - 2).size(), n <= 2 ? n : n - 2)
                << velmo.log().toStdString();
        };
        pinPicture(1);
        pinPicture(2);
        velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.closeAllPin()")});
        ASSERT_TRUE(pinPlaces(velmo, 0).isEmpty());
        for (int n = 3; n <= 5; ++n) {
            pinPicture(n);
        }
        const QList<QRect> shown = pinPlaces(velmo, 3);
        ASSERT_EQ(shown.size(), 3);
        velmo.quitAndReadLog();
        ASSERT_EQ(sqlite(database, QStringLiteral("SELECT count(*) FROM PinItem WHERE pinOnScreen = 1")),
                  QStringLiteral("3"));
        ASSERT_EQ(sqlite(database, QStringLiteral("SELECT count(*) FROM PinItem WHERE pinOnScreen = 0")),
                  QStringLiteral("2"));
        if (c.made != Made::ByThisVersion) {
            asAnEarlierVersionLeftIt(data, database);
        }
        if (c.made == Made::ByAnEarlierVersionStartedOnceSince) {
            // The start writes each row into its data file.
            ASSERT_TRUE(velmo.start());
            ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
            EXPECT_EQ(pinPlaces(velmo, 3), shown);
            EXPECT_TRUE(QTest::qWaitFor([&] { return withoutRecord(data).isEmpty(); },
                                        velmo::test::ProgramWidgets::kDeadlineMs))
                << withoutRecord(data).join(QLatin1Char(' ')).toStdString();
            velmo.quitAndReadLog();
            EXPECT_EQ(sqlite(database, QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
        }

        // Cut to half its size, as a full disk or a crash of the system can leave it.
        QFile file(database);
        ASSERT_GT(file.size(), 8192);
        ASSERT_TRUE(file.resize(8192));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray damaged = file.readAll();
        file.close();
        ASSERT_NE(sqlite(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
        EXPECT_EQ(pinPlaces(velmo, 3), shown) << "the open pins stand where they stood";
        const QStringList kept =
            QDir(data).entryList({QStringLiteral("PinWindowd.corrupt-*.sqlite")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1) << QDir(data).entryList().join(QLatin1Char(' ')).toStdString();
        const QString keptPath = data + QLatin1Char('/') + kept.first();
        // With its journals, if the damaged one left any.
        const QStringList keptAll =
            QDir(data).entryList({QStringLiteral("PinWindowd.corrupt-*")}, QDir::Files);
        QFile keptFile(keptPath);
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), damaged) << "kept byte for byte";
        EXPECT_TRUE(velmo.widgets().waitText(kTold)) << velmo.widgets().lastText().toStdString();
        EXPECT_TRUE(velmo.widgets().waitText(QDir::toNativeSeparators(keptPath)))
            << velmo.widgets().lastText().toStdString();
        velmo.quitAndReadLog();

        EXPECT_EQ(sqlite(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(sqlite(database, QStringLiteral("SELECT count(*) FROM PinItem WHERE pinOnScreen = 1")),
                  QStringLiteral("3"));
        EXPECT_EQ(sqlite(database, QStringLiteral("SELECT count(*) FROM PinItem WHERE pinOnScreen = 0")),
                  QStringLiteral("2"))
            << "the closed pins are history again";
        // Every row names a pin whose files are there.
        for (const QString& base :
             sqlite(database, QStringLiteral("SELECT saveBasename FROM PinItem")).split(QLatin1Char('\n'))) {
            EXPECT_TRUE(QFile::exists(data + QLatin1Char('/') + base + QStringLiteral(".meta")))
                << base.toStdString();
        }

        // Nothing more to say: the new database reads.
        ASSERT_TRUE(velmo.start());
        ASSERT_TRUE(velmo.waitRunning()) << velmo.log().toStdString();
        EXPECT_EQ(pinPlaces(velmo, 3), shown);
        velmo.second({QStringLiteral("-r"), QStringLiteral("velmo.restoreLastClosedPin()")});
        EXPECT_EQ(pinPlaces(velmo, 4).size(), 4) << "a pin of the history comes back";
        EXPECT_TRUE(velmo.widgets().waitGone(kTold)) << velmo.widgets().lastText().toStdString();
        EXPECT_FALSE(velmo.widgets().lastTextContains(kTold));
        EXPECT_EQ(QDir(data).entryList({QStringLiteral("PinWindowd.corrupt-*")}, QDir::Files), keptAll);
        velmo.quitAndReadLog();
        EXPECT_TRUE(withoutRecord(data).isEmpty()) << "every data file carries its row now";
    }
}

} // namespace damaged_pins_program_test
