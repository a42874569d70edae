#include "pins/PinWindowData.h"
#include "PinTestSupport.h"
#include "pins/BoundedStreamReader.h"
#include "pins/PinWriteFailures.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include <cmath>

namespace {

QByteArray writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return bytes;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PinWindowDataTest, OnlyChangesMarkTheMapDirty)
{
    struct Case
    {
        const char* name;
        std::function<void(PinWindowData&)> change;
        bool dirty;
    };
    const Case cases[] = {
        {"same value", [](PinWindowData& d) { d.setValue(QStringLiteral("k"), 1); }, false},
        {"new value", [](PinWindowData& d) { d.setValue(QStringLiteral("k"), 2); }, true},
        {"new key", [](PinWindowData& d) { d.setBool(QStringLiteral("b"), false); }, true},
        {"same double", [](PinWindowData& d) { d.setDouble(QStringLiteral("d"), 0.5); }, false},
        {"NaN double", [](PinWindowData& d) { d.setDouble(QStringLiteral("d"), std::nan("")); }, true},
        {"remove present key", [](PinWindowData& d) { d.remove(QStringLiteral("k")); }, true},
        {"remove absent key", [](PinWindowData& d) { d.remove(QStringLiteral("absent")); }, false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.meta"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinWindowData data;
        data.setValue(QStringLiteral("k"), 1);
        data.setDouble(QStringLiteral("d"), 0.5);
        ASSERT_TRUE(data.save(path));
        c.change(data);
        EXPECT_EQ(data.isDirty(), c.dirty);
    }
}

// A removed key must stay removed after the next start.
TEST(PinWindowDataTest, RemovedKeyIsGoneAfterReload)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.meta"));
    PinWindowData data;
    data.setValue(QStringLiteral("ColorMatrix"), QByteArray("m"));
    data.setValue(QStringLiteral("SrcGeometry"), QRect(1, 2, 3, 4));
    ASSERT_TRUE(data.save(path));
    data.remove(QStringLiteral("ColorMatrix"));
    data.save(path);
    PinWindowData reread;
    ASSERT_EQ(reread.load(path), PinWindowData::LoadResult::Ok);
    EXPECT_FALSE(reread.contains(QStringLiteral("ColorMatrix")));
    EXPECT_EQ(reread.value(QStringLiteral("SrcGeometry")).toRect(), QRect(1, 2, 3, 4));
}

// A write that runs out of room keeps the previous file whole, the data dirty and says what
// failed and where; a small change is refused only when it is flushed.
TEST(PinWindowDataTest, OnAFullDiskThePreviousFileStaysAndTheDataStaysDirty)
{
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const QString path = disk.filePath(QStringLiteral("p.meta"));
    PinWindowData data;
    data.setValue(QStringLiteral("SrcGeometry"), QRect(0, 0, 10, 10));
    ASSERT_TRUE(data.save(path));
    const QByteArray before = readFile(path);
    data.setValue(QStringLiteral("SrcGeometry"), QRect(5, 5, 10, 10));

    ASSERT_TRUE(disk.fill());
    const bool saved = data.save(path);
    disk.release();

    EXPECT_FALSE(saved);
    EXPECT_TRUE(data.isDirty());
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(data.lastFailure().contains(path)) << data.lastFailure().toStdString();
    EXPECT_TRUE(data.save(path));
    EXPECT_FALSE(data.isDirty());
    EXPECT_TRUE(data.lastFailure().isEmpty());
}

// On a full disk every move of a pin fails to write: the user is told once, and again only after a
// write has worked in between.
TEST(PinWriteFailures, AFailureIsToldOnceUntilAWriteWorks)
{
    PinToastRecorder toasts;
    PinWriteFailures::note(true, QString());
    const struct
    {
        bool written;
        const char* failure;
        int told;
    } steps[] = {{false, "disk full: a.meta", 1},
                 {false, "disk full: b.meta", 1},
                 {true, "", 1},
                 {false, "disk full: c.meta", 2}};
    for (const auto& step : steps) {
        PinWriteFailures::note(step.written, QString::fromLatin1(step.failure));
        EXPECT_EQ(toasts.toasts.size(), step.told) << step.failure;
    }
    EXPECT_TRUE(toasts.toasts.last().endsWith(QStringLiteral("disk full: c.meta")));
    PinWriteFailures::note(true, QString());
}

TEST(PinWindowDataTest, MissingAndDamagedFilesAreTold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.meta"));
    PinWindowData data;
    EXPECT_EQ(data.load(path), PinWindowData::LoadResult::Missing);
    writeFile(path, QByteArray("\x00\x00\x00\x05garbage", 11));
    EXPECT_EQ(data.load(path), PinWindowData::LoadResult::Unreadable);
    EXPECT_TRUE(data.map().isEmpty());
}

namespace {

QByteArray mapWithDamagedCount(quint32 typeId, quint32 count)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << quint32(1) << QStringLiteral("k") << typeId << qint8(0) << count;
    return bytes;
}

} // namespace

// Counts larger than the bytes left are refused before anything is reserved.
TEST(BoundedStreamReaderTest, DamagedCountsAreRefused)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    QByteArray hugeMap;
    {
        QDataStream out(&hugeMap, QIODevice::WriteOnly);
        out << quint32(0x7fffffff);
    }
    const Case cases[] = {
        {"map count", hugeMap},
        {"variant list", mapWithDamagedCount(QMetaType::QVariantList, 0x40000000)},
        {"string list", mapWithDamagedCount(QMetaType::QStringList, 0x40000000)},
        {"nested map", mapWithDamagedCount(QMetaType::QVariantMap, 0x40000000)},
        {"polygon", mapWithDamagedCount(QMetaType::QPolygon, 0x40000000)},
        {"bit array", mapWithDamagedCount(QMetaType::QBitArray, 0xfffffff0)},
        // All ones is no null marker for a polygon: Qt's reader loops four billion times.
        {"polygon count of all ones", mapWithDamagedCount(QMetaType::QPolygonF, 0xffffffff)},
        {"truncated", QByteArray("\x00\x00\x00\x01", 4)},
        // A pen's dash list has a count of its own that Qt reserves unchecked.
        {"pen", mapWithDamagedCount(QMetaType::QPen, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVariantMap out;
        EXPECT_FALSE(BoundedStreamReader::readVariantMap(c.bytes, &out));
    }
    QVector<QByteArray> records;
    EXPECT_FALSE(BoundedStreamReader::readByteArrayVector(hugeMap, &records));
}

TEST(BoundedStreamReaderTest, ReadsWhatQtWrites)
{
    QVariantMap map{{QStringLiteral("rect"), QRect(1, 2, 3, 4)},
                    {QStringLiteral("list"), QVariantList{1, QStringLiteral("two"), QVariantMap{{"x", 3}}}},
                    {QStringLiteral("strings"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
                    {QStringLiteral("null"), QVariant()}};
    QVariantMap out;
    ASSERT_TRUE(BoundedStreamReader::readVariantMap(PinWindowData::encode(map), &out));
    EXPECT_EQ(out, map);
    QByteArray vec;
    {
        QDataStream stream(&vec, QIODevice::WriteOnly);
        stream << QVector<QByteArray>{"a", "bc"};
    }
    QVector<QByteArray> records;
    ASSERT_TRUE(BoundedStreamReader::readByteArrayVector(vec, &records));
    EXPECT_EQ(records, (QVector<QByteArray>{"a", "bc"}));
}
