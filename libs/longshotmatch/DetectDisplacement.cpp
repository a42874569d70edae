#include "longshotmatch/DetectDisplacement.h"

#include "longshotmatch/DisplacementJudge.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

#include <QDebug>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace JuxMatchRun {

// Counts the changed pixels of a run and those among them that differ by more than 10.
// Branch-free on bytes, so the compiler turns it into vector code.
void countRun(const uchar* a, const uchar* b, const uchar* m1, const uchar* m2, size_t n, long long& counted,
              long long& mismatches)
{
    unsigned runCounted = 0;
    unsigned runMismatches = 0;
    for (size_t c = 0; c < n; ++c) {
        const uchar use = (m1[c] | m2[c]) != 0;
        const uchar diff = a[c] > b[c] ? uchar(a[c] - b[c]) : uchar(b[c] - a[c]);
        const uchar differs = diff > 10;
        runCounted += use;
        runMismatches += use & differs;
    }
    counted += runCounted;
    mismatches += runMismatches;
}

} // namespace JuxMatchRun

namespace DetectDisplacement {

namespace {

void thresholdTo255(cv::Mat& mat)
{
    cv::threshold(mat, mat, 10, 255, cv::THRESH_BINARY);
}

// Mean absolute difference over the changed pixels at offset k: tells apart offsets whose share of
// mismatches ties, as on smooth gradients where a shift by one row stays within the tolerance.
double meanAbsDiffAtOffset(const cv::Mat& img1, const cv::Mat& img2, int offset, const cv::Mat& cmpMask)
{
    const int first = std::max(0, -offset);
    const int last = std::min(img1.rows, img1.rows - offset);
    long long sum = 0;
    long long counted = 0;
    for (int r = first; r < last; ++r) {
        const uchar* a = img1.ptr<uchar>(r);
        const uchar* b = img2.ptr<uchar>(r + offset);
        const uchar* m1 = cmpMask.ptr<uchar>(r);
        const uchar* m2 = cmpMask.ptr<uchar>(r + offset);
        for (int c = 0; c < img1.cols; ++c) {
            if (m1[c] | m2[c]) {
                sum += std::abs(int(a[c]) - int(b[c]));
                ++counted;
            }
        }
    }
    return counted ? double(sum) / double(counted) : DBL_MAX;
}

int breakScoreTie(const cv::Mat& img1, const cv::Mat& img2, const cv::Mat& cmpMask, const cv::Mat& offsetMask,
                  const cv::Mat& scores, int best, float bestScore)
{
    const int half = offsetMask.rows / 2;
    int chosen = best;
    double chosenDiff = -1;
    for (int k = -half; k < half; ++k) {
        if (offsetMask.at<uchar>(half + k) == 0 || scores.at<float>(half + k) != bestScore) {
            continue;
        }
        const double diff = meanAbsDiffAtOffset(img1, img2, k, cmpMask);
        if (chosenDiff < 0 || diff < chosenDiff) {
            chosen = k;
            chosenDiff = diff;
        }
    }
    return chosen;
}

} // namespace

cv::Mat QImage2MatGray(const QImage& image, bool rotateClockwise, int maxWidth)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        qWarning() << "[QImage2MatGray] Error: the image is invalid";
        return cv::Mat();
    }
    const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC4, const_cast<uchar*>(rgb.constBits()),
                       size_t(rgb.bytesPerLine()));
    cv::Mat grey;
    cv::cvtColor(view, grey, cv::COLOR_BGRA2GRAY);
    if (rotateClockwise) {
        cv::rotate(grey, grey, cv::ROTATE_90_CLOCKWISE);
    }
    if (maxWidth > 0 && grey.cols > maxWidth && grey.rows >= 1) {
        cv::Mat small;
        cv::resize(grey, small, cv::Size(maxWidth, grey.rows), 0, 0, cv::INTER_AREA);
        grey = small;
    }
    return grey;
}

void prepareGray(cv::Mat& mat)
{
    if (mat.channels() == 3) {
        cv::cvtColor(mat, mat, cv::COLOR_BGR2GRAY);
    } else if (mat.channels() == 4) {
        cv::cvtColor(mat, mat, cv::COLOR_BGRA2GRAY);
    }
    if (mat.cols > 512) {
        cv::Mat small;
        cv::resize(mat, small, cv::Size(512, mat.rows), 0, 0, cv::INTER_LINEAR);
        mat = small;
    }
}

cv::Rect findChangedRegion(const cv::Mat& a, const cv::Mat& b, cv::Mat* mask)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    thresholdTo255(diff);
    cv::Mat colProfile;
    cv::Mat rowProfile;
    cv::reduce(diff, colProfile, 0, cv::REDUCE_MAX);
    cv::reduce(diff, rowProfile, 1, cv::REDUCE_MAX);
    std::vector<cv::Point> cols;
    cv::findNonZero(colProfile, cols);
    if (cols.empty()) {
        return cv::Rect(0, 0, 0, 0);
    }
    std::vector<cv::Point> rows;
    cv::findNonZero(rowProfile, rows);
    const int x = cols.front().x;
    const int y = rows.front().y;
    const cv::Rect box(x, y, cols.back().x - x + 1, rows.back().y - y + 1);
    if (mask) {
        *mask = diff(box).clone();
    }
    return box;
}

float matchImageFast(const cv::Mat& img1, const cv::Mat& img2, int offset, const cv::Mat& cmpMask)
{
    CV_Assert(img1.type() == CV_8UC1 && img2.type() == CV_8UC1 && cmpMask.type() == CV_8UC1);
    CV_Assert(img1.size() == img2.size() && img1.size() == cmpMask.size());
    if (img1.empty()) {
        return FLT_MAX;
    }
    const int rows = img1.rows;
    const int cols = img1.cols;
    const int first = std::max(0, -offset);
    const int last = std::min(rows, rows - offset);
    if (first >= last) {
        return FLT_MAX;
    }
    long long counted = 0;
    long long mismatches = 0;
    if (img1.isContinuous() && img2.isContinuous() && cmpMask.isContinuous()) {
        // The compared rows lie back to back in memory: one run, without a loop per row (the
        // coarse passes have very short rows).
        const size_t from = size_t(first) * size_t(cols);
        const size_t shifted = size_t(first + offset) * size_t(cols);
        JuxMatchRun::countRun(img1.data + from, img2.data + shifted, cmpMask.data + from, cmpMask.data + shifted,
                              size_t(last - first) * size_t(cols), counted, mismatches);
    } else {
        for (int r = first; r < last; ++r) {
            JuxMatchRun::countRun(img1.ptr<uchar>(r), img2.ptr<uchar>(r + offset), cmpMask.ptr<uchar>(r),
                                  cmpMask.ptr<uchar>(r + offset), size_t(cols), counted, mismatches);
        }
    }
    if (counted == 0) {
        return FLT_MAX;
    }
    return float(mismatches) / float(counted);
}

cv::Mat calcOffsetScoreMat(const cv::Mat& img1, const cv::Mat& img2, const cv::Mat& cmpMask,
                           const cv::Mat& offsetMask, cv::Size workSize)
{
    const int w = workSize.width;
    const int h = workSize.height;
    cv::Mat a = img1;
    cv::Mat b = img2;
    cv::Mat m = cmpMask;
    if (img1.cols != w || img1.rows != h) {
        cv::resize(img1, a, workSize, 0, 0, cv::INTER_LINEAR);
        cv::resize(img2, b, workSize, 0, 0, cv::INTER_LINEAR);
        cv::resize(cmpMask, m, workSize, 0, 0, cv::INTER_LINEAR);
        thresholdTo255(m);
    }
    cv::Mat offsets = offsetMask;
    if (offsetMask.rows != 2 * h) {
        cv::resize(offsetMask, offsets, cv::Size(1, 2 * h), 0, 0, cv::INTER_LINEAR);
        thresholdTo255(offsets);
    }
    cv::Mat scores = cv::Mat::zeros(2 * h, 1, CV_32F);
    cv::parallel_for_(cv::Range(0, 2 * h), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            const int k = i - h;
            scores.at<float>(i) = offsets.at<uchar>(h + k) != 0 ? matchImageFast(a, b, k, m) : FLT_MAX;
        }
    });
    if (scores.rows != offsetMask.rows) {
        cv::Mat resized;
        cv::resize(scores, resized, cv::Size(1, offsetMask.rows), 0, 0, cv::INTER_LINEAR);
        scores = resized;
    }
    return scores;
}

void clearOffsetMaskByScore(cv::Mat& offsetMask, const cv::Mat& scores, double ratio, int* bestOffset,
                            float* bestScore)
{
    cv::Mat s = scores;
    if (s.rows != offsetMask.rows) {
        cv::resize(scores, s, cv::Size(1, offsetMask.rows), 0, 0, cv::INTER_LINEAR);
    }
    const int n = cv::countNonZero(offsetMask);
    const int half = offsetMask.rows / 2;
    std::vector<std::pair<int, float>> candidates;
    candidates.reserve(size_t(n));
    for (int k = -half; k < half; ++k) {
        if (offsetMask.at<uchar>(half + k) != 0) {
            candidates.emplace_back(k, s.at<float>(half + k));
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
              [](const std::pair<int, float>& x, const std::pair<int, float>& y) { return x.second < y.second; });
    if (candidates.empty()) {
        qWarning().noquote() << "[DetectDisplacement::clearOffsetMaskByScore] No valid offset candidates"
                             << "maskRows:" << offsetMask.rows << "scoreRows:" << scores.rows;
        if (bestOffset) {
            *bestOffset = 0;
        }
        if (bestScore) {
            *bestScore = FLT_MAX;
        }
        return;
    }
    const size_t keep = size_t(std::max(1, int((1.0 - ratio) * n)));
    for (size_t i = keep; i < candidates.size(); ++i) {
        offsetMask.at<uchar>(half + candidates[i].first) = 0;
    }
    if (bestOffset) {
        *bestOffset = candidates.front().first;
    }
    if (bestScore) {
        *bestScore = candidates.front().second;
    }
}

std::vector<std::pair<int, float>> searchCoarseToFine(const cv::Mat& reference, const cv::Mat& current, int mode)
{
    std::vector<std::pair<int, float>> finalists;
    cv::Mat change;
    const cv::Rect box = findChangedRegion(reference, current, &change);
    if (box.empty()) {
        return finalists;
    }
    const cv::Mat a = reference(box);
    const cv::Mat c = current(box);
    const int rows = box.height;
    const int cols = box.width;
    cv::Mat offsets = cv::Mat::zeros(2 * rows, 1, CV_8U);
    const int h = int(0.5 * rows);
    for (int k = -h; k <= h; ++k) {
        const bool admitted = k != 0 && (mode == 2 || (mode == 1 && k > 0) || (mode == 0 && k < 0));
        if (admitted) {
            offsets.at<uchar>(rows + k) = 255;
        }
    }
    int w = std::max(1, cols / 32);
    int height = std::max(1, rows);
    int best = 0;
    float bestScore = FLT_MAX;
    for (;;) {
        const cv::Mat scores = calcOffsetScoreMat(a, c, change, offsets, cv::Size(w, height));
        clearOffsetMaskByScore(offsets, scores, 0.5, &best, &bestScore);
        if (w == cols && height == rows) {
            if (bestScore < 0.3f) {
                best = breakScoreTie(a, c, change, offsets, scores, best, bestScore);
            }
            finalists.emplace_back(best, bestScore);
            for (int k = -rows; k < rows; ++k) {
                const float s = scores.at<float>(rows + k);
                if (k != best && offsets.at<uchar>(rows + k) != 0 && s != FLT_MAX) {
                    finalists.emplace_back(k, s);
                }
            }
            break;
        }
        w = std::min(cols, 2 * w);
        height = std::min(rows, 2 * height);
    }
    std::stable_sort(finalists.begin() + 1, finalists.end(),
                     [](const std::pair<int, float>& x, const std::pair<int, float>& y) { return x.second < y.second; });
    return finalists;
}

int detectDisplacement(const cv::Mat& reference, const cv::Mat& current, int mode)
{
    cv::Mat ref = reference;
    cv::Mat cur = current;
    prepareGray(ref);
    prepareGray(cur);
    const DisplacementVerdict verdict = DisplacementJudge::judge(ref, cur, mode);
    switch (verdict.kind) {
    case DisplacementVerdict::Moved:
        return verdict.offset;
    case DisplacementVerdict::Still:
        return 0;
    default:
        return reference.rows;
    }
}

} // namespace DetectDisplacement
