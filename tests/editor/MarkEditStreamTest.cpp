#include "EditorTestKinds.h"

#include "editor/InitMarkEdit.h"
#include "editor/MarkEditStream.h"
#include "editor/TrigerEditItemUnredo.h"
#include "support/FullDisk.h"
#include "support/LogCapture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velmo::test::LogCapture;
using velmo::test::TestBoxItem;
using velmo::test::TestCanvas;

namespace {

using Map = QMap<QString, QVariant>;

class MarkEditStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        initMarkEdit();
        TestBoxItem::ensureRegistered();
        TestBoxItem::failCreation() = false;
        canvas.manage->unredo()->setClock([this]() { return now; });
    }

    EditItem* addBox(QPointF pos, double side)
    {
        EditItem* item = TestBoxItem::create(pos, canvas.manage);
        canvas.manage->setupNewItem(item);
        item->setParam(QStringLiteral("Size"), QSizeF(side, side));
        canvas.manage->unredo()->commitAdd(item);
        now += 5000;
        return item;
    }
    // Three boxes, a change and an undone change: a canvas with history on both sides.
    QByteArray sampleStream()
    {
        EditItem* a = addBox(QPointF(1, 2), 10);
        addBox(QPointF(30, 40), 20);
        addBox(QPointF(60, 70), 30);
        a->setParam(QStringLiteral("Size"), QSizeF(15, 15));
        canvas.manage->unredo()->commitEditChange(a);
        now += 5000;
        a->setParam(QStringLiteral("Size"), QSizeF(16, 16));
        canvas.manage->unredo()->commitEditChange(a);
        canvas.manage->unredo()->undo();
        return canvas.manage->saveToBytes();
    }

    TestCanvas canvas;
    qint64 now = 1700000000000;
};

// By the registered name, as the program stores paths.
QVariant painterPathValue(const QPainterPath& path)
{
    return QVariant(QMetaType::type("QPainterPath"), &path);
}

QByteArray qtBytes(const QVariant& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

} // namespace

TEST(MarkEditStreamScan, AgreesWithQtsWriterForEveryStoredType)
{
    initMarkEdit();
    QPainterPath path;
    path.moveTo(1, 2);
    path.cubicTo(3, 4, 5, 6, 7, 8);
    QLinearGradient linear(0, 0, 10, 10);
    linear.setColorAt(0, Qt::red);
    linear.setColorAt(1, Qt::blue);
    QRadialGradient radial(5, 5, 3, 4, 4);
    radial.setColorAt(0.5, Qt::green);
    QConicalGradient conical(5, 5, 30);
    QPen dashed(QColor(1, 2, 3, 4), 2.5, Qt::DashLine);
    dashed.setDashPattern({1, 2, 3, 4});
    QFont font(QStringLiteral("Sans"), 13);
    font.setFamilies({QStringLiteral("Sans"), QStringLiteral("Serif")});
    const QList<QPair<const char*, QVariant>> cases = {
        {"invalid", QVariant()},
        {"bool", true},
        {"int", 7},
        {"qint64", qint64(-5)},
        {"double", 2.5},
        {"float", 1.5f},
        {"string", QStringLiteral("Geometry.abc")},
        {"null string", QString()},
        {"bytes", QByteArray("\x01\x02", 2)},
        {"string list", QStringList{"a", "bc"}},
        {"rect", QRect(1, 2, 3, 4)},
        {"rectf", QRectF(1.5, 2, 3, 4)},
        {"pointf", QPointF(1, 2)},
        {"sizef", QSizeF(3, 4)},
        {"linef", QLineF(1, 2, 3, 4)},
        {"color", QColor(216, 74, 47)},
        {"transform", QTransform().rotate(30)},
        {"pen", QPen(QColor(255, 15, 0), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)},
        {"dashed pen", dashed},
        {"pen with linear gradient", QPen(QBrush(linear), 3)},
        {"pen with radial gradient", QPen(QBrush(radial), 3)},
        {"pen with conical gradient", QPen(QBrush(conical), 3)},
        {"brush", QBrush(Qt::red)},
        {"font", font},
        {"polygonf", QVariant::fromValue(QPolygonF(QVector<QPointF>{{1, 2}, {3, 4}}))},
        {"point vector", QVariant::fromValue(QVector<QPointF>{{1, 2}, {3, 4}})},
        {"painter path", painterPathValue(path)},
        {"empty painter path", painterPathValue(QPainterPath())},
        {"map", QVariantMap{{"x", 1}, {"y", QVariantList{1, QStringLiteral("z")}}}},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = qtBytes(c.second);
        EXPECT_EQ(MarkEditStream::scanVariant(bytes, 0), bytes.size()) << c.first;
        // One byte short is never whole.
        EXPECT_EQ(MarkEditStream::scanVariant(bytes.left(bytes.size() - 1), 0), -1) << c.first;
    }
}

TEST(MarkEditStreamScan, RefusesWhatTheEditorNeverStores)
{
    initMarkEdit();
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QList<QPair<const char*, QVariant>> cases = {
        {"image", image},
        {"textured pen", QPen(QBrush(image), 2)},
        {"date time", QDateTime::currentDateTime()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkEditStream::scanVariant(qtBytes(c.second), 0), -1) << c.first;
    }
}

TEST_F(MarkEditStreamTest, ByteLayout)
{
    EditItem* item = addBox(QPointF(3, 4), 12);
    bool created = false;
    canvas.manage->getEditTypeParams(QString::fromLatin1(TestBoxItem::kindName()), true, &created)
        ->setParam(QStringLiteral("Opacity"), 0.5);
    ASSERT_TRUE(created);
    canvas.manage->unredo()->commitCustom(QStringLiteral("owner"), [] {}, [] {});
    const QByteArray bytes = canvas.manage->saveToBytes();

    // Written by hand: counts as int32, map entries from the greatest key down, records as
    // id, params, time, type, then the position among the written records.
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    auto writeMap = [&out](const Map& map) {
        out << qint32(map.size());
        for (auto it = map.end(); it != map.begin();) {
            --it;
            out << it.key() << it.value();
        }
    };
    out << qint32(2);
    writeMap(canvas.manage->typeParams().first()->params());
    writeMap(item->dumpSaveParams());
    out << qint32(1);
    out << item->itemId();
    writeMap(Map());
    out << qint64(1700000000000) << qint32(0);
    out << qint32(0);
    EXPECT_EQ(bytes.toHex(), expected.toHex());
}

TEST_F(MarkEditStreamTest, RoundTripKeepsItemsOrderAndHistory)
{
    const QByteArray bytes = sampleStream();
    TestCanvas other;
    ASSERT_TRUE(other.manage->loadFromBytes(bytes));
    const QList<EditItem*> before = canvas.manage->editItems();
    const QList<EditItem*> after = other.manage->editItems();
    ASSERT_EQ(after.size(), 3);
    for (EditItem* original : before) {
        EditItem* copy = other.manage->findItemById(original->itemId());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->asGraphicsItem()->zValue(), original->asGraphicsItem()->zValue());
        EXPECT_EQ(copy->dumpSaveParams(), original->dumpSaveParams());
    }
    TrigerEditItemUnredo* unredo = other.manage->unredo();
    EXPECT_EQ(unredo->records().size(), 5);
    EXPECT_EQ(unredo->index(), 3);
    EXPECT_TRUE(unredo->canRedo());
    unredo->redo();
    EXPECT_EQ(other.manage->findItemById(before.first()->itemId())->getParam("Size").toSizeF(), QSizeF(16, 16));
}

TEST_F(MarkEditStreamTest, CutAtAnyByte)
{
    const QByteArray bytes = sampleStream();
    const MarkEditStream::Content whole = MarkEditStream::read(bytes);
    ASSERT_TRUE(whole.recordsRead);
    // Where the records begin: the same stream without history.
    QByteArray mapsOnly;
    {
        QDataStream out(&mapsOnly, QIODevice::WriteOnly);
        MarkEditStream::writeMaps(out, whole.maps);
    }
    for (int cut = 1; cut < bytes.size(); ++cut) {
        const MarkEditStream::Content content = MarkEditStream::read(bytes.left(cut));
        EXPECT_FALSE(content.recordsRead) << cut;
        EXPECT_EQ(content.mapsRead, cut >= mapsOnly.size()) << cut;
        if (content.mapsRead) {
            EXPECT_EQ(content.maps, whole.maps) << cut;
        } else {
            EXPECT_TRUE(content.maps.isEmpty()) << cut;
        }
    }
}

TEST_F(MarkEditStreamTest, DamagedStreamKeepsTheCanvas)
{
    const QByteArray bytes = sampleStream();
    TestCanvas other;
    other.manage->unredo()->setClock([this]() { return now; });
    EditItem* mine = TestBoxItem::create(QPointF(5, 5), other.manage);
    other.manage->unredo()->commitAdd(mine);
    const QString myId = mine->itemId();

    LogCapture log;
    EXPECT_FALSE(other.manage->loadFromBytes(bytes.left(bytes.size() / 3)));
    EXPECT_NE(other.manage->findItemById(myId), nullptr);
    EXPECT_TRUE(other.manage->unredo()->canUndo());

    QBuffer buffer;
    buffer.setData(bytes.left(bytes.size() - 2)); // the position is cut
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(other.manage->loadFromDevice(&buffer));
    EXPECT_EQ(other.manage->findItemById(myId), nullptr);
    EXPECT_EQ(other.manage->editItems().size(), 3) << "whole item maps still come back";
    EXPECT_FALSE(other.manage->unredo()->canUndo()) << "but without their history";
    EXPECT_FALSE(other.manage->unredo()->canRedo());
}

TEST_F(MarkEditStreamTest, StoredPositionMustLieAmongTheRecords)
{
    const QByteArray bytes = sampleStream();
    const int records = MarkEditStream::read(bytes).records.size();
    struct Case
    {
        qint32 position;
        bool valid;
    };
    const Case cases[] = {{-1, true}, {0, true}, {qint32(records - 1), true}, {-2, false},
                          {qint32(records), false}, {0x7FFFFFFF, false}};
    for (const Case& c : cases) {
        QByteArray patched = bytes;
        QDataStream out(&patched, QIODevice::WriteOnly);
        out.device()->seek(patched.size() - 4);
        out << c.position;
        TestCanvas other;
        EXPECT_EQ(other.manage->loadFromBytes(patched), c.valid) << c.position;
        EXPECT_EQ(other.manage->unredo()->index(), c.valid ? c.position : -1) << c.position;
        // Neither undo nor redo may step outside the records.
        for (int step = 0; step < records + 1; ++step) {
            other.manage->unredo()->redo();
        }
        EXPECT_EQ(other.manage->unredo()->index(), c.valid ? records - 1 : -1) << c.position;
        for (int step = 0; step < records + 1; ++step) {
            other.manage->unredo()->undo();
        }
        EXPECT_EQ(other.manage->unredo()->index(), -1) << c.position;
    }
}

TEST_F(MarkEditStreamTest, HostileCounts)
{
    auto stream = [](auto&& writeBody) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        writeBody(out);
        return bytes;
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"map count", stream([](QDataStream& out) { out << quint32(0x7FFFFFFF); })},
        {"entry count", stream([](QDataStream& out) { out << quint32(1) << quint32(0x40000000); })},
        {"list inside a value",
         stream([](QDataStream& out) {
             out << quint32(1) << quint32(1) << QStringLiteral("k") << quint32(QMetaType::QVariantList) << qint8(0)
                 << quint32(0x7FFFFFFF);
         })},
        {"point vector",
         stream([](QDataStream& out) {
             out << quint32(1) << quint32(1) << QStringLiteral("PtList") << quint32(QMetaType::User) << qint8(0)
                 << QByteArray("QVector<QPointF>", 17) << quint32(0x7FFFFFFF);
         })},
        {"painter path",
         stream([](QDataStream& out) {
             out << quint32(1) << quint32(1) << QStringLiteral("Path") << quint32(QMetaType::User) << qint8(0)
                 << QByteArray("QPainterPath", 13) << qint32(0x7FFFFFFF);
         })},
        {"pen dashes",
         stream([](QDataStream& out) {
             out << quint32(1) << quint32(1) << QStringLiteral("Pen") << quint32(QMetaType::QPen) << qint8(0);
             out.writeRawData(QByteArray(2 + 1 + 8 + 1 + 11 + 72 + 8, '\0').constData(), 2 + 1 + 8 + 1 + 11 + 72 + 8);
             out << quint32(0x7FFFFFFF);
         })},
        {"record count",
         stream([](QDataStream& out) { out << quint32(0) << quint32(0x7FFFFFFF); })},
        {"unknown user type",
         stream([](QDataStream& out) {
             out << quint32(1) << quint32(1) << QStringLiteral("k") << quint32(QMetaType::User) << qint8(0)
                 << QByteArray("NoSuchType", 11) << quint32(1);
         })},
    };
    for (const Case& c : cases) {
        const MarkEditStream::Content content = MarkEditStream::read(c.bytes);
        EXPECT_FALSE(content.recordsRead) << c.name;
        TestCanvas other;
        EXPECT_FALSE(other.manage->loadFromBytes(c.bytes)) << c.name;
    }
}

TEST_F(MarkEditStreamTest, UnknownKindsWrongTypesAndRepeatedIds)
{
    velmo::test::ensureUnbuiltKindRegistered();
    const QString id = QStringLiteral("TestBox.0123");
    const QList<Map> maps = {
        Map{{"EditTypeName", QStringLiteral("NoSuchKind")}, {"ItemID", QStringLiteral("x.1")}},
        Map{{"EditTypeName", QStringLiteral("Unbuilt")}, {"ItemID", QStringLiteral("Unbuilt.1")}},
        Map{{"EditTypeName", QStringLiteral("TestBox")}, {"ItemID", id}, {"Size", QStringLiteral("big")},
            {"ZValue", QStringLiteral("top")}},
        Map{{"EditTypeName", QStringLiteral("TestBox")}, {"ItemID", id}},
        Map{{"EditItemTypeParams", QStringLiteral("Pencil")}},
    };
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        MarkEditStream::writeMaps(out, maps);
        MarkEditStream::writeRecords(out, {}, -1);
    }
    LogCapture log;
    TestCanvas other;
    EXPECT_TRUE(other.manage->loadFromBytes(bytes));
    ASSERT_EQ(other.manage->editItems().size(), 1);
    EditItem* item = other.manage->editItems().first();
    EXPECT_EQ(item->itemId(), id);
    EXPECT_EQ(static_cast<TestBoxItem*>(item)->rect().size(), QSizeF()) << "a size that is no size";
    EXPECT_EQ(item->asGraphicsItem()->zValue(), 0.0);
    EXPECT_TRUE(
        log.contains(QStringLiteral("[TrigerGraphicEditManage::addItemByData] editMeta is Null NoSuchKind")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("[TrigerGraphicEditManage::addItemByData] createByData is Null Unbuilt")));
    EXPECT_TRUE(log.contains(
        QStringLiteral("[TrigerGraphicEditManage::getEditTypeParams] createTypeParams is Null")));
    EXPECT_TRUE(other.manage->typeParams().isEmpty());
}

TEST_F(MarkEditStreamTest, LegacyEditType)
{
    LogCapture log;
    TestCanvas other;
    Map legacy{{"EditType", 4}, {"ItemID", QStringLiteral("Arrow.9")}};
    EditItem* arrow = other.manage->addItemByData(legacy);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->editTypeName(), QStringLiteral("Arrow"));
    EXPECT_EQ(other.manage->addItemByData(Map{{"EditType", 9}}), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("editMeta is Null Image")));
    EXPECT_EQ(other.manage->addItemByData(Map{{"EditType", 11}}), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("unexpect conf type:  11")));
}

TEST_F(MarkEditStreamTest, EmptyInputIsAnEmptyCanvas)
{
    addBox(QPointF(1, 1), 5);
    EXPECT_TRUE(canvas.manage->loadFromBytes(QByteArray()));
    EXPECT_TRUE(canvas.manage->editItems().isEmpty());
    EXPECT_FALSE(canvas.manage->unredo()->canUndo());
    EXPECT_FALSE(canvas.manage->unredo()->canRedo());
}

// A pin's marks on a full disk: the marks saved before stay readable, and the failure says why
// and names the file.
TEST_F(MarkEditStreamTest, OnAFullDiskTheMarksSavedBeforeStay)
{
    velmo::test::FullDisk disk;
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const QString path = disk.filePath(QStringLiteral("pin.mark"));
    addBox(QPointF(1, 1), 5);
    ASSERT_TRUE(canvas.manage->saveToFile(path));
    addBox(QPointF(20, 20), 5);
    ASSERT_TRUE(disk.fill());
    QString failure;
    const bool saved = canvas.manage->saveToFile(path, &failure);
    disk.release();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(failure.contains(QStringLiteral("out of space"))) << failure.toStdString();
    EXPECT_TRUE(failure.contains(path)) << failure.toStdString();
    TestCanvas other;
    EXPECT_TRUE(other.manage->loadFromFile(path));
    EXPECT_EQ(other.manage->editItems().size(), 1);
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("pin.mark")});
}

TEST_F(MarkEditStreamTest, Files)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pin.mark"));
    sampleStream();
    ASSERT_TRUE(canvas.manage->saveToFile(path));
    TestCanvas other;
    EXPECT_TRUE(other.manage->loadFromFile(path));
    EXPECT_EQ(other.manage->editItems().size(), 3);

    LogCapture log;
    EXPECT_FALSE(canvas.manage->saveToFile(dir.filePath(QStringLiteral("missing/pin.mark"))));
    EXPECT_TRUE(log.contains(QStringLiteral("[MarkEditCanvasIO::saveToFile] write failed")));
    EXPECT_FALSE(log.contains(dir.path())) << "no user path in the clear";

    EXPECT_TRUE(other.manage->loadFromFile(dir.filePath(QStringLiteral("none.mark"))));
    EXPECT_EQ(other.manage->editItems().size(), 3) << "a missing file changes nothing";
}
