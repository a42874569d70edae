#include "LongShotTestImages.h"
#include "support/LogCapture.h"

#include "longshot/JuxLongImage.h"
#include "longshot/JuxLongImageTile.h"
#include "longshot/LongImageRows.h"

#include <gtest/gtest.h>

#include <QVector>

using longshot_test::numberedRows;
using longshot_test::rowNumberOf;

namespace {

constexpr int kWidth = 16; // 64 bytes per row

JuxLongImageConfig configWithTileRows(qint64 tileRows, bool vertical = true, qint64 fixedSize = kWidth)
{
    JuxLongImageConfig config;
    config.channels = 4;
    config.fixedSize = fixedSize;
    config.vertical = vertical;
    config.tileBytes = tileRows * fixedSize * 4;
    return config;
}

QVector<QPair<qint64, qint64>> tileRanges(const JuxLongImage& image)
{
    QVector<QPair<qint64, qint64>> ranges;
    for (const JuxLongImageTile* tile : image.tiles()) {
        ranges.append({tile->startIndex(), tile->endIndex()});
    }
    return ranges;
}

// Every row of the long image, by the number its pixels carry.
QVector<int> rowNumbers(const JuxLongImage& image)
{
    const QImage all = image.toImage(0, image.logicalLength());
    QVector<int> numbers;
    for (int y = 0; y < all.height(); ++y) {
        numbers.append(rowNumberOf(all, y));
    }
    return numbers;
}

QVector<int> sequence(int from, int count)
{
    QVector<int> v;
    for (int i = 0; i < count; ++i) {
        v.append(from + i);
    }
    return v;
}

using Ranges = QVector<QPair<qint64, qint64>>;

} // namespace

TEST(LongImageWrites, AppendOpensNewTileAndNeverTopsUpTheLastOne)
{
    JuxLongImage image(configWithTileRows(17476));
    EXPECT_TRUE(image.contactImage(numberedRows(kWidth, 0, 1000), 0));
    EXPECT_TRUE(image.contactImage(numberedRows(kWidth, 1000, 100), 1000));
    EXPECT_EQ(tileRanges(image), (Ranges{{0, 1000}, {1000, 1100}}));
    EXPECT_EQ(image.tileMaxHeight(), 17476);
    EXPECT_EQ(rowNumbers(image), sequence(0, 1100));
}

TEST(LongImageWrites, HeadInsertionFillsFirstTileSpareRoomThenOverwrites)
{
    JuxLongImage image(configWithTileRows(17476));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 100, 1000), 0));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 1100, 100), 1000));
    // 500 rows at -100: 100 new rows before the start, 400 over the old rows 100 ... 499.
    QImage frame = numberedRows(kWidth, 0, 500);
    ASSERT_TRUE(image.contactImage(frame, -100));
    EXPECT_EQ(tileRanges(image), (Ranges{{0, 1100}, {1100, 1200}}));
    EXPECT_EQ(image.logicalLength(), 1200);
    EXPECT_EQ(rowNumbers(image), sequence(0, 1200));
}

TEST(LongImageWrites, HeadInsertionBeyondSpareRoomAddsTilesInFront)
{
    // Tiles of 10 rows: a first tile of 6 rows has 4 rows spare; 27 new rows need 3 new tiles.
    JuxLongImage image(configWithTileRows(10));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 27, 6), 0));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 0, 27), -27));
    EXPECT_EQ(image.logicalLength(), 33);
    EXPECT_EQ(rowNumbers(image), sequence(0, 33));
    for (const JuxLongImageTile* tile : image.tiles()) {
        EXPECT_LE(tile->image().height(), 10);
    }
    EXPECT_EQ(image.tiles().first()->startIndex(), 0);
}

TEST(LongImageWrites, OverwriteAcrossTilesAppendsTheRest)
{
    JuxLongImage image(configWithTileRows(10));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 0, 25), 0)); // split into 10, 10, 5
    EXPECT_EQ(tileRanges(image), (Ranges{{0, 10}, {10, 20}, {20, 25}}));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 8, 30), 8));
    EXPECT_EQ(image.logicalLength(), 38);
    EXPECT_EQ(rowNumbers(image), sequence(0, 38));
}

struct RefusedWrite
{
    const char* name;
    QImage (*frame)();
    qint64 startIndex;
    const char* logFragment; // empty: the refusal is silent
};

class LongImageRefusals : public ::testing::TestWithParam<RefusedWrite>
{
};

TEST_P(LongImageRefusals, LeaveTheImageUnchangedAndReportNoWrite)
{
    JuxLongImage image(configWithTileRows(100));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 0, 50), 0));
    velmo::test::LogCapture log;
    EXPECT_FALSE(image.contactImage(GetParam().frame(), GetParam().startIndex));
    EXPECT_EQ(rowNumbers(image), sequence(0, 50));
    if (*GetParam().logFragment) {
        EXPECT_TRUE(log.contains(QString::fromUtf8(GetParam().logFragment))) << log.lines().join(QLatin1Char(10)).toStdString();
    } else {
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(QLatin1Char(10)).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongImageRefusals,
    ::testing::Values(
        RefusedWrite{"GapAfterEnd", [] { return numberedRows(kWidth, 0, 10); }, 51, "Gap is not allowed, startIndex: 51"},
        RefusedWrite{"NarrowerFrame", [] { return numberedRows(kWidth - 1, 0, 10); }, 50, ""},
        RefusedWrite{"OtherPixelSize",
                     [] { return numberedRows(kWidth, 0, 10).convertToFormat(QImage::Format_RGB888); }, 50,
                     "Image channel mismatch"},
        RefusedWrite{"HeadNotReachingStart", [] { return numberedRows(kWidth, 0, 10); }, -20,
                     "Head insertion must reach current start"}),
    [](const ::testing::TestParamInfo<RefusedWrite>& info) { return std::string(info.param.name); });

TEST(LongImageWrites, FirstImageMustStartAtZero)
{
    JuxLongImage image(configWithTileRows(100));
    velmo::test::LogCapture log;
    EXPECT_FALSE(image.contactImage(numberedRows(kWidth, 0, 10), 1));
    EXPECT_TRUE(log.contains(QStringLiteral("Gap is not allowed when appending first image")));
    EXPECT_EQ(image.logicalLength(), 0);
}

TEST(LongImageCrops, RemoveHeadAndTailRebuildTheCutTiles)
{
    JuxLongImage image(configWithTileRows(17476));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 0, 1100), 0));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 1100, 100), 1100));
    image.removeHead(150);
    EXPECT_EQ(tileRanges(image), (Ranges{{0, 950}, {950, 1050}}));
    image.removeTail(1000);
    EXPECT_EQ(tileRanges(image), (Ranges{{0, 950}, {950, 1000}}));
    EXPECT_EQ(rowNumbers(image), sequence(150, 1000));
    image.removeHead(0);
    image.removeTail(1000);
    EXPECT_EQ(image.logicalLength(), 1000);
    image.removeTail(0);
    EXPECT_EQ(image.logicalLength(), 0);
    EXPECT_TRUE(image.tiles().isEmpty());
}

TEST(LongImageCrops, RemoveHeadPastTheEndEmptiesTheImage)
{
    JuxLongImage image(configWithTileRows(100));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 0, 50), 0));
    image.removeHead(50);
    EXPECT_EQ(image.logicalLength(), 0);
    EXPECT_TRUE(image.toImage(0, 1).isNull());
}

TEST(LongImageRanges, InvalidRangesGiveNullImages)
{
    JuxLongImage image(configWithTileRows(100));
    ASSERT_TRUE(image.contactImage(numberedRows(kWidth, 0, 50), 0));
    EXPECT_TRUE(image.toImage(5, 5).isNull());
    EXPECT_TRUE(image.toImage(-1, 5).isNull());
    EXPECT_TRUE(image.toImage(40, 51).isNull());
    const QImage middle = image.toImage(10, 30);
    ASSERT_EQ(middle.size(), QSize(kWidth, 20));
    EXPECT_EQ(rowNumberOf(middle, 0), 10);
    EXPECT_EQ(rowNumberOf(middle, 19), 29);
}

TEST(LongImageRanges, HorizontalImageComesBackInTheFramesOrientation)
{
    // Frames 30 wide and 16 high growing to the right: stored rotated, returned as they came.
    JuxLongImage image(configWithTileRows(100, false, kWidth));
    const QImage a = numberedRows(30, 0, kWidth);
    const QImage b = numberedRows(20, 100, kWidth);
    ASSERT_TRUE(image.contactImage(a, 0));
    ASSERT_TRUE(image.contactImage(b, 30));
    const QImage out = image.toImage(0, 50);
    ASSERT_EQ(out.size(), QSize(50, kWidth));
    EXPECT_EQ(out.copy(0, 0, 30, kWidth), a);
    EXPECT_EQ(out.copy(30, 0, 20, kWidth), b);
}

TEST(LongImageRows, Rotate90RoundTripsEveryPixelSize)
{
    const QImage source = numberedRows(7, 0, 5);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_RGB16,
                                  QImage::Format_Grayscale8, QImage::Format_Mono}) {
        const QImage image = source.convertToFormat(format);
        const QImage clockwise = LongImageRows::rotate90(image, true);
        ASSERT_EQ(clockwise.size(), QSize(5, 7)) << format;
        EXPECT_EQ(clockwise.format(), image.format());
        EXPECT_EQ(clockwise.pixel(4, 0), image.pixel(0, 0)) << format;
        EXPECT_EQ(LongImageRows::rotate90(clockwise, false), image) << format;
    }
    EXPECT_TRUE(LongImageRows::rotate90(QImage(), true).isNull());
}
