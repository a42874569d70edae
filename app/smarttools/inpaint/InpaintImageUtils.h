#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// Crossing between QImage and the 8-bit blue-green-red matrices the inpainting engines work on,
// and the reduction to, and blending back from, a bounded working size.
namespace SmartInpaint {

struct ImagePair
{
    cv::Mat image; // 8-bit, 3 channels, BGR
    cv::Mat mask;  // 8-bit, 1 channel
};

// Working-size caps: the neural model and the texture synthesis.
constexpr double kModelPixelCap = 1024.0 * 1024.0;
constexpr double kSynthesisPixelCap = 256.0 * 256.0;

cv::Mat imageToMat(const QImage& image);
QImage matToImage(const cv::Mat& mat);
ImagePair prepareWorkingPair(const QImage& image, const QImage& mask, bool forModel);
cv::Mat blendBack(const QImage& crop, const QImage& mask, const cv::Mat& result);

} // namespace SmartInpaint
