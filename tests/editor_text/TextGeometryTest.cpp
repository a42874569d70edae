#include "editor/items/text/TextGeometry.h"

#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct WidthCase
{
    const char* name;
    QPointF pos;
    double rotation;
    double scale;
    double expected;
};

class AvailableTextWidth : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(AvailableTextWidth, ReachesTheEdgeAlongTheItemsAxis)
{
    const WidthCase& c = GetParam();
    QGraphicsScene scene;
    auto* item = new QGraphicsRectItem(0, 0, 10, 10);
    scene.addItem(item);
    item->setPos(c.pos);
    item->setRotation(c.rotation);
    item->setScale(c.scale);
    EXPECT_NEAR(availableTextWidth(item, QRectF(0, 0, 500, 300)), c.expected, 1e-6) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, AvailableTextWidth,
                         ::testing::Values(WidthCase{"plain", {100, 50}, 0, 1, 400},
                                           WidthCase{"scaled", {100, 50}, 0, 2, 200},
                                           WidthCase{"rotated down", {100, 50}, 90, 1, 250},
                                           WidthCase{"left of the rectangle", {-100, 50}, 0, 1, 600},
                                           WidthCase{"pointing away from it", {-100, 50}, 180, 1, -1}));

TEST(AvailableTextWidthLimits, NoItemOrEmptyRectangleOrFlatAxis)
{
    QGraphicsRectItem item(0, 0, 10, 10);
    EXPECT_EQ(availableTextWidth(nullptr, QRectF(0, 0, 10, 10)), -1);
    EXPECT_EQ(availableTextWidth(&item, QRectF()), -1);
    item.setScale(0);
    EXPECT_EQ(availableTextWidth(&item, QRectF(0, 0, 10, 10)), -1);
}

TEST(StrokeOutlinePath, ZeroWidthKeepsThePathAndAWidthMakesABandOnBothSides)
{
    QPainterPath square;
    square.addRect(10, 10, 20, 20);
    EXPECT_EQ(strokeOutlinePath(square, 0), square);
    EXPECT_EQ(strokeOutlinePath(square, -2), square);
    const QRectF band = strokeOutlinePath(square, 3).boundingRect();
    EXPECT_NEAR(band.left(), 7, 0.01);
    EXPECT_NEAR(band.right(), 33, 0.01);
    EXPECT_TRUE(strokeOutlinePath(square, 3).contains(QPointF(8, 20)));
    EXPECT_FALSE(strokeOutlinePath(square, 3).contains(QPointF(20, 20))); // the band only
}

TEST(TextDocumentToPath, EveryLineAtItsOwnPlace)
{
    EXPECT_TRUE(textDocumentToPath(nullptr).isEmpty());
    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    doc.setDefaultFont(font);
    doc.setPlainText(QStringLiteral("H\nH"));
    const QPainterPath path = textDocumentToPath(&doc);
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    const QRectF glyphs = path.boundingRect();
    const QRectF layout(QPointF(0, 0), doc.size());
    EXPECT_TRUE(layout.contains(glyphs)) << glyphs.y() << " " << glyphs.bottom() << " in " << layout.bottom();
    // Two lines of capitals: the outlines span more than one line height.
    EXPECT_GT(glyphs.height(), 20);
}

TEST(FillPathOutline, PaintsTheBandAroundTheGlyphs)
{
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath square;
    square.addRect(20, 20, 20, 20);
    fillPathOutline(&painter, square, 5, Qt::red);
    fillPathOutline(nullptr, square, 5, Qt::red);
    painter.end();
    EXPECT_EQ(image.pixelColor(17, 30), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(30, 30).alpha(), 0);
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
}

} // namespace
