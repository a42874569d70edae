// The translated blocks of a picture in their JSON form, both ways, and their conversion to
// logical pixels.
#include "translation/TranslateBlockList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject blockObject(const char* pt0, const char* pt1, const char* pt2, const char* pt3)
{
    return QJsonObject{{"pt0", pt0}, {"pt1", pt1}, {"pt2", pt2}, {"pt3", pt3}, {"text", "hallo"}, {"srcText", "hello"}};
}

TEST(TranslateBlocks, CornersAreReadOrTheBlockIsDefault)
{
    struct BlockCase
    {
        const char* name;
        QJsonObject object;
        QPoint pt0;
        QPoint pt2;
        QString text;
    };
    QJsonObject missing = blockObject("1,2", "3,4", "5,6", "7,8");
    missing.remove("pt3");
    const BlockCase cases[] = {
        {"plain", blockObject("1,2", "3,4", "5,6", "7,8"), {1, 2}, {5, 6}, "hallo"},
        {"negative", blockObject("-3,7", "3,4", "5,6", "7,8"), {-3, 7}, {5, 6}, "hallo"},
        {"not an integer reads 0", blockObject("12.5,2", "3,4", "5,6", "7,8"), {0, 2}, {5, 6}, "hallo"},
        {"no comma", blockObject("1,2", "3,4", "5;6", "7,8"), {}, {}, QString()},
        {"three parts", blockObject("1,2,3", "3,4", "5,6", "7,8"), {}, {}, QString()},
        {"corner missing", missing, {}, {}, QString()},
    };
    for (const BlockCase& c : cases) {
        const TranslateBlock block(c.object);
        EXPECT_EQ(block.pt0, c.pt0) << c.name;
        EXPECT_EQ(block.pt2, c.pt2) << c.name;
        EXPECT_EQ(block.text, c.text) << c.name;
        EXPECT_EQ(block.srcText.isEmpty(), c.text.isEmpty()) << c.name;
    }
}

TEST(TranslateBlocks, ListDocumentsReadAndWrite)
{
    const QJsonArray two{blockObject("1,2", "3,4", "5,6", "7,8"), blockObject("9,9", "9,9", "9,9", "x")};
    const TranslateBlockList fromArray{QJsonDocument(two)};
    ASSERT_EQ(fromArray.blocks.size(), 2);
    EXPECT_TRUE(fromArray.lang.isEmpty());
    EXPECT_FALSE(fromArray.logicalCoordinates);
    EXPECT_EQ(fromArray.blocks[1].pt0, QPoint()) << "a broken element is kept as a default block";
    const QJsonObject written = fromArray.toJson().object();
    EXPECT_EQ(written.value("lang"), QJsonValue(QString()));
    EXPECT_FALSE(written.contains("coordinateSpace"));
    EXPECT_EQ(written.value("blocks").toArray().size(), 2);
    EXPECT_EQ(written.value("blocks").toArray()[0].toObject(), two[0].toObject());

    struct SpaceCase
    {
        const char* space;
        bool logical;
    };
    for (const SpaceCase& c : {SpaceCase{"logical", true}, SpaceCase{"Logical", false}, SpaceCase{"", false}}) {
        const TranslateBlockList list{QJsonDocument(QJsonObject{{"lang", "de-de"}, {"coordinateSpace", c.space}, {"blocks", two}})};
        EXPECT_EQ(list.logicalCoordinates, c.logical) << c.space;
        EXPECT_EQ(list.lang, QStringLiteral("de-de"));
        const TranslateBlockList again{list.toJson()};
        EXPECT_EQ(again.logicalCoordinates, c.logical) << c.space;
        EXPECT_EQ(again.blocks.size(), 2);
    }
    for (const QJsonDocument& other : {QJsonDocument(), QJsonDocument::fromJson("\"text\"")}) {
        const TranslateBlockList list{other};
        EXPECT_TRUE(list.blocks.isEmpty());
    }
    const TranslateBlockList notArray{QJsonDocument(QJsonObject{{"blocks", 3}})};
    EXPECT_TRUE(notArray.blocks.isEmpty());
}

TEST(TranslateBlocks, LogicalCoordinatesAreMadeOnce)
{
    struct RatioCase
    {
        double ratio;
        QPoint in;
        QPoint out;
    };
    const RatioCase cases[] = {
        {0.5, {3, 5}, {2, 3}},
        {0.5, {-5, -3}, {-2, -1}}, // halves round towards positive infinity
        {1.0, {3, 5}, {3, 5}},
        {1.0 + 1e-14, {3, 5}, {3, 5}},
        {2.0, {200, 100}, {400, 200}},
    };
    for (const RatioCase& c : cases) {
        TranslateBlockList list;
        TranslateBlock block;
        block.pt0 = block.pt1 = block.pt2 = block.pt3 = c.in;
        list.blocks << block;
        list.toLogicalCoordinates(c.ratio);
        EXPECT_TRUE(list.logicalCoordinates);
        EXPECT_EQ(list.blocks[0].pt0, c.out) << c.ratio;
        EXPECT_EQ(list.blocks[0].pt3, c.out) << c.ratio;
        list.toLogicalCoordinates(c.ratio);
        EXPECT_EQ(list.blocks[0].pt0, c.out) << "a second call changes nothing";
    }
}

} // namespace
