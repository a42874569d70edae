#include "editor/items/automosaic/AutoMosaicCodes.h"
#include "editor/items/automosaic/AutoMosaicTextDocument.h"
#include "smarttools/objdet/ObjDetDocuments.h"
#include "smarttools/objdet/ObjDetListBuilder.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

// The screenshot's codes come as {"codes": [...]}; the selector reads "textList"/"posList".
TEST(AutoMosaicDocuments, ScreenshotCodesBecomeTheSelectorsLists)
{
    const QJsonDocument shot(
        QJsonObject{{QStringLiteral("codes"),
                     QJsonArray{QJsonObject{
                         {QStringLiteral("text"), QStringLiteral("https://example.org")},
                         {QStringLiteral("type"), 1},
                         {QStringLiteral("points"), QJsonArray{QJsonArray{10, 20}, QJsonArray{50, 20},
                                                               QJsonArray{50, 60}, QJsonArray{10, 60}}}}}}});
    const ParsedCodes codes = parseCodeDocument(codeListDocument(shot));
    ASSERT_EQ(codes.texts, QStringList{QStringLiteral("https://example.org")});
    ASSERT_EQ(codes.corners.size(), 1);
    EXPECT_EQ(codes.corners[0], (QVector<QPointF>{{10, 20}, {50, 20}, {50, 60}, {10, 60}}));

    const QJsonDocument lists(QJsonObject{{QStringLiteral("textList"), QJsonArray{QStringLiteral("a")}}});
    EXPECT_EQ(codeListDocument(lists), lists) << "already in the selector's form";
    EXPECT_TRUE(parseCodeDocument(codeListDocument(QJsonDocument())).texts.isEmpty());
}

// A recognised line with a phone number must reach the selector as a phone object placed on
// the number's characters.
TEST(AutoMosaicDocuments, RecognisedLinesReachTheSelectorWithTheirCharacters)
{
    JuxOcr::TextLine line;
    line.text = QStringLiteral("Tel 13800138000");
    line.box =
        JuxOcr::TextBox(QPolygonF({QPointF(100, 50), QPointF(250, 50), QPointF(250, 70), QPointF(100, 70)}));
    for (int i = 0; i < line.text.size(); ++i) {
        line.charLefts << float(i * 10);
        line.charCenters << float(i * 10 + 5);
        line.charRights << float(i * 10 + 9);
    }
    const JuxOcr::TextBlockList result({JuxOcr::TextBlock({line})}, QStringLiteral("en-us"));
    const QVector<ParsedBlock> blocks = parseTextDocument(selectorTextDocument(result));
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks[0].box.size(), 4) << "a block without an outline is the box around its lines";
    ASSERT_EQ(blocks[0].lines.size(), 1);
    EXPECT_EQ(blocks[0].lines[0].text, line.text);
    EXPECT_EQ(blocks[0].lines[0].leftPos.size(), line.text.size());

    ObjDetListBuilder builder;
    const QVector<ObjDetObject> objects = builder.build({}, blocks, {});
    const auto phone = std::find_if(objects.begin(), objects.end(),
                                    [](const ObjDetObject& o) { return o.kind == ObjDetPhone; });
    ASSERT_NE(phone, objects.end());
    EXPECT_GE(phone->rect.left(), 100 + 40 - 1) << "starts at the number, not at the line";
}
