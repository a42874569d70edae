#include "pins/selection/PinArrangeLayout.h"

#include <gtest/gtest.h>

namespace {

bool anyOverlap(const QList<QRect>& rects)
{
    for (int i = 0; i < rects.size(); ++i) {
        for (int j = i + 1; j < rects.size(); ++j) {
            if (rects[i].intersects(rects[j])) {
                return true;
            }
        }
    }
    return false;
}

TEST(PinArrangeLayoutTest, CandidateWidthsAreSeventeenAtMostSortedAndBounded)
{
    const QList<int> widths = PinArrangeLayout::candidateWidths(100, 1700);
    ASSERT_EQ(widths.size(), 17);
    EXPECT_EQ(widths.first(), 100);
    EXPECT_EQ(widths.last(), 1700);
    EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
    EXPECT_EQ(widths[1], 200);
    EXPECT_EQ(PinArrangeLayout::candidateWidths(50, 50), QList<int>{50});
    // Close bounds give duplicates, which are dropped.
    EXPECT_EQ(PinArrangeLayout::candidateWidths(10, 12), (QList<int>{10, 11, 12}));
    EXPECT_TRUE(PinArrangeLayout::candidateWidths(0, 10).isEmpty());
    EXPECT_TRUE(PinArrangeLayout::candidateWidths(20, 10).isEmpty());
}

TEST(PinArrangeLayoutTest, RowsFollowReadingOrderAndNeedFortyPercentOverlap)
{
    // Two boxes side by side (the right one a bit lower), one clearly below.
    const QList<QRect> rel{QRect(300, 10, 100, 100), QRect(0, 0, 100, 100), QRect(0, 200, 100, 100)};
    const QList<PinArrangeLayout::Row> rows = PinArrangeLayout::buildRows(rel);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].indices, (QList<int>{1, 0}));
    EXPECT_EQ(rows[1].indices, QList<int>{2});

    // 39 % of the smaller height does not join a row; 40 % does.
    const QList<PinArrangeLayout::Row> row{{QRect(0, 0, 100, 100), {0}}};
    EXPECT_EQ(PinArrangeLayout::findRow(QRect(200, 61, 100, 100), row), -1);
    EXPECT_EQ(PinArrangeLayout::findRow(QRect(200, 60, 100, 100), row), 0);
}

TEST(PinArrangeLayoutTest, WrapFailsOnAWideBoxAndBreaksLines)
{
    const QList<QRect> rel{QRect(0, 0, 60, 10), QRect(0, 0, 60, 10), QRect(0, 0, 60, 10)};
    QList<QList<int>> lines;
    ASSERT_TRUE(PinArrangeLayout::wrapRows({0, 1, 2}, rel, 130, &lines));
    EXPECT_EQ(lines, (QList<QList<int>>{{0, 1}, {2}}));
    EXPECT_FALSE(PinArrangeLayout::wrapRows({0, 1, 2}, rel, 59, &lines));
    EXPECT_FALSE(PinArrangeLayout::wrapRows({}, rel, 100, &lines));
}

TEST(PinArrangeLayoutTest, CompactClosesTheLineGapAndPushesBoxesUp)
{
    const QList<QRect> rel{QRect(0, 0, 50, 40), QRect(0, 0, 50, 20), QRect(0, 0, 50, 30)};
    const QList<QRect> placed = PinArrangeLayout::placeRows({{0, 1}, {2}}, rel);
    EXPECT_EQ(placed[2].top(), 41);
    const PinArrangeLayout::Layout layout =
        PinArrangeLayout::compactRects(PinArrangeLayout::makeLayout(3, placed));
    ASSERT_TRUE(layout.ok);
    // The box under the short one rises to touch it; nothing overlaps.
    EXPECT_EQ(layout.rects[2].top(), 40);
    EXPECT_FALSE(anyOverlap(layout.rects));
    EXPECT_EQ(layout.bounding.topLeft(), QPoint(0, 0));
}

TEST(PinArrangeLayoutTest, PackGivesTheSmallestBlockNarrowestOnATie)
{
    // Two squares side by side and a wide box below them fill a 200 x 150 block exactly.
    const QList<QRect> boxes{QRect(0, 0, 100, 100), QRect(500, 20, 100, 100), QRect(100, 400, 200, 50)};
    const QList<QRect> packed = PinArrangeLayout::packRects(boxes, 1000, 800);
    ASSERT_EQ(packed.size(), 3);
    EXPECT_FALSE(anyOverlap(packed));
    EXPECT_EQ(packed[0], QRect(0, 0, 100, 100));
    EXPECT_EQ(packed[1], QRect(100, 0, 100, 100));
    EXPECT_EQ(packed[2], QRect(0, 100, 200, 50));

    // Four equal squares: a column and a 2 x 2 block have the same area; the column is narrower.
    QList<QRect> squares;
    for (int i = 0; i < 4; ++i) {
        squares << QRect(i * 400, i * 300, 100, 100);
    }
    QRect bound;
    for (const QRect& r : PinArrangeLayout::packRects(squares, 1000, 800)) {
        bound = bound.united(r);
    }
    EXPECT_EQ(bound.size(), QSize(100, 400));
}

TEST(PinArrangeLayoutTest, FiftyMixedBoxesPackWithoutOverlap)
{
    QList<QRect> boxes;
    for (int i = 0; i < 50; ++i) {
        boxes << QRect((i * 137) % 1700, (i * 71) % 900, 40 + (i * 13) % 90, 30 + (i * 7) % 70);
    }
    const QList<QRect> packed = PinArrangeLayout::packRects(boxes, 1920, 1080);
    ASSERT_EQ(packed.size(), 50);
    EXPECT_FALSE(anyOverlap(packed));
}

TEST(PinArrangeLayoutTest, PackRefusesWhatCannotFit)
{
    EXPECT_TRUE(PinArrangeLayout::packRects({QRect(0, 0, 500, 100)}, 400, 800).isEmpty());
    // Each fits alone, all together are too tall.
    QList<QRect> tall;
    for (int i = 0; i < 3; ++i) {
        tall << QRect(0, i * 400, 300, 300);
    }
    EXPECT_TRUE(PinArrangeLayout::packRects(tall, 300, 700).isEmpty());
    EXPECT_TRUE(PinArrangeLayout::packRects({}, 300, 700).isEmpty());
    EXPECT_TRUE(PinArrangeLayout::packRects({QRect(0, 0, 10, 10)}, 0, 700).isEmpty());
}

} // namespace
