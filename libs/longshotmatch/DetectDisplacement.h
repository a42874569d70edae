#pragma once

#include "longshotmatch/JuxLongShotMatchGlobal.h"

#include <opencv2/core.hpp>

#include <QImage>

#include <utility>
#include <vector>

// How far the content of one grab moved against the previous one, in grey rows. Offset k means
// that row r of the reference shows what row r + k of the current frame shows; scrolling forward
// gives a negative k.
namespace DetectDisplacement {

// Grey, optionally rotated 90° clockwise (a frame's x axis becomes the rows), at most `maxWidth`
// columns wide with the rows kept. Empty for an invalid image.
JUXLONGSHOTMATCH_EXPORT cv::Mat QImage2MatGray(const QImage& image, bool rotateClockwise, int maxWidth);
// Mode 2 admits offsets of both signs, 1 only positive, 0 only negative ones. 0 when nothing
// moved; the reference's row count when no offset is clearly best (see DisplacementJudge).
JUXLONGSHOTMATCH_EXPORT int detectDisplacement(const cv::Mat& reference, const cv::Mat& current, int mode);
// Coarse to fine inside the changed region (width 1/32 doubling to full, the better half of the
// candidates kept per pass): the last pass's candidates and scores, its best first. Empty when
// nothing changed.
JUXLONGSHOTMATCH_EXPORT std::vector<std::pair<int, float>>
searchCoarseToFine(const cv::Mat& reference, const cv::Mat& current, int mode);
// Bounding box of the pixels that differ by more than 10; `mask` receives them inside it.
JUXLONGSHOTMATCH_EXPORT cv::Rect findChangedRegion(const cv::Mat& a, const cv::Mat& b,
                                                   cv::Mat* mask = nullptr);
JUXLONGSHOTMATCH_EXPORT void prepareGray(cv::Mat& mat);
JUXLONGSHOTMATCH_EXPORT cv::Mat calcOffsetScoreMat(const cv::Mat& img1, const cv::Mat& img2,
                                                   const cv::Mat& cmpMask, const cv::Mat& offsetMask,
                                                   cv::Size workSize);
// Keeps the best (1 - ratio) share of the candidates in the offset mask.
JUXLONGSHOTMATCH_EXPORT void clearOffsetMaskByScore(cv::Mat& offsetMask, const cv::Mat& scores, double ratio,
                                                    int* bestOffset, float* bestScore);
// Share of mismatching pixels among the changed ones for offset k; FLT_MAX when none compare.
JUXLONGSHOTMATCH_EXPORT float matchImageFast(const cv::Mat& img1, const cv::Mat& img2, int offset,
                                             const cv::Mat& cmpMask);
} // namespace DetectDisplacement
