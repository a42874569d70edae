#pragma once

// Finds avatars, nicknames and buttons in a screenshot area from its pixels alone, leaving out
// the rectangles already covered by recognised text and codes.

#include "smarttools/objdet/DetectedRegion.h"

#include <opencv2/core.hpp>

#include <QImage>

#include <array>
#include <utility>
#include <vector>

using RegionContour = std::vector<cv::Point>;

struct ShieldedDetectionInput {
    // 8-bit BGR pixels; the detection works on a copy.
    const cv::Mat* image = nullptr;
    std::vector<cv::Rect> shielded;
};

// A deep copy of the image's pixels in the detection's BGR order.
cv::Mat bgrPixels(const QImage& image);

// An empty or missing image gives an empty list; other OpenCV errors propagate as cv::Exception.
std::vector<DetectedRegion> detectShieldedRegions(const ShieldedDetectionInput& input);

// The steps, in the order the detection runs them.
cv::Mat buildEdgeMask(const cv::Mat& image, const std::vector<cv::Rect>& shielded);
cv::Mat removeLongLines(const cv::Mat& mask, const cv::Mat& image);
std::vector<RegionContour> collectCandidateContours(const cv::Mat& mask, const cv::Mat& gray);
// (keep, descend)
std::pair<bool, bool> classifyContour(const RegionContour& contour, const cv::Mat& gray);
std::vector<DetectedRegion> classifyCandidates(const std::vector<RegionContour>& contours, const cv::Mat& image);
void completeAvatars(std::vector<DetectedRegion>& regions, const cv::Mat& image);
void removeAvatarOverlaps(std::vector<DetectedRegion>& regions);
void removeNestedButtons(std::vector<DetectedRegion>& regions);
void markNicknames(std::vector<DetectedRegion>& regions);
RegionSignature regionSignature(const cv::Mat& image, const cv::Rect& rect);
void assignRegionIds(std::vector<DetectedRegion>& regions);
// Pixel counts of the two most frequent grey levels (each with `radius` levels either side).
std::pair<int, int> twoPeakShare(const cv::Mat& gray, int radius);
