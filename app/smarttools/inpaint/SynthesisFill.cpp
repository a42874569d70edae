#include "smarttools/inpaint/SynthesisFill.h"

#include "smarttools/inpaint/ColourDifference.h"
#include "smarttools/inpaint/InpaintImageUtils.h"
#include "smarttools/inpaint/TextureSynthesis.h"

#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace SmartInpaint {

namespace {

// Colours keyed by their stored bytes, so that sets order them lexicographically.
uint32_t keyOf(const cv::Vec3b& c)
{
    return (uint32_t(c[0]) << 16) | (uint32_t(c[1]) << 8) | uint32_t(c[2]);
}

BgrColour colourOf(uint32_t key)
{
    return {uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)};
}

bool closeTo(uint32_t colour, uint32_t boundary)
{
    const BgrColour c = colourOf(colour);
    const BgrColour b = colourOf(boundary);
    const int l1 = std::abs(c.b - b.b) + std::abs(c.g - b.g) + std::abs(c.r - b.r);
    return l1 <= 30 && colourDifference(c, b) < 1.0;
}

std::vector<std::vector<cv::Point>> outerContours(const cv::Mat& mask)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    return contours;
}

cv::Mat filledContours(const cv::Mat& mask)
{
    cv::Mat filled = cv::Mat::zeros(mask.size(), CV_8UC1);
    cv::drawContours(filled, outerContours(mask), -1, cv::Scalar(255), cv::FILLED, cv::LINE_8);
    return filled;
}

// A band around the mask, the mask's holes excluded.
cv::Mat ringRegion(const cv::Mat& binaryMask, const QSize& cropMaskSize)
{
    cv::Mat dilated;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, ringKernelSize(cropMaskSize));
    cv::dilate(binaryMask, dilated, kernel);
    cv::Mat region;
    cv::subtract(filledContours(dilated), filledContours(binaryMask), region);
    return region;
}

PixelBuffer bufferOver(cv::Mat& mat)
{
    PixelBuffer buffer;
    buffer.pixels = mat.data;
    buffer.width = uint32_t(mat.cols);
    buffer.height = uint32_t(mat.rows);
    buffer.rowBytes = int64_t(mat.step);
    return buffer;
}

} // namespace

cv::Size ringKernelSize(const QSize& cropMaskSize)
{
    const auto side = [](int length) { return std::max(9, int(length * 0.3) | 1); };
    return cv::Size(side(cropMaskSize.width()), side(cropMaskSize.height()));
}

cv::Mat backgroundSourceRegion(const cv::Mat& image, const cv::Mat& binaryMask)
{
    const cv::Mat none = cv::Mat::zeros(image.size(), CV_8UC1);
    cv::Mat grey;
    cv::cvtColor(image, grey, cv::COLOR_BGR2GRAY);
    std::vector<uchar> maskedGrey;
    for (int y = 0; y < grey.rows; ++y) {
        for (int x = 0; x < grey.cols; ++x) {
            if (binaryMask.at<uchar>(y, x) != 0) {
                maskedGrey.push_back(grey.at<uchar>(y, x));
            }
        }
    }
    if (maskedGrey.empty()) {
        return none;
    }
    cv::Mat unused;
    const double threshold = cv::threshold(cv::Mat(maskedGrey, false).reshape(1, 1), unused, 0, 255,
                                           cv::THRESH_OTSU | cv::THRESH_BINARY);
    const cv::Mat light = grey > threshold;

    const std::vector<std::vector<cv::Point>> contours = outerContours(binaryMask);
    if (contours.empty()) {
        return none;
    }
    const std::vector<cv::Point>& outline = contours.front();
    size_t lightCount = 0;
    for (const cv::Point& p : outline) {
        lightCount += light.at<uchar>(p) == 255 ? 1 : 0;
    }
    const size_t darkCount = outline.size() - lightCount;
    const double u = double(lightCount) / double(lightCount + darkCount);
    if (!(std::max(u, 1.0 - u) > 0.9)) {
        return none;
    }
    const bool majorityLight = lightCount > darkCount;
    std::set<uint32_t> boundary;
    for (const cv::Point& p : outline) {
        if ((light.at<uchar>(p) == 255) == majorityLight) {
            boundary.insert(keyOf(image.at<cv::Vec3b>(p)));
        }
    }

    std::map<uint32_t, bool> decided;
    std::set<uint32_t> background(boundary);
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            if (binaryMask.at<uchar>(y, x) == 0) {
                continue;
            }
            const uint32_t colour = keyOf(image.at<cv::Vec3b>(y, x));
            if (decided.count(colour) != 0) {
                continue;
            }
            bool isBackground = false;
            for (uint32_t b : boundary) {
                if (b == colour || closeTo(colour, b)) {
                    isBackground = true;
                    break;
                }
            }
            decided.emplace(colour, isBackground);
            if (isBackground) {
                background.insert(colour);
            }
        }
    }

    cv::Mat region = none.clone();
    for (int y = 0; y < image.rows; ++y) {
        for (int x = 0; x < image.cols; ++x) {
            if (binaryMask.at<uchar>(y, x) == 255 && background.count(keyOf(image.at<cv::Vec3b>(y, x))) != 0) {
                region.at<uchar>(y, x) = 255;
            }
        }
    }
    return region;
}

QImage synthesizeFill(const QImage& crop, const QImage& cropMask, bool ringFallback, bool* completed)
{
    if (completed) {
        *completed = false;
    }
    ImagePair pair = prepareWorkingPair(crop, cropMask, false);
    cv::threshold(pair.mask, pair.mask, 127, 255, cv::THRESH_BINARY);

    cv::Mat region = backgroundSourceRegion(pair.image, pair.mask);
    if (region.empty() || cv::countNonZero(region) == 0) {
        if (!ringFallback) {
            return QImage();
        }
        region = ringRegion(pair.mask, cropMask.size());
        if (cv::countNonZero(region) == 0) {
            return QImage();
        }
    }

    SynthParams params;
    params.fillOrder = 2;
    params.neighbourCount = 16;
    params.randomTries = 500;
    const SynthError error = synthesizeTexture(bufferOver(pair.image), bufferOver(pair.mask), bufferOver(region), Rgb,
                                               &params);
    if (error != SynthOk) {
        std::cout << "Image synthesis failed with error code: " << int(error) << std::endl;
        return QImage();
    }
    if (completed) {
        *completed = true;
    }
    const cv::Mat result = pair.image.clone();
    if (result.cols == crop.width() && result.rows == crop.height()) {
        return matToImage(result);
    }
    return matToImage(blendBack(crop, cropMask, result));
}

} // namespace SmartInpaint
