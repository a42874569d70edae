#include "editor/items/automosaic/AutoMosaicState.h"
#include "editor/items/automosaic/AutoMosaicCodes.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using AutoMosaicState::readObjects;
using AutoMosaicState::readRegions;
using AutoMosaicState::rectsMatch;
using AutoMosaicState::writeObjects;
using AutoMosaicState::writeRegions;

namespace {

QByteArray regionBytes(qint32 count, const QVector<QPair<QRectF, bool>>& regions, int cutBytes = 0)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << count;
    for (const auto& region : regions) {
        out << region.first << region.second;
    }
    data.chop(cutBytes);
    return data;
}

} // namespace

TEST(AutoMosaicRectsMatch, NinetyTwoPercentBothWays)
{
    struct Case
    {
        const char* name;
        QRectF a;
        QRectF b;
        bool match;
    };
    const Case cases[] = {
        {"same", QRectF(0, 0, 100, 10), QRectF(0, 0, 100, 10), true},
        {"shifted by 8 of 100", QRectF(0, 0, 100, 10), QRectF(8, 0, 100, 10), true},
        {"shifted by 9 of 100", QRectF(0, 0, 100, 10), QRectF(9, 0, 100, 10), false},
        {"small inside big", QRectF(0, 0, 100, 100), QRectF(10, 10, 20, 20), false},
        {"big around small", QRectF(10, 10, 20, 20), QRectF(0, 0, 100, 100), false},
        {"disjoint", QRectF(0, 0, 10, 10), QRectF(20, 20, 10, 10), false},
        {"empty", QRectF(0, 0, 0, 10), QRectF(0, 0, 0, 10), false},
        {"negative size", QRectF(10, 10, -10, -10), QRectF(0, 0, 10, 10), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rectsMatch(c.a, c.b), c.match) << c.name;
    }
}

TEST(AutoMosaicStateData, RoundTripKeepsRectanglesAndFlags)
{
    QVector<AutoMosaicRegion> regions = {{QRectF(1.5, 2, 30, 40), true, nullptr},
                                         {QRectF(0, 0, 5, 5), false, nullptr}};
    const QVector<AutoMosaicRegion> back = readRegions(writeRegions(regions));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].rect, regions[0].rect);
    EXPECT_TRUE(back[0].masked);
    EXPECT_EQ(back[1].rect, regions[1].rect);
    EXPECT_FALSE(back[1].masked);
    EXPECT_TRUE(readRegions(QByteArray()).isEmpty());
}

// A damaged canvas or history entry must neither allocate by its count nor loop by it; what
// was read whole before the damage is kept.
TEST(AutoMosaicStateData, DamagedDataKeepsTheWholeRegionsBeforeTheDamage)
{
    const QVector<QPair<QRectF, bool>> two = {{QRectF(0, 0, 10, 10), true}, {QRectF(5, 5, 10, 10), false}};
    struct Case
    {
        const char* name;
        QByteArray data;
        int expected;
    };
    const Case cases[] = {
        {"count far beyond the data", regionBytes(std::numeric_limits<qint32>::max(), two), 2},
        {"count beyond the data by one", regionBytes(3, two), 2},
        {"second region cut short", regionBytes(2, two, 5), 1},
        {"negative count", regionBytes(-5, two), 0},
        {"count only", regionBytes(1000000, {}), 0},
        {"half a count", QByteArray("\x00\x01", 2), 0},
        {"fewer than announced is read as announced", regionBytes(1, two), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readRegions(c.data).size(), c.expected) << c.name;
    }
}

TEST(AutoMosaicCachedObjects, RoundTripKeepsEveryField)
{
    ObjDetObject object;
    object.rect = QRectF(1, 2, 3, 4);
    object.kind = ObjDetEmail;
    object.id = 7;
    object.text = QStringLiteral("someone@example.org");
    object.polygon = {QPointF(1, 2), QPointF(4, 2), QPointF(4, 6)};
    const QVector<ObjDetObject> back = readObjects(writeObjects({object}));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].rect, object.rect);
    EXPECT_EQ(back[0].kind, object.kind);
    EXPECT_EQ(back[0].id, object.id);
    EXPECT_EQ(back[0].text, object.text);
    EXPECT_EQ(back[0].polygon, object.polygon);
}

TEST(AutoMosaicCachedObjects, BadInputReadsAsSpecifiedOrBounded)
{
    struct Case
    {
        const char* name;
        QByteArray json;
        int objects;
        QRectF firstRect;
        int firstPoints;
    };
    const Case cases[] = {
        {"an object, not an array", R"({"x":1})", 0, {}, 0},
        {"not JSON", "[{", 0, {}, 0},
        {"missing numbers read as 0", R"([{"w":5}])", 1, QRectF(0, 0, 5, 0), 0},
        {"text where numbers belong", R"([{"x":"a","y":2,"w":3,"h":4}])", 1, QRectF(0, 2, 3, 4), 0},
        {"NaN spelt out is no JSON", R"([{"x":NaN}])", 0, {}, 0},
        {"points of one number are skipped", R"([{"w":1,"h":1,"originalGeometry":[[1],[2,3],[4,5,6],7]}])", 1,
         QRectF(0, 0, 1, 1), 2},
    };
    for (const Case& c : cases) {
        const QVector<ObjDetObject> objects = readObjects(c.json);
        ASSERT_EQ(objects.size(), c.objects) << c.name;
        if (c.objects > 0) {
            EXPECT_EQ(objects[0].rect, c.firstRect) << c.name;
            EXPECT_EQ(objects[0].polygon.size(), c.firstPoints) << c.name;
        }
    }
    EXPECT_EQ(readObjects(R"([{"originalGeometry":[[1,2],[3,4]]}])")[0].polygon.last(), QPointF(3, 4));
}

TEST(AutoMosaicCachedObjects, AHugeListIsCutToTheBound)
{
    QJsonArray list;
    for (int i = 0; i < 100000; ++i) {
        list.append(
            QJsonObject{{QStringLiteral("x"), i}, {QStringLiteral("w"), 1}, {QStringLiteral("h"), 1}});
    }
    const QVector<ObjDetObject> objects = readObjects(QJsonDocument(list).toJson(QJsonDocument::Compact));
    ASSERT_EQ(objects.size(), AutoMosaicState::kMaxObjects);
    EXPECT_EQ(objects.last().rect.x(), AutoMosaicState::kMaxObjects - 1);
}

TEST(AutoMosaicCodes, OnlyCodesWhollyInsideTheAreaRelativeToIt)
{
    const QRectF area(100, 50, 200, 100);
    auto doc = [](const QJsonArray& texts, const QJsonArray& positions) {
        return QJsonDocument(
            QJsonObject{{QStringLiteral("textList"), texts}, {QStringLiteral("posList"), positions}});
    };
    const QJsonArray inside{110, 60, 150, 60, 150, 100, 110, 100};
    const QJsonArray across{90, 60, 150, 60, 150, 100, 90, 100};
    // One nested array: braces around a single QJsonArray would copy it instead.
    const QJsonArray insideOnly{QJsonValue(inside)};
    struct Case
    {
        const char* name;
        QJsonDocument codes;
        QJsonArray texts;
        QJsonArray positions;
    };
    const Case cases[] = {
        {"inside kept, moved", doc({"a"}, insideOnly), {"a"}, {QJsonArray{10, 10, 50, 10, 50, 50, 10, 50}}},
        {"partly outside dropped",
         doc({"a", "b"}, {across, inside}),
         {"b"},
         {QJsonArray{10, 10, 50, 10, 50, 50, 10, 50}}},
        {"short posList skipped",
         doc({"a", "b"}, {QJsonArray{110, 60, 150}, inside}),
         {"b"},
         {QJsonArray{10, 10, 50, 10, 50, 50, 10, 50}}},
        {"posList longer than textList cut",
         doc({"a"}, {inside, inside}),
         {"a"},
         {QJsonArray{10, 10, 50, 10, 50, 50, 10, 50}}},
        {"numbers that are text skipped",
         doc({"a"}, {QJsonArray{"110", 60, 150, 60, 150, 100, 110, 100}}),
         {},
         {}},
        {"textList longer than posList cut",
         doc({"a", "b"}, insideOnly),
         {"a"},
         {QJsonArray{10, 10, 50, 10, 50, 50, 10, 50}}},
        {"no document", QJsonDocument(), {}, {}},
        {"arrays missing", QJsonDocument(QJsonObject{}), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonDocument kept = codesInsideArea(c.codes, area);
        if (c.texts.isEmpty()) {
            EXPECT_TRUE(kept.isNull() || kept.isEmpty()) << c.name;
            continue;
        }
        EXPECT_EQ(kept.object().value("textList").toArray(), c.texts) << c.name;
        EXPECT_EQ(kept.object().value("posList").toArray(), c.positions) << c.name;
    }
    EXPECT_TRUE(codesInsideArea(doc({"a"}, insideOnly), QRectF()).isNull());
}
