// The shielded-rectangle detection: avatars, nicknames and buttons found in drawn screenshots,
// and each step on a small picture that shows what it keeps and what it drops.
#include "ChatScreenshotFixture.h"

#include "smarttools/objdet/ShieldedRegions.h"

#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace ShieldedRegionsTest {

cv::Rect toCv(const QRect& r)
{
    return cv::Rect(r.x(), r.y(), r.width(), r.height());
}

std::vector<DetectedRegion> detect(const cv::Mat& image, std::vector<cv::Rect> shielded = {})
{
    ShieldedDetectionInput input;
    input.image = &image;
    input.shielded = std::move(shielded);
    return detectShieldedRegions(input);
}

const DetectedRegion* regionAt(const std::vector<DetectedRegion>& regions, const QRect& r)
{
    for (const DetectedRegion& region : regions) {
        if (region.x == r.x() && region.y == r.y() && region.width == r.width() && region.height == r.height()) {
            return &region;
        }
    }
    return nullptr;
}

// Captures what the detection writes to standard output.
struct CoutCapture {
    std::ostringstream text;
    std::streambuf* old = std::cout.rdbuf(text.rdbuf());
    ~CoutCapture() { std::cout.rdbuf(old); }
};

DetectedRegion region(int x, int y, int w, int h, int kind)
{
    DetectedRegion r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.kind = kind;
    return r;
}

TEST(ShieldedRegions, AnEmptyImageGivesNoRegionsInsteadOfAnOpenCvError)
{
    const cv::Mat empty;
    EXPECT_NO_THROW(EXPECT_TRUE(detect(empty).empty()));
    ShieldedDetectionInput missing;
    EXPECT_NO_THROW(EXPECT_TRUE(detectShieldedRegions(missing).empty()));
}

TEST(ShieldedRegions, PixelsOfAnotherLayoutReachTheCallerAsAnOpenCvError)
{
    for (int type : {CV_8UC1, CV_8UC2, CV_16UC3, CV_32FC3}) {
        const cv::Mat image(40, 40, type, cv::Scalar::all(0));
        EXPECT_THROW(detect(image), cv::Exception) << type;
    }
}

TEST(ShieldedRegions, AChatScreenshotYieldsItsAvatarsNicknamesAndButtonGroupedByLook)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(QSize(480, 360), 4);
    const cv::Mat image = bgrPixels(chat.image);
    const cv::Mat before = image.clone();
    CoutCapture out;
    const std::vector<DetectedRegion> regions = detect(image);
    EXPECT_EQ(out.text.str(), "Shielded Rectangles Count: 0\n");
    EXPECT_EQ(cv::norm(image, before, cv::NORM_INF), 0.0) << "the caller's pixels are never written";

    QVector<int> avatarIds;
    for (int i = 0; i < chat.avatars.size(); ++i) {
        const DetectedRegion* avatar = regionAt(regions, chat.avatars[i]);
        ASSERT_NE(avatar, nullptr) << "avatar " << i;
        EXPECT_EQ(avatar->kind, RegionAvatar);
        avatarIds.append(avatar->id);
        const DetectedRegion* nickname = regionAt(regions, chat.nicknames[i]);
        ASSERT_NE(nickname, nullptr) << "nickname " << i;
        EXPECT_EQ(nickname->kind, RegionNickname);
    }
    EXPECT_EQ(avatarIds[0], avatarIds[2]) << "one sender's avatars look alike";
    EXPECT_EQ(avatarIds[1], avatarIds[3]);
    EXPECT_NE(avatarIds[0], avatarIds[1]);
    const DetectedRegion* button = regionAt(regions, chat.sendButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, RegionButton);
    for (const DetectedRegion& r : regions) {
        EXPECT_TRUE(r.kind == RegionNickname || r.kind == RegionAvatar || r.kind == RegionButton) << r.kind;
        EXPECT_GE(r.id, 1);
        EXPECT_TRUE(cv::Rect(0, 0, image.cols, image.rows).contains(cv::Point(r.x + r.width - 1, r.y + r.height - 1)));
    }
}

TEST(ShieldedRegions, ShieldedRectanglesHideWhatLiesInsideThemOnly)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(QSize(480, 360), 4);
    const cv::Mat image = bgrPixels(chat.image);
    const QRect first = chat.avatars[0];
    struct Case {
        const char* name;
        cv::Rect shield;
        bool firstAvatarFound;
    } cases[] = {
        {"around the first avatar", toCv(first.adjusted(-2, -2, 2, 2)), false},
        {"partly outside the image, over the first avatar", cv::Rect(-100, -100, first.right() + 103, first.bottom() + 103), false},
        {"wholly outside the image", cv::Rect(500, 400, 50, 50), true},
        {"empty", cv::Rect(first.x(), first.y(), 0, 0), true},
    };
    for (const Case& c : cases) {
        CoutCapture out;
        const std::vector<DetectedRegion> regions = detect(image, {c.shield});
        EXPECT_EQ(out.text.str(), "Shielded Rectangles Count: 1\n") << c.name;
        EXPECT_EQ(regionAt(regions, first) != nullptr, c.firstAvatarFound) << c.name;
        EXPECT_NE(regionAt(regions, chat.avatars[2]), nullptr) << c.name;
    }
}

TEST(ShieldedRegions, TheEdgeMaskMarksPixelsBesideBrighterOnesOutsideTheShields)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    picture.setPixelColor(10, 10, QColor(190, 190, 190)); // 10 darker: not an edge
    picture.setPixelColor(20, 10, QColor(180, 180, 180)); // 20 darker: an edge
    picture.setPixelColor(30, 10, QColor(100, 100, 100));
    const cv::Mat image = bgrPixels(picture);
    const cv::Mat mask = buildEdgeMask(image, {cv::Rect(28, 8, 5, 5)});
    EXPECT_EQ(mask.at<uchar>(10, 10), 0);
    EXPECT_EQ(mask.at<uchar>(10, 20), 255);
    EXPECT_EQ(mask.at<uchar>(10, 30), 0) << "inside a shield";
    EXPECT_EQ(cv::countNonZero(mask), 1);
}

TEST(ShieldedRegions, LongStraightLinesLeaveTheMaskByTheImageSize)
{
    struct Case {
        const char* name;
        int imageWidth;
        int lineLength;
        bool removed;
    } cases[] = {
        {"small image, 120 px line", 400, 120, true},
        {"small image, 80 px line", 400, 80, false},
        {"wide image, 120 px line", 1000, 120, false},
        {"wide image, 200 px line", 1000, 200, true},
    };
    for (const Case& c : cases) {
        const cv::Mat image(300, c.imageWidth, CV_8UC3, cv::Scalar(255, 255, 255));
        cv::Mat mask = cv::Mat::zeros(300, c.imageWidth, CV_8U);
        cv::line(mask, cv::Point(20, 100), cv::Point(20 + c.lineLength - 1, 100), cv::Scalar(255));
        cv::line(mask, cv::Point(10, 20), cv::Point(10, 20 + c.lineLength - 1), cv::Scalar(255));
        mask.at<uchar>(250, 5) = 255; // a lone dot stays either way
        const cv::Mat result = removeLongLines(mask, image);
        EXPECT_EQ(result.at<uchar>(250, 5), 255) << c.name;
        EXPECT_EQ(result.at<uchar>(100, 20 + c.lineLength / 2) == 0, c.removed) << c.name;
        EXPECT_EQ(result.at<uchar>(20 + c.lineLength / 2, 10) == 0, c.removed) << c.name;
    }
}

RegionContour boxContour(int x, int y, int w, int h)
{
    return {cv::Point(x, y), cv::Point(x, y + h - 1), cv::Point(x + w - 1, y + h - 1), cv::Point(x + w - 1, y)};
}

TEST(ShieldedRegions, CandidatesAreClassifiedByShapeAndColours)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 40, 40);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    painter.fillRect(QRect(0, 0, 40, 40), gradient);           // many colours, square
    painter.fillRect(QRect(50, 0, 40, 40), QColor(30, 30, 30)); // one colour, square
    painter.fillRect(QRect(100, 0, 80, 30), gradient);         // wide
    painter.fillRect(QRect(0, 50, 40, 40), QColor(250, 250, 250));
    painter.end();
    const cv::Mat image = bgrPixels(picture);
    struct Case {
        const char* name;
        RegionContour contour;
        int kind; // 0: no region
    } cases[] = {
        {"many-coloured square", boxContour(0, 0, 40, 40), RegionAvatar},
        {"one-coloured square", boxContour(50, 0, 40, 40), RegionButton},
        {"wide box", boxContour(100, 0, 80, 30), RegionButton},
        {"nearly white", boxContour(0, 50, 40, 40), 0},
        {"two pixels wide", boxContour(0, 0, 2, 40), 0},
        {"area below 10", boxContour(0, 0, 4, 4), 0},
    };
    for (const Case& c : cases) {
        const std::vector<DetectedRegion> regions = classifyCandidates({c.contour}, image);
        if (c.kind == 0) {
            EXPECT_TRUE(regions.empty()) << c.name;
        } else {
            ASSERT_EQ(regions.size(), 1u) << c.name;
            EXPECT_EQ(regions[0].kind, c.kind) << c.name;
            EXPECT_EQ(regions[0].id, 0) << c.name;
        }
    }
}

TEST(ShieldedRegions, TheContourWalkEntersOnlyEvenlyBorderedBoxes)
{
    // A plain grey panel holding a lighter square.
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(QRect(10, 10, 120, 120), QColor(120, 120, 120));
    painter.fillRect(QRect(50, 50, 30, 30), QColor(220, 220, 220));
    painter.end();
    const cv::Mat image = bgrPixels(picture);
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    const std::vector<RegionContour> contours = collectCandidateContours(buildEdgeMask(image, {}), gray);
    bool panel = false;
    bool inner = false;
    for (const RegionContour& c : contours) {
        const cv::Rect r = cv::boundingRect(c);
        panel = panel || r == cv::Rect(10, 10, 120, 120);
        inner = inner || (r.x >= 49 && r.x <= 51 && r.width >= 28 && r.width <= 32);
    }
    EXPECT_TRUE(panel);
    EXPECT_TRUE(inner) << "the square inside the plain panel is reached";
}

TEST(ShieldedRegions, TwoPeakShareCountsTheTwoMostFrequentGreyLevels)
{
    cv::Mat g(10, 10, CV_8U, cv::Scalar(7));
    g.rowRange(0, 3).setTo(200);
    g.at<uchar>(9, 9) = 201;
    g.at<uchar>(9, 8) = 0;
    const std::pair<int, int> zero = twoPeakShare(g, 0);
    EXPECT_EQ(zero.first, 68);
    EXPECT_EQ(zero.second, 30);
    const std::pair<int, int> wide = twoPeakShare(g, 1);
    EXPECT_EQ(wide.first, 68);
    EXPECT_EQ(wide.second, 31) << "200 and its neighbour 201";
}

TEST(ShieldedRegions, AvatarOverlapsRemoveWhatTheyCoverMoreThanHalf)
{
    std::vector<DetectedRegion> regions {region(0, 0, 40, 40, RegionAvatar), region(0, 0, 40, 40, RegionAvatar),
                                         region(100, 0, 40, 40, RegionAvatar), region(120, 0, 30, 10, RegionButton),
                                         region(135, 20, 40, 10, RegionButton)};
    removeAvatarOverlaps(regions);
    ASSERT_EQ(regions.size(), 2u) << "identical avatars mark each other; a button 2/3 under an avatar goes";
    EXPECT_EQ(regions[0].x, 100);
    EXPECT_EQ(regions[1].x, 135) << "a button an eighth under the avatar stays";
}

TEST(ShieldedRegions, OnlySmallerButtonsInsideLargerOnesAreRemoved)
{
    std::vector<DetectedRegion> regions {region(0, 0, 100, 50, RegionButton), region(10, 10, 20, 10, RegionButton),
                                         region(200, 0, 50, 20, RegionButton), region(200, 0, 50, 20, RegionButton),
                                         region(10, 10, 20, 10, RegionAvatar)};
    removeNestedButtons(regions);
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_EQ(regions[1].x, 200);
    EXPECT_EQ(regions[2].x, 200) << "nested buttons of equal area both stay";
    EXPECT_EQ(regions[3].kind, RegionAvatar) << "only buttons are nested";
}

TEST(ShieldedRegions, ButtonsLevelWithAnAvatarsTopAndCloseToItBecomeNicknames)
{
    struct Case {
        const char* name;
        DetectedRegion button;
        int kind;
    } cases[] = {
        {"right beside the top", region(50, 5, 60, 12, RegionButton), RegionNickname},
        {"left beside the top", region(-70, 5, 60, 12, RegionButton), RegionNickname},
        {"too far right", region(75, 5, 60, 12, RegionButton), RegionButton},
        {"below the top line", region(50, 20, 60, 12, RegionButton), RegionButton},
        {"tall box, larger limit", region(65, 0, 60, 30, RegionButton), RegionNickname},
    };
    for (const Case& c : cases) {
        std::vector<DetectedRegion> regions {region(0, 0, 40, 40, RegionAvatar), c.button};
        markNicknames(regions);
        EXPECT_EQ(regions[1].kind, c.kind) << c.name;
    }
}

TEST(ShieldedRegions, ButtonsRepeatingAnAvatarInItsColumnBecomeAvatars)
{
    QImage picture(100, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, Qt::green);
    gradient.setColorAt(1, Qt::magenta);
    painter.fillRect(QRect(10, 10, 40, 40), gradient);
    painter.fillRect(QRect(10, 60, 40, 40), gradient);
    painter.fillRect(QRect(10, 110, 40, 40), QColor(20, 20, 200));
    painter.end();
    const cv::Mat image = bgrPixels(picture);
    std::vector<DetectedRegion> regions {region(10, 10, 40, 40, RegionAvatar), region(10, 60, 40, 40, RegionButton),
                                         region(10, 110, 40, 40, RegionButton), region(60, 10, 30, 30, RegionButton)};
    completeAvatars(regions, image);
    EXPECT_EQ(regions[1].kind, RegionAvatar);
    EXPECT_EQ(regions[2].kind, RegionButton) << "one colour: still a button";
    EXPECT_EQ(regions[3].kind, RegionButton) << "outside the avatar's column";
}

TEST(ShieldedRegions, SignaturesIgnoreTheDcCoefficientAndAreaOutsideTheImage)
{
    const ChatScreenshotFixture chat = makeChatScreenshot(QSize(480, 360), 4);
    const cv::Mat image = bgrPixels(chat.image);
    const RegionSignature a = regionSignature(image, toCv(chat.avatars[0]));
    EXPECT_FALSE(a[0]);
    EXPECT_EQ(a, regionSignature(image, toCv(chat.avatars[2])));
    EXPECT_NE(a, regionSignature(image, toCv(chat.avatars[1])));
    EXPECT_EQ(regionSignature(image, cv::Rect(600, 600, 10, 10)), RegionSignature {});
}

RegionSignature flipped(RegionSignature s, int count)
{
    for (int i = 1; i <= count; ++i) {
        s[static_cast<size_t>(i)] = !s[static_cast<size_t>(i)];
    }
    return s;
}

TEST(ShieldedRegions, IdsGoToLookAlikesOfOneKindWithinTheKindsLimit)
{
    RegionSignature base {};
    base[5] = base[9] = base[40] = true;
    struct Case {
        const char* name;
        int kind1;
        int kind2;
        int differing;
        bool shared;
    } cases[] = {
        {"avatars 12 apart", RegionAvatar, RegionAvatar, 12, true},
        {"avatars 13 apart", RegionAvatar, RegionAvatar, 13, false},
        {"buttons 4 apart", RegionButton, RegionButton, 4, true},
        {"buttons 5 apart", RegionButton, RegionButton, 5, false},
        {"nicknames 4 apart", RegionNickname, RegionNickname, 4, true},
        {"kinds differ", RegionAvatar, RegionButton, 0, false},
    };
    for (const Case& c : cases) {
        std::vector<DetectedRegion> regions {region(0, 0, 9, 9, c.kind1), region(20, 0, 9, 9, c.kind2)};
        regions[0].signature = base;
        regions[1].signature = flipped(base, c.differing);
        assignRegionIds(regions);
        EXPECT_EQ(regions[0].id, 1) << c.name;
        EXPECT_EQ(regions[1].id, c.shared ? 1 : 2) << c.name;
    }
}

} // namespace ShieldedRegionsTest
