// The object list of the mosaic selector: recognition documents read with their defaults,
// sensitive strings, ids by text, the three merge passes, nickname inference, and the two ways
// the item gets its list.
#include "ChatScreenshotFixture.h"
#include "ObjDetTestSupport.h"

#include "smarttools/objdet/ObjDetListBuilder.h"
#include "smarttools/objdet/SensitiveText.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace ObjDetListTest {

using namespace ObjDetTestSupport;
using Item = JuxMosaicObjDetGraphicItem;

QVector<ObjDetObject> objectsFrom(const QJsonDocument& text, const QJsonDocument& codes = {},
                                  const QPixmap* source = nullptr)
{
    Item::Params params;
    params.source = source;
    params.rect = QRectF(0, 0, 480, 360);
    params.textDocument = text;
    params.codeDocument = codes;
    params.startDone = true;
    return Item(params).cachedObjects();
}

QVector<ObjDetObject> ofKind(const QVector<ObjDetObject>& objects, int kind)
{
    QVector<ObjDetObject> out;
    for (const ObjDetObject& o : objects) {
        if (o.kind == kind) {
            out.append(o);
        }
    }
    return out;
}

QStringList describe(const QVector<ObjDetObject>& objects)
{
    QStringList out;
    for (const ObjDetObject& o : objects) {
        out << QStringLiteral("%1:%2").arg(o.kind).arg(o.text);
    }
    return out;
}

TEST(ObjDetList, AChatScreenshotWithAContactLineOffersEmailPhoneAndGroupedAvatars)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(QSize(480, 360), 4);
    const QPixmap pixmap = QPixmap::fromImage(chat.image);
    const QJsonDocument text = textDocument({textBlock({textLine(QStringLiteral("a@b.cn 13812345678"), {90, 40}, 10, 16)})});
    const QVector<ObjDetObject> objects = objectsFrom(text, {}, &pixmap);

    const QVector<ObjDetObject> emails = ofKind(objects, ObjDetEmail);
    ASSERT_EQ(emails.size(), 1);
    EXPECT_EQ(emails[0].text, QStringLiteral("a@b.cn"));
    EXPECT_EQ(emails[0].rect, QRectF(90, 40, 60, 16));
    const QVector<ObjDetObject> phones = ofKind(objects, ObjDetPhone);
    ASSERT_EQ(phones.size(), 1);
    EXPECT_EQ(phones[0].text, QStringLiteral("13812345678"));
    EXPECT_EQ(phones[0].rect, QRectF(160, 40, 110, 16));
    EXPECT_EQ(phones[0].polygon.size(), 4);
    EXPECT_TRUE(ofKind(objects, ObjDetNumber).isEmpty()) << "the phone's digits are not found again";
    EXPECT_EQ(ofKind(objects, ObjDetText).size(), 1);

    QVector<int> avatarIds(chat.avatars.size(), -1);
    for (const ObjDetObject& avatar : ofKind(objects, ObjDetAvatar)) {
        const int row = chat.avatars.indexOf(avatar.rect.toRect());
        ASSERT_GE(row, 0);
        avatarIds[row] = avatar.id;
    }
    EXPECT_EQ(avatarIds[0], avatarIds[2]);
    EXPECT_EQ(avatarIds[1], avatarIds[3]);
    EXPECT_NE(avatarIds[0], avatarIds[1]);
    EXPECT_FALSE(avatarIds.contains(-1));
}

TEST(ObjDetList, WithoutASourcePixmapTheRecognitionResultsStillMakeObjects)
{
    const QJsonDocument text = textDocument({textBlock({textLine(QStringLiteral("mail a@b.cn"), {10, 10})})});
    const QPixmap nullPixmap;
    for (const QPixmap* source : {static_cast<const QPixmap*>(nullptr), &nullPixmap}) {
        const QVector<ObjDetObject> objects = objectsFrom(text, {}, source);
        EXPECT_EQ(describe(objects), QStringList({QStringLiteral("0:mail a@b.cn"), QStringLiteral("3:a@b.cn")}));
    }
}

TEST(ObjDetList, CodesWithoutCornersMakeNoObjectAndShortCornerListsReadZeros)
{
    const QJsonDocument codes(QJsonObject {
        {QStringLiteral("textList"), QJsonArray {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}},
        {QStringLiteral("posList"), QJsonArray {QJsonArray {10, 10, 50.5, 10, 50.5, 49.4, 10, 49.4}, QJsonArray {1, 2, 3}}},
    });
    const QVector<ObjDetObject> objects = objectsFrom({}, codes);
    ASSERT_EQ(describe(objects), QStringList({QStringLiteral("9:first"), QStringLiteral("9:second")}));
    EXPECT_EQ(objects[0].rect, QRectF(10, 10, 42, 40)) << "rounded corners, both ends included";
    EXPECT_EQ(objects[0].polygon.size(), 4);
    EXPECT_EQ(objects[1].rect, QRectF(0, 0, 4, 3));
}

TEST(ObjDetList, DocumentsOfWrongShapeReadAsTheirDefaults)
{
    struct Case {
        const char* name;
        const char* json;
        int blocks;
        int lines;
        int boxPoints;
    } cases[] = {
        {"blocks not an array", R"({"blocks": "x"})", 0, 0, 0},
        {"not an object", R"([1, 2])", 0, 0, 0},
        {"block without keys", R"({"blocks": [{}]})", 1, 0, 0},
        {"box points short and of wrong types", R"({"blocks": [{"box": [[1], "a", [2, "b"]], "textLines": [{"text": 5}]}]})", 1, 1, 3},
    };
    for (const Case& c : cases) {
        const QVector<ParsedBlock> blocks = parseTextDocument(QJsonDocument::fromJson(c.json));
        ASSERT_EQ(blocks.size(), c.blocks) << c.name;
        if (c.blocks > 0) {
            EXPECT_EQ(blocks[0].lines.size(), c.lines) << c.name;
            EXPECT_EQ(blocks[0].box.size(), c.boxPoints) << c.name;
        }
    }
    const QVector<ParsedBlock> odd =
        parseTextDocument(QJsonDocument::fromJson(R"({"blocks": [{"box": [[1], "a", [2, "b"]], "textLines": [{"text": 5, "leftPos": [1, "x"]}]}]})"));
    EXPECT_EQ(odd[0].box, QVector<QPointF>({{1, 0}, {0, 0}, {2, 0}}));
    EXPECT_EQ(odd[0].lines[0].text, QString());
    EXPECT_EQ(odd[0].lines[0].leftPos, QVector<double>({1, 0}));
}

TEST(ObjDetList, RectanglesOfFarCoordinatesKeepAPositiveSize)
{
    struct Case {
        const char* name;
        QVector<QPointF> points;
        QRect truncated;
        QRect code;
    } cases[] = {
        {"ordinary", {{3.7, 2.2}, {10.5, 2.2}, {10.5, 8.9}, {3.7, 8.9}}, QRect(3, 2, 6, 6), QRect(4, 2, 8, 8)},
        {"far right", {{3, 0}, {6.6e80, 0}, {6.6e80, 20}, {3, 20}}, QRect(3, 0, 16777216, 20), QRect(3, 0, 16777214, 21)},
        {"far both ways", {{-1e30, 0}, {1e30, 0}, {1e30, 10}, {-1e30, 10}}, QRect(-16777216, 0, 16777216, 10),
         QRect(-16777216, 0, 33554433, 11)},
    };
    for (const Case& c : cases) {
        const QRect t = truncatedBoundingRect(c.points);
        EXPECT_EQ(t, c.truncated) << c.name;
        EXPECT_GT(t.width(), 0) << c.name;
        EXPECT_GE(t.right(), t.left()) << c.name;
        const QRect r = codeRect(c.points);
        EXPECT_EQ(r, c.code) << c.name;
        EXPECT_GT(r.width(), 0) << c.name;
    }
}

TEST(ObjDetList, SensitiveStringsAreFoundOnceEachByTheFirstPatternThatClaimsThem)
{
    struct Case {
        const char* text;
        QStringList found; // kind:start-end
    } cases[] = {
        {"a@b.cn 13812345678", {"3:0-5", "2:7-17"}},
        {"host 192.168.1.20 up", {"4:5-16"}},
        {"id 1381234567890", {"1:3-15"}},
        {"see http://x.org/a?b=1 now", {"5:4-21"}},
        {"total 1,234.50 of 12", {"1:6-13"}},
        {"12,345 a@b.cn", {"3:7-12", "1:0-5"}},
        {"nothing here", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const SensitiveMatch& m : findSensitiveText(QString::fromUtf8(c.text))) {
            found << QStringLiteral("%1:%2-%3").arg(m.kind).arg(m.start).arg(m.end);
            EXPECT_TRUE(m.polygon.isEmpty());
        }
        EXPECT_EQ(found, c.found) << c.text;
    }
}

TEST(ObjDetList, MatchesArePlacedOnlyWhereTheLineGivesTheirCharacters)
{
    struct Case {
        const char* name;
        QJsonObject line;
        int matchObjects;
    } cases[] = {
        {"full line", textLine(QStringLiteral("x 13812345678"), {0, 0}), 1},
        {"three-point box", [] {
             QJsonObject l = textLine(QStringLiteral("x 13812345678"), {0, 0});
             l.insert(QStringLiteral("box"), pointsArray({{0, 0}, {130, 0}, {130, 20}}));
             return l;
         }(), 0},
        {"right edges cut short", [] {
             QJsonObject l = textLine(QStringLiteral("x 13812345678"), {0, 0});
             l.insert(QStringLiteral("rightPos"), QJsonArray {10, 20, 30});
             return l;
         }(), 0},
    };
    for (const Case& c : cases) {
        const QVector<ObjDetObject> objects = objectsFrom(textDocument({textBlock({c.line})}));
        EXPECT_EQ(ofKind(objects, ObjDetPhone).size(), c.matchObjects) << c.name;
        EXPECT_EQ(ofKind(objects, ObjDetText).size(), 1) << c.name << ": the block is made all the same";
    }
}

TEST(ObjDetList, NormalisedTextsShareIdsAndEmptyTextsNever)
{
    EXPECT_EQ(normaliseObjDetText(QStringLiteral("（a）【b】｛c｝〔d〕《e》")), QStringLiteral("(a)[b]{c}[d]<e>"));
    const QJsonDocument text = textDocument({
        textBlock({textLine(QStringLiteral("（张三）"), {0, 0})}),
        textBlock({textLine(QStringLiteral("(张三)"), {0, 100})}),
        textBlockWithBox({}, {{0, 200}, {50, 200}, {50, 220}, {0, 220}}),
        textBlockWithBox({}, {{100, 200}, {150, 200}, {150, 220}, {100, 220}}),
    });
    const QVector<ObjDetObject> objects = objectsFrom(text);
    ASSERT_EQ(objects.size(), 4);
    EXPECT_EQ(objects[0].id, 0) << "no regions: the first text gets 0";
    EXPECT_EQ(objects[1].id, objects[0].id);
    EXPECT_EQ(objects[0].text, QStringLiteral("(张三)"));
    EXPECT_NE(objects[2].id, objects[3].id);
    EXPECT_NE(objects[2].id, objects[0].id);

    ObjDetListBuilder builder;
    EXPECT_EQ(builder.idForText(QStringLiteral("x")), 0);
    EXPECT_EQ(builder.idForText(QStringLiteral("x")), 0);
    EXPECT_EQ(builder.textIds().value(QStringLiteral("x")), 0);
}

TEST(ObjDetList, TextHiddenByASpecificObjectOfTheSameTextGoes)
{
    struct Case {
        const char* name;
        ObjDetObject phone;
        bool textStays;
    } cases[] = {
        {"same text, 95 % overlap", object(ObjDetPhone, {0, 0, 95, 20}, 1, QStringLiteral("13812345678")), false},
        {"other text", object(ObjDetPhone, {0, 0, 95, 20}, 1, QStringLiteral("13812345679")), true},
        {"same text, 80 % overlap", object(ObjDetPhone, {0, 0, 80, 20}, 1, QStringLiteral("13812345678")), true},
        {"generic kind", object(ObjDetNumber, {0, 0, 95, 20}, 1, QStringLiteral("13812345678")), true},
    };
    for (const Case& c : cases) {
        QVector<ObjDetObject> objects {object(ObjDetText, {0, 0, 100, 20}, 0, QStringLiteral("13812345678")), c.phone};
        ObjDetListBuilder::removeHiddenText(objects);
        EXPECT_EQ(objects.size(), c.textStays ? 2 : 1) << c.name;
        EXPECT_EQ(objects.last().kind, c.phone.kind) << c.name;
    }
}

TEST(ObjDetList, NearDuplicatesKeepTheHigherPriorityThenTheLongerText)
{
    struct Case {
        const char* name;
        QVector<ObjDetObject> objects;
        QStringList kept;
    } cases[] = {
        {"avatar over button",
         {object(ObjDetButton, {0, 0, 40, 40}, 1), object(ObjDetAvatar, {1, 1, 40, 40}, 2)},
         {"7:"}},
        {"equal priority, equal length: the earlier stays",
         {object(ObjDetText, {0, 0, 40, 20}, 1, "ab"), object(ObjDetNumber, {0, 0, 40, 20}, 2, "12")},
         {"0:ab"}},
        {"equal priority, the later longer",
         {object(ObjDetText, {0, 0, 40, 20}, 1, "ab"), object(ObjDetText, {0, 0, 40, 20}, 2, "abc")},
         {"0:abc"}},
        {"priorities 4, 3, 1: the first is never compared with the third",
         {object(ObjDetPhone, {0, 0, 40, 20}, 1), object(ObjDetAvatar, {0, 0, 40, 20}, 2), object(ObjDetButton, {0, 0, 40, 20}, 3)},
         {"2:", "8:"}},
        {"apart", {object(ObjDetText, {0, 0, 40, 20}, 1, "a"), object(ObjDetText, {0, 30, 40, 20}, 2, "a")}, {"0:a", "0:a"}},
    };
    for (Case& c : cases) {
        ObjDetListBuilder::removeNearDuplicates(c.objects);
        EXPECT_EQ(describe(c.objects), c.kept) << c.name;
    }
}

TEST(ObjDetList, ContainedObjectsGoUnlessSpecificInsideGenericOrMorePrivateThanTheirOuter)
{
    const QVector<QPointF> blockOutline {{0, 0}, {200, 0}, {200, 40}, {0, 40}};
    const QVector<QPointF> inside {{10, 10}, {60, 10}, {60, 30}, {10, 30}};
    struct Case {
        const char* name;
        QVector<ObjDetObject> objects;
        QStringList kept;
    } cases[] = {
        {"number inside its block",
         {object(ObjDetText, {0, 0, 200, 40}, 1, "block", blockOutline), object(ObjDetNumber, {10, 10, 50, 20}, 2, "12345", inside)},
         {"0:block"}},
        {"phone inside its block",
         {object(ObjDetText, {0, 0, 200, 40}, 1, "block", blockOutline), object(ObjDetPhone, {10, 10, 50, 20}, 2, "p", inside)},
         {"0:block", "2:p"}},
        {"text inside a button", {object(ObjDetText, {10, 10, 50, 20}, 2, "t"), object(ObjDetButton, {0, 0, 200, 40}, 1)}, {"8:"}},
        {"half outside", {object(ObjDetText, {150, 10, 100, 20}, 2, "t"), object(ObjDetButton, {0, 0, 200, 40}, 1)}, {"0:t", "8:"}},
        // The white square around a small code reads as a button; the code is what is private.
        {"code inside a button",
         {object(ObjDetButton, {0, 0, 134, 134}, 1), object(ObjDetQRCode, {17, 17, 100, 100}, 2, "https://a")},
         {"8:", "9:https://a"}},
        {"e-mail inside an avatar", {object(ObjDetAvatar, {0, 0, 200, 40}, 1), object(ObjDetEmail, {10, 10, 50, 20}, 2, "m")},
         {"7:", "3:m"}},
        {"button inside a code", {object(ObjDetQRCode, {0, 0, 134, 134}, 1, "c"), object(ObjDetButton, {17, 17, 100, 100}, 2)},
         {"9:c"}},
    };
    for (Case& c : cases) {
        ObjDetListBuilder::removeContained(c.objects);
        EXPECT_EQ(describe(c.objects), c.kept) << c.name;
    }
}

TEST(ObjDetList, TextLevelWithAnAvatarBecomesANicknameEverywhere)
{
    struct Case {
        const char* name;
        QRectF text;
        bool nickname;
    } cases[] = {
        {"right of the avatar, level and lower", {50, 0, 80, 20}, true},
        {"left of the avatar", {-90, 2, 80, 20}, true},
        {"taller than the avatar", {50, 0, 80, 60}, false},
        {"far right", {200, 0, 80, 20}, false},
        {"below the avatar", {50, 60, 80, 20}, false},
    };
    for (const Case& c : cases) {
        QVector<ObjDetObject> objects {object(ObjDetAvatar, {0, 0, 40, 40}, 1), object(ObjDetText, c.text, 2, "Bob"),
                                       object(ObjDetText, {300, 300, 30, 20}, 2, "Bob"),
                                       object(ObjDetText, {300, 250, 30, 20}, 3, "Ann")};
        ObjDetListBuilder::inferNicknames(objects);
        const int expected = c.nickname ? ObjDetNickname : ObjDetText;
        EXPECT_EQ(objects[1].kind, expected) << c.name;
        EXPECT_EQ(objects[2].kind, expected) << c.name << ": every object of the same text";
        EXPECT_EQ(objects[3].kind, ObjDetText) << c.name;
    }
}

TEST(ObjDetList, StoredObjectsAreClippedToTheItemAndUnknownKindsDropped)
{
    Item::Params params;
    params.rect = QRectF(0, 0, 100, 100);
    params.useCachedObjects = true;
    params.startDone = true;
    params.cachedObjects = {object(ObjDetAvatar, {80, 80, 40, 40}, 1), object(ObjDetText, {200, 0, 10, 10}, 2, "x"),
                            object(12, {0, 0, 10, 10}, 3), object(ObjDetNumber, {10, 10, 10, 10}, 4, "123")};
    const Item item(params);
    const QVector<ObjDetObject> objects = item.cachedObjects();
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[0].rect, QRectF(80, 80, 20, 20));
    EXPECT_EQ(objects[0].id, 1);
    EXPECT_EQ(objects[1].text, QStringLiteral("123"));
    EXPECT_TRUE(item.textIds().isEmpty());
}

} // namespace ObjDetListTest
