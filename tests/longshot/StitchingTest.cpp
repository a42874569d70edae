#include "LongShotTestImages.h"
#include "support/LogCapture.h"

#include "longshotmatch/DetectDisplacement.h"
#include "longshot/JuxLongImage.h"
#include "longshot/JuxStitching.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <QPainter>
#include <QTransform>

#include <cfloat>
#include <vector>

using longshot_test::tallFixture;
using longshot_test::viewOf;

namespace {

constexpr int kView = 300;

struct ScrollRun
{
    std::vector<int> results;
    int framePos = 0;
};

// Feeds the views at the given tops of the document to the engine.
ScrollRun scrollThrough(JuxStitching& engine, const QImage& document, const std::vector<int>& tops,
                        int view = kView)
{
    ScrollRun run;
    for (int top : tops) {
        run.results.push_back(engine.tryAddImage(viewOf(document, top, view), 0, 0, false));
    }
    run.framePos = engine.mFramePos;
    return run;
}

std::vector<int> topsFrom(int first, int last, int step)
{
    std::vector<int> tops;
    for (int t = first; step > 0 ? t < last : t > last; t += step) {
        tops.push_back(t);
    }
    tops.push_back(last);
    return tops;
}

QImage transposed(const QImage& image)
{
    return image.transformed(QTransform(0, 1, 1, 0, 0, 0));
}

} // namespace

// A hand scrolls the fixture at uneven steps; the stitched image is the document, pixel for pixel.
struct ScrollCase
{
    const char* name;
    int first;
    int last;
    int step;
};

class StitchingScroll : public ::testing::TestWithParam<ScrollCase>
{
};

TEST_P(StitchingScroll, RebuildsTheDocumentExactly)
{
    const QImage document = tallFixture();
    ASSERT_FALSE(document.isNull());
    const ScrollCase& c = GetParam();
    JuxStitching engine(1);
    const ScrollRun run = scrollThrough(engine, document, topsFrom(c.first, c.last, c.step));
    for (size_t i = 1; i < run.results.size(); ++i) {
        EXPECT_EQ(run.results[i], c.step > 0 ? JuxStitchResult::AddedAtEnd : JuxStitchResult::AddedAtHead)
            << "frame " << i;
    }
    const int top = std::min(c.first, c.last);
    const int bottom = std::max(c.first, c.last) + kView;
    ASSERT_EQ(engine.size(), QSize(document.width(), bottom - top));
    EXPECT_TRUE(engine.toImage(0, engine.length()) == viewOf(document, top, bottom - top));
    EXPECT_EQ(run.framePos, c.step > 0 ? c.last - c.first : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StitchingScroll,
                         ::testing::Values(ScrollCase{"DownThePaintingAndBark", 0, 1800, 47},
                                           ScrollCase{"DownInLargeSteps", 100, 1700, 131},
                                           ScrollCase{"BackUpFromTheMiddle", 1500, 300, -61}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST(StitchingScrollMore, FixedHeaderAppearsOnceAboveTheContent)
{
    const QImage document = tallFixture();
    const int header = 40;
    QImage banner(document.width(), header, QImage::Format_RGB32);
    banner.fill(qRgb(20, 90, 160));
    {
        QPainter p(&banner);
        p.fillRect(10, 10, 120, 20, Qt::white);
    }
    JuxStitching engine(1);
    const std::vector<int> tops = topsFrom(0, 1200, 53);
    for (int top : tops) {
        QImage frame(document.width(), kView, QImage::Format_RGB32);
        QPainter p(&frame);
        p.drawImage(0, 0, banner);
        p.drawImage(0, header, viewOf(document, top, kView - header));
        p.end();
        engine.tryAddImage(frame, 0, 0, false);
    }
    const QImage result = engine.toImage(0, engine.length());
    ASSERT_EQ(result.height(), header + 1200 + kView - header);
    EXPECT_TRUE(result.copy(0, 0, document.width(), header) == banner);
    EXPECT_TRUE(result.copy(0, header, document.width(), result.height() - header)
                == viewOf(document, 0, 1200 + kView - header));
}

TEST(StitchingScrollMore, HorizontalScrollGrowsToTheRight)
{
    const QImage wide = transposed(tallFixture().copy(0, 0, 320, 1400)); // 1400 x 320
    JuxStitching engine(0);
    for (int left : topsFrom(0, 1000, 43)) {
        engine.tryAddImage(wide.copy(left, 0, 400, wide.height()), 0, 0, false);
    }
    ASSERT_EQ(engine.size(), QSize(1400, 320));
    EXPECT_TRUE(engine.toImage(0, engine.length()) == wide);
}

TEST(StitchingSteps, IdenticalAndNearlyIdenticalFramesAreNoMovement)
{
    const QImage document = tallFixture();
    JuxStitching engine(1);
    engine.tryAddImage(viewOf(document, 500, kView), 0, 0, false);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 500, kView), 0, 0, false), JuxStitchResult::NoNewContent);
    QImage caret = viewOf(document, 500, kView);
    QPainter(&caret).fillRect(100, 100, 2, 18, Qt::black);
    EXPECT_EQ(engine.tryAddImage(caret, 0, 0, false), JuxStitchResult::NoNewContent);
    EXPECT_EQ(engine.mFramePos, 0);
    EXPECT_EQ(engine.length(), kView);
}

TEST(StitchingSteps, ScrollingBackInsideTheImageMovesTheFrameOnly)
{
    const QImage document = tallFixture();
    JuxStitching engine(1);
    scrollThrough(engine, document, {400, 450, 500});
    ASSERT_EQ(engine.mFramePos, 100);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 440, kView), 0, 0, false), JuxStitchResult::NoNewContent);
    EXPECT_EQ(engine.mFramePos, 40);
    EXPECT_EQ(engine.length(), 400);
}

TEST(StitchingSteps, MoreThanHalfAViewIsNotMatchedAndKeepsTheReference)
{
    const QImage document = tallFixture();
    JuxStitching engine(1);
    // The bark texture: flat painted bands would let a wrong offset match as well.
    engine.tryAddImage(viewOf(document, 1300, kView), 0, 0, false);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 1300 + 200, kView), 0, 0, false), JuxStitchResult::MatchFailed);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 1300 + 200, kView), 0, 0, true), JuxStitchResult::LengthLimit);
    // The next frame is still compared with the last accepted one.
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 1300 + 60, kView), 0, 0, false), JuxStitchResult::AddedAtEnd);
    EXPECT_EQ(engine.length(), kView + 60);
}

TEST(StitchingSteps, MaximumLengthRefusesBeforeWriting)
{
    const QImage document = tallFixture();
    JuxStitching engine(1);
    engine.tryAddImage(viewOf(document, 0, kView), 0, 350, false);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 60, kView), 0, 350, false), JuxStitchResult::LengthLimit);
    EXPECT_EQ(engine.length(), kView);
    EXPECT_EQ(engine.mFramePos, 0);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 40, kView), 0, 350, false), JuxStitchResult::AddedAtEnd);
    // At the maximum a frame that does not match reports the limit.
    EXPECT_EQ(engine.tryAddImage(tallFixture().mirrored(), 0, 340, false), JuxStitchResult::LengthLimit);
}

TEST(StitchingSteps, FrameOfAnotherSizeFailsUntilTheReferenceIsReset)
{
    const QImage document = tallFixture();
    JuxStitching engine(1);
    engine.tryAddImage(viewOf(document, 0, kView), 0, 0, false);
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 40, kView + 10), 0, 0, false), JuxStitchResult::MatchFailed);
    engine.resetReference(viewOf(document, 0, kView + 10));
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 40, kView + 10), 0, 0, false), JuxStitchResult::AddedAtEnd);
}

// Frames wider than 512 columns compare equal in grey whatever their width; a narrower frame must
// neither be reported as placed nor move the frame position.
TEST(StitchingSteps, NarrowerWideFrameIsRefusedNotReportedAsPlaced)
{
    const QImage document = tallFixture().scaledToWidth(700);
    JuxStitching engine(1);
    engine.tryAddImage(viewOf(document, 0, kView), 0, 0, false);
    const QImage narrower = document.copy(0, 50, 699, kView);
    EXPECT_EQ(engine.tryAddImage(narrower, 0, 0, false), JuxStitchResult::MatchFailed);
    EXPECT_EQ(engine.mFramePos, 0);
    EXPECT_EQ(engine.length(), kView);
    // Stitching goes on from the last accepted frame.
    EXPECT_EQ(engine.tryAddImage(viewOf(document, 50, kView), 0, 0, false), JuxStitchResult::AddedAtEnd);
    EXPECT_TRUE(engine.toImage(0, engine.length()) == viewOf(document, 0, kView + 50));
}

TEST(StitchingCrop, CropsOnlyValidRanges)
{
    const QImage document = tallFixture();
    JuxStitching engine(1);
    scrollThrough(engine, document, {0, 50, 100});
    const int length = engine.length();
    EXPECT_TRUE(engine.crop(0, length));
    EXPECT_EQ(engine.length(), length);
    EXPECT_FALSE(engine.crop(5, 5));
    EXPECT_FALSE(engine.crop(0, length + 1));
    EXPECT_TRUE(engine.crop(30, 200));
    EXPECT_TRUE(engine.toImage(0, engine.length()) == viewOf(document, 30, 170));
}

TEST(StitchingEmpty, NullFirstFrameLeavesNoImage)
{
    JuxStitching engine(1);
    EXPECT_EQ(engine.tryAddImage(QImage(), 0, 0, false), JuxStitchResult::NoNewContent);
    EXPECT_EQ(engine.longImage(), nullptr);
    EXPECT_FALSE(engine.size().isValid());
    EXPECT_TRUE(engine.toImage(0, 1).isNull());
}

TEST(DisplacementDetection, FindsTheOffsetOfAShiftedFrame)
{
    const QImage document = tallFixture();
    const cv::Mat reference = DetectDisplacement::QImage2MatGray(viewOf(document, 800, kView), false, 512);
    for (int shift : {-120, -37, -1, 1, 64, 149}) {
        const cv::Mat current = DetectDisplacement::QImage2MatGray(viewOf(document, 800 + shift, kView), false, 512);
        EXPECT_EQ(DetectDisplacement::detectDisplacement(reference, current, 2), -shift) << shift;
    }
    const cv::Mat down = DetectDisplacement::QImage2MatGray(viewOf(document, 840, kView), false, 512);
    EXPECT_EQ(DetectDisplacement::detectDisplacement(reference, down, 1), reference.rows);
}

TEST(DisplacementDetection, InvalidImageGivesEmptyMatrixWithWarning)
{
    velmo::test::LogCapture log;
    EXPECT_TRUE(DetectDisplacement::QImage2MatGray(QImage(), false, 512).empty());
    EXPECT_TRUE(log.contains(QStringLiteral("[QImage2MatGray]")));
    const cv::Mat wide = DetectDisplacement::QImage2MatGray(QImage(900, 40, QImage::Format_RGB32), true, 512);
    EXPECT_EQ(wide.rows, 900);
    EXPECT_EQ(wide.cols, 40);
}

TEST(DisplacementDetection, MatchRequiresOneSizeOfGreyImages)
{
    const cv::Mat a(10, 10, CV_8UC1, cv::Scalar(0));
    const cv::Mat b(10, 11, CV_8UC1, cv::Scalar(0));
    EXPECT_THROW(DetectDisplacement::matchImageFast(a, b, 0, a), cv::Exception);
    EXPECT_EQ(DetectDisplacement::matchImageFast(a, a, 0, a), FLT_MAX); // nothing changed: nothing compared
    EXPECT_EQ(DetectDisplacement::matchImageFast(a, a, 10, a), FLT_MAX);
}

TEST(DisplacementDetection, ClearOffsetMaskKeepsTheBestHalf)
{
    cv::Mat mask = cv::Mat::zeros(8, 1, CV_8U);
    cv::Mat scores(8, 1, CV_32F, cv::Scalar(FLT_MAX));
    const int ks[] = {-3, -1, 1, 2};
    const float values[] = {0.4f, 0.1f, 0.9f, 0.05f};
    for (int i = 0; i < 4; ++i) {
        mask.at<uchar>(4 + ks[i]) = 255;
        scores.at<float>(4 + ks[i]) = values[i];
    }
    int best = 0;
    float score = 0;
    DetectDisplacement::clearOffsetMaskByScore(mask, scores, 0.5, &best, &score);
    EXPECT_EQ(best, 2);
    EXPECT_FLOAT_EQ(score, 0.05f);
    EXPECT_EQ(cv::countNonZero(mask), 2);
    EXPECT_NE(mask.at<uchar>(4 - 1), 0);
    velmo::test::LogCapture log;
    cv::Mat none = cv::Mat::zeros(8, 1, CV_8U);
    DetectDisplacement::clearOffsetMaskByScore(none, scores, 0.5, &best, &score);
    EXPECT_EQ(best, 0);
    EXPECT_EQ(score, FLT_MAX);
    EXPECT_TRUE(log.contains(QStringLiteral("No valid offset candidates")));
}

TEST(DisplacementDetection, HalfFrameInputCoversTheGrowingSide)
{
    const QImage frame = longshot_test::numberedRows(10, 0, 101);
    QImage out;
    int pos = 0;
    ASSERT_TRUE(JuxStitching::makeHalfFrameContactInput(1, 1, frame, 40, 141, &out, &pos));
    EXPECT_EQ(out.height(), 50);
    EXPECT_EQ(longshot_test::rowNumberOf(out, 0), 51);
    EXPECT_EQ(pos, 91);
    ASSERT_TRUE(JuxStitching::makeHalfFrameContactInput(1, 0, frame, -20, 81, &out, &pos));
    EXPECT_EQ(longshot_test::rowNumberOf(out, 0), 0);
    EXPECT_EQ(pos, -20);
    EXPECT_FALSE(JuxStitching::makeHalfFrameContactInput(1, 2, frame, 0, 101, &out, &pos));
    EXPECT_FALSE(JuxStitching::makeHalfFrameContactInput(1, 1, QImage(), 0, 101, &out, &pos));
    EXPECT_FALSE(JuxStitching::makeHalfFrameContactInput(1, 1, frame, 0, 101, nullptr, &pos));
}

// An enlarged photograph has gradients so smooth that a shift by one row stays within the
// per-pixel tolerance: the offsets tie on mismatches, and the closer match must win.
TEST(StitchingScrollMore, SmoothEnlargedContentStaysExact)
{
    const QImage document = tallFixture().scaledToWidth(1200, Qt::SmoothTransformation);
    JuxStitching engine(1);
    for (int i = 0; i < 16; ++i) {
        engine.tryAddImage(viewOf(document, i * 73, 700), 0, 0, false);
        ASSERT_EQ(engine.mFramePos, i * 73) << "frame " << i;
    }
    EXPECT_TRUE(engine.toImage(0, engine.length()) == viewOf(document, 0, 15 * 73 + 700));
}
