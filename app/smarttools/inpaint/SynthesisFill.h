#pragma once

#include <QImage>

#include <opencv2/core.hpp>

// Fills the masked part of a crop by texture synthesis from its background-coloured surroundings.
namespace SmartInpaint {

// Fills the pixels whose mask grey value is above 127. ringFallback: when no uniform background is
// found, take a ring of pixels around the mask as source instead of giving up. completed, when
// given, turns true only when the engine ran successfully. Returns a crop-sized image or null.
QImage synthesizeFill(const QImage& crop, const QImage& cropMask, bool ringFallback, bool* completed = nullptr);

// 255 where a masked pixel shows the colours of the background the mask's outline lies on; all
// zero when the outline does not lie almost entirely on one side of the masked pixels' Otsu split.
cv::Mat backgroundSourceRegion(const cv::Mat& image, const cv::Mat& binaryMask);

// The dilation kernel of the ring around the mask, from the crop mask's own size.
cv::Size ringKernelSize(const QSize& cropMaskSize);

} // namespace SmartInpaint
