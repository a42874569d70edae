#include "smarttools/objdet/ShieldedRegions.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>

namespace {

cv::Rect regionRect(const DetectedRegion& r)
{
    return cv::Rect(r.x, r.y, r.width, r.height);
}

double regionArea(const DetectedRegion& r)
{
    return static_cast<double>(r.width) * r.height;
}

double twoPeakRatio(const cv::Mat& image, const cv::Rect& rect)
{
    cv::Mat gray;
    cv::cvtColor(image(rect), gray, cv::COLOR_BGR2GRAY);
    const std::pair<int, int> peaks = twoPeakShare(gray, 0);
    return static_cast<double>(peaks.first + peaks.second) / (static_cast<double>(gray.rows) * gray.cols);
}

// Distance from x to the span [left, right]; 0 inside it.
int spanDistance(int x, int left, int right)
{
    if (x < left) {
        return left - x;
    }
    if (x > right) {
        return x - right;
    }
    return 0;
}

} // namespace

cv::Mat bgrPixels(const QImage& image)
{
    if (image.isNull()) {
        return cv::Mat();
    }
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    return cv::Mat(bgr.height(), bgr.width(), CV_8UC3, const_cast<uchar*>(bgr.constBits()),
                   static_cast<size_t>(bgr.bytesPerLine()))
        .clone();
}

std::vector<DetectedRegion> detectShieldedRegions(const ShieldedDetectionInput& input)
{
    std::cout << "Shielded Rectangles Count: " << input.shielded.size() << std::endl;
    if (input.image == nullptr || input.image->empty()) {
        return {};
    }
    const cv::Mat image = input.image->clone();
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    cv::Mat mask = buildEdgeMask(image, input.shielded);
    mask = removeLongLines(mask, image);
    std::vector<DetectedRegion> regions = classifyCandidates(collectCandidateContours(mask, gray), image);
    completeAvatars(regions, image);
    removeAvatarOverlaps(regions);
    removeNestedButtons(regions);
    markNicknames(regions);
    for (DetectedRegion& region : regions) {
        region.signature = regionSignature(image, regionRect(region));
    }
    assignRegionIds(regions);
    return regions;
}

cv::Mat buildEdgeMask(const cv::Mat& image, const std::vector<cv::Rect>& shielded)
{
    cv::Mat gray;
    cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
    cv::Mat dilated;
    cv::dilate(gray, dilated, cv::getStructuringElement(cv::MORPH_CROSS, cv::Size(3, 3)), cv::Point(-1, -1), 1,
               cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    cv::Mat diff;
    cv::subtract(dilated, gray, diff);
    cv::Mat mask;
    cv::threshold(diff, mask, 10, 255, cv::THRESH_BINARY);
    const cv::Rect bounds(0, 0, mask.cols, mask.rows);
    for (const cv::Rect& rect : shielded) {
        const cv::Rect r = rect & bounds;
        if (r.width > 0 && r.height > 0) {
            mask(r).setTo(0);
        }
    }
    return mask;
}

cv::Mat removeLongLines(const cv::Mat& mask, const cv::Mat& image)
{
    cv::Mat f;
    mask.convertTo(f, CV_8U, 1);
    f /= 255;
    const cv::Mat horizontal = (cv::Mat_<signed char>(3, 3) << 0, 0, 0, 1, 1, 1, 0, 0, 0);
    const cv::Mat vertical = (cv::Mat_<signed char>(3, 3) << 0, 1, 0, 0, 1, 0, 0, 1, 0);
    cv::Mat h;
    cv::Mat v;
    cv::morphologyEx(f, h, cv::MORPH_HITMISS, horizontal, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                     cv::morphologyDefaultBorderValue());
    cv::morphologyEx(f, v, cv::MORPH_HITMISS, vertical, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT,
                     cv::morphologyDefaultBorderValue());
    cv::Mat lines;
    cv::bitwise_or(h, v, lines);
    lines.convertTo(lines, CV_8U, 255);
    const int minLength = (image.cols > 800 || image.rows > 800) ? 150 : 100;
    std::vector<cv::Vec4i> segments;
    cv::HoughLinesP(lines, segments, 1, CV_PI / 180, 50, minLength, 0);
    cv::Mat lineMask = cv::Mat::zeros(image.rows, image.cols, CV_8U);
    for (const cv::Vec4i& s : segments) {
        const double length = std::sqrt(double(s[3] - s[1]) * (s[3] - s[1]) + double(s[2] - s[0]) * (s[2] - s[0]));
        if (length >= minLength) {
            cv::line(lineMask, cv::Point(s[0], s[1]), cv::Point(s[2], s[3]), cv::Scalar(255), 3, cv::LINE_8, 0);
        }
    }
    cv::Mat result = mask.clone();
    result.setTo(0, lineMask);
    return result;
}

std::vector<RegionContour> collectCandidateContours(const cv::Mat& mask, const cv::Mat& gray)
{
    std::vector<RegionContour> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::Mat work = mask.clone();
    cv::findContours(work, contours, hierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_SIMPLE, cv::Point(0, 0));
    const int count = static_cast<int>(contours.size());
    // Children by parent, each list in increasing index order, so a descent pushes them in order.
    std::vector<std::vector<int>> children(static_cast<size_t>(count));
    std::vector<int> stack;
    for (int i = 0; i < count; ++i) {
        const int parent = hierarchy[static_cast<size_t>(i)][3];
        if (parent < 0) {
            stack.push_back(i);
        } else {
            children[static_cast<size_t>(parent)].push_back(i);
        }
    }
    std::vector<bool> visited(static_cast<size_t>(count), false);
    std::vector<RegionContour> result;
    while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        if (visited[static_cast<size_t>(a)]) {
            continue;
        }
        visited[static_cast<size_t>(a)] = true;
        const std::pair<bool, bool> verdict = classifyContour(contours[static_cast<size_t>(a)], gray);
        if (verdict.second) {
            for (int child : children[static_cast<size_t>(a)]) {
                if (!visited[static_cast<size_t>(child)]) {
                    stack.push_back(child);
                }
            }
        }
        if (verdict.first) {
            result.push_back(contours[static_cast<size_t>(a)]);
        }
    }
    return result;
}

std::pair<bool, bool> classifyContour(const RegionContour& contour, const cv::Mat& gray)
{
    const cv::Rect r = cv::boundingRect(contour);
    const double area = cv::contourArea(contour, false);
    cv::Point2f centre;
    float radius = 0.0F;
    cv::minEnclosingCircle(contour, centre, radius);
    const double circleArea = CV_PI * double(radius) * double(radius);
    if (area / circleArea < 0.05 || r.width < 3 || r.height < 3 || area < 10) {
        return {false, false};
    }
    const double perimeter = cv::arcLength(contour, true);
    if (4 * CV_PI * area / (perimeter * perimeter) > 0.9 || area / (double(r.width) * r.height) < 0.9) {
        return {true, false};
    }
    // The filled box lies inside r: working on r grown by one pixel (clipped to the image) gives the
    // same inner contours as the whole image at a fraction of the cost.
    const cv::Rect window = cv::Rect(r.x - 1, r.y - 1, r.width + 2, r.height + 2) & cv::Rect(0, 0, gray.cols, gray.rows);
    cv::Mat filled = cv::Mat::zeros(window.height, window.width, CV_8U);
    cv::drawContours(filled, std::vector<RegionContour> {contour}, 0, cv::Scalar(255), cv::FILLED, cv::LINE_8,
                     cv::noArray(), INT_MAX, cv::Point(-window.x, -window.y));
    cv::Mat eroded;
    cv::erode(filled, eroded, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)), cv::Point(-1, -1), 1,
              cv::BORDER_CONSTANT, cv::morphologyDefaultBorderValue());
    std::vector<RegionContour> inner;
    std::vector<cv::Vec4i> innerHierarchy;
    cv::findContours(eroded, inner, innerHierarchy, cv::RETR_TREE, cv::CHAIN_APPROX_NONE);
    if (inner.empty()) {
        return {false, false};
    }
    size_t largest = 0;
    double largestArea = cv::contourArea(inner[0]);
    for (size_t i = 1; i < inner.size(); ++i) {
        const double a = cv::contourArea(inner[i]);
        if (a > largestArea) {
            largestArea = a;
            largest = i;
        }
    }
    double sum = 0;
    double squares = 0;
    for (const cv::Point& p : inner[largest]) {
        const double value = gray.at<uchar>(p.y + window.y, p.x + window.x);
        sum += value;
        squares += value * value;
    }
    const double n = static_cast<double>(inner[largest].size());
    const double mean = sum / n;
    const double variance = squares / n - mean * mean;
    return {true, variance < 80};
}

std::vector<DetectedRegion> classifyCandidates(const std::vector<RegionContour>& contours, const cv::Mat& image)
{
    std::vector<DetectedRegion> regions;
    for (const RegionContour& contour : contours) {
        const cv::Rect r = cv::boundingRect(contour);
        const double area = cv::contourArea(contour);
        if (r.width < 3 || r.height < 3 || area < 10) {
            continue;
        }
        cv::Mat g;
        cv::cvtColor(image(r), g, cv::COLOR_BGR2GRAY);
        const double pixels = static_cast<double>(g.rows) * g.cols;
        if (cv::countNonZero(g > 245) / pixels > 0.8) {
            continue;
        }
        const std::pair<int, int> peaks = twoPeakShare(g, 0);
        const double share = (peaks.first + peaks.second) / pixels;
        int kind = RegionButton;
        if (std::abs(double(r.width) / r.height - 1.0) <= 0.1) {
            const double perimeter = cv::arcLength(contour, true);
            const bool round = perimeter != 0 && 4 * CV_PI * area / (perimeter * perimeter) > 0.6;
            kind = (round && share <= 0.4) ? RegionAvatar : RegionButton;
        }
        DetectedRegion region;
        region.x = r.x;
        region.y = r.y;
        region.width = r.width;
        region.height = r.height;
        region.kind = kind;
        regions.push_back(region);
    }
    return regions;
}

std::pair<int, int> twoPeakShare(const cv::Mat& gray, int radius)
{
    cv::Mat hist;
    const int channels[] = {0};
    const int bins[] = {256};
    const float range[] = {0, 256};
    const float* ranges[] = {range};
    cv::calcHist(&gray, 1, channels, cv::noArray(), hist, 1, bins, ranges);
    std::array<bool, 256> marked {};
    auto peakSum = [&](bool skipMarked) {
        int peak = -1;
        float best = -1;
        for (int bin = 0; bin < 256; ++bin) {
            if (skipMarked && marked[static_cast<size_t>(bin)]) {
                continue;
            }
            if (hist.at<float>(bin) > best) {
                best = hist.at<float>(bin);
                peak = bin;
            }
        }
        if (peak < 0) {
            return 0;
        }
        double sum = 0;
        for (int bin = std::max(0, peak - radius); bin <= std::min(255, peak + radius); ++bin) {
            sum += hist.at<float>(bin);
            marked[static_cast<size_t>(bin)] = true;
        }
        return static_cast<int>(sum);
    };
    const int c1 = peakSum(false);
    const int c2 = peakSum(true);
    return {c1, c2};
}

void completeAvatars(std::vector<DetectedRegion>& regions, const cv::Mat& image)
{
    // share(B) depends on B's pixels only; measured once per region when first needed.
    std::vector<double> shares(regions.size(), -1.0);
    for (const DetectedRegion& a : regions) {
        if (a.kind != RegionAvatar) {
            continue;
        }
        const int cx = a.x + a.width / 2;
        const double aArea = regionArea(a);
        for (size_t j = 0; j < regions.size(); ++j) {
            DetectedRegion& b = regions[j];
            if (b.kind != RegionButton) {
                continue;
            }
            const int bCentre = b.x + b.width / 2;
            const double aspect = double(b.width) / b.height;
            const bool g1 = b.x <= cx && cx <= b.x + b.width && aspect >= 0.9 && aspect <= 1.1
                && std::abs(aArea - regionArea(b)) / aArea <= 0.2;
            const double widthRatio = double(b.width) / a.width;
            const double heightRatio = double(b.height) / a.height;
            const bool centred = std::abs(bCentre - cx) < 0.1 * a.width;
            const bool g2 = widthRatio >= 0.9 && widthRatio <= 1.1 && centred;
            const bool g3 = heightRatio >= 0.9 && heightRatio <= 1.1 && centred;
            if (!(g1 || g2 || g3)) {
                continue;
            }
            if (shares[j] < 0) {
                shares[j] = twoPeakRatio(image, regionRect(b));
            }
            if (shares[j] <= 0.8) {
                b.kind = RegionAvatar;
            }
        }
    }
}

void removeAvatarOverlaps(std::vector<DetectedRegion>& regions)
{
    std::vector<bool> marked(regions.size(), false);
    for (size_t a = 0; a < regions.size(); ++a) {
        if (regions[a].kind != RegionAvatar) {
            continue;
        }
        const cv::Rect avatar = regionRect(regions[a]);
        for (size_t j = 0; j < regions.size(); ++j) {
            if (j == a || marked[j]) {
                continue;
            }
            const double overlap = (avatar & regionRect(regions[j])).area();
            if (overlap > regionArea(regions[j]) * 0.5) {
                marked[j] = true;
            }
        }
    }
    std::vector<DetectedRegion> kept;
    for (size_t i = 0; i < regions.size(); ++i) {
        if (!marked[i]) {
            kept.push_back(regions[i]);
        }
    }
    regions.swap(kept);
}

void removeNestedButtons(std::vector<DetectedRegion>& regions)
{
    std::vector<bool> marked(regions.size(), false);
    for (size_t b = 0; b < regions.size(); ++b) {
        if (regions[b].kind != RegionButton) {
            continue;
        }
        const DetectedRegion& outer = regions[b];
        for (size_t i = 0; i < regions.size(); ++i) {
            const DetectedRegion& inner = regions[i];
            if (i == b || marked[i] || inner.kind != RegionButton) {
                continue;
            }
            const bool inside = inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
                && inner.y + inner.height <= outer.y + outer.height;
            if (inside && regionArea(inner) < regionArea(outer)) {
                marked[i] = true;
            }
        }
    }
    for (size_t i = regions.size(); i-- > 0;) {
        if (marked[i]) {
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void markNicknames(std::vector<DetectedRegion>& regions)
{
    for (const DetectedRegion& a : regions) {
        if (a.kind != RegionAvatar) {
            continue;
        }
        for (DetectedRegion& b : regions) {
            if (b.kind != RegionButton) {
                continue;
            }
            const int lineY = a.y + a.height / 4;
            int dLeft = INT_MAX;
            int dRight = INT_MAX;
            if (b.y <= lineY && lineY <= b.y + b.height) {
                dLeft = spanDistance(a.x, b.x, b.x + b.width);
                dRight = spanDistance(a.x + a.width, b.x, b.x + b.width);
            }
            const int limit = static_cast<int>(b.height > a.height / 2.3 ? a.width / 1.5 : a.width / 2.0);
            if (dLeft < limit || dRight < limit) {
                b.kind = RegionNickname;
            }
        }
    }
}

RegionSignature regionSignature(const cv::Mat& image, const cv::Rect& rect)
{
    RegionSignature flags {};
    const cv::Rect r = rect & cv::Rect(0, 0, image.cols, image.rows);
    if (r.area() <= 0) {
        return flags;
    }
    cv::Mat g;
    cv::cvtColor(image(r), g, cv::COLOR_BGR2GRAY);
    cv::Mat small;
    cv::resize(g, small, cv::Size(32, 32), 0, 0, cv::INTER_LINEAR);
    cv::Mat f;
    small.convertTo(f, CV_32F, 1.0);
    cv::Mat d;
    cv::dct(f, d, 0);
    std::vector<float> coefficients;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            if (row != 0 || col != 0) {
                coefficients.push_back(d.at<float>(row, col));
            }
        }
    }
    std::sort(coefficients.begin(), coefficients.end());
    const float median = coefficients[31];
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            flags[static_cast<size_t>(8 * row + col)] = (row != 0 || col != 0) && d.at<float>(row, col) > median;
        }
    }
    return flags;
}

void assignRegionIds(std::vector<DetectedRegion>& regions)
{
    int next = 1;
    for (size_t p = 0; p < regions.size(); ++p) {
        DetectedRegion& region = regions[p];
        const int limit = region.kind == RegionAvatar ? 13 : 5;
        int found = 0;
        for (size_t q = 0; q < regions.size() && found == 0; ++q) {
            const DetectedRegion& other = regions[q];
            if (q == p || other.kind != region.kind || other.id == 0) {
                continue;
            }
            int differing = 0;
            for (size_t bit = 0; bit < region.signature.size(); ++bit) {
                differing += region.signature[bit] != other.signature[bit] ? 1 : 0;
            }
            if (differing < limit) {
                found = other.id;
            }
        }
        region.id = found != 0 ? found : next++;
    }
}
