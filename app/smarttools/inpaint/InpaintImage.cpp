#include "smarttools/inpaint/InpaintImage.h"

#include "smarttools/inpaint/InpaintImageUtils.h"
#include "smarttools/inpaint/MiGan.h"
#include "smarttools/inpaint/SynthesisFill.h"

#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <utility>
#include <vector>

namespace SmartInpaint {

namespace {

double contextFactor(double area)
{
    if (area < 8192) {
        return 16;
    }
    if (area < 16384) {
        return 8;
    }
    if (area < 32768) {
        return 6;
    }
    return 4;
}

// One axis of the crop: [start, end) around [pos, pos + length) with margin m, inside 0..limit.
std::pair<int, int> cropSpan(int pos, int length, int m, int limit)
{
    int start = pos - m;
    int end = pos + length + m;
    if (start < 0) {
        start = 0;
        end = length + 2 * m;
    }
    if (end > limit) {
        start = std::max(0, start - (end - limit));
        end = limit;
    }
    return {start, end};
}

QImage runEngine(const QImage& crop, const QImage& cropMask, const InpaintOptions* options)
{
    switch (options->mode) {
    case TextureSynthesis:
        return synthesizeFill(crop, cropMask, true);
    case NeuralModel:
        return MiGan(crop, cropMask, options);
    case SynthesisThenModel: {
        bool completed = false;
        QImage result = synthesizeFill(crop, cropMask, false, &completed);
        if (!completed) {
            result = MiGan(crop, cropMask, options);
        }
        return result;
    }
    default:
        return QImage();
    }
}

} // namespace

QRect contextCrop(const QRect& maskBox, const QSize& imageSize)
{
    const double w = maskBox.width();
    const double h = maskBox.height();
    const double area = w * h;
    const double t = contextFactor(area);
    const double discriminant = (w + h) * (w + h) - 4.0 * (1.0 - t) * area;
    double c = discriminant < 0 ? 0.0 : (std::sqrt(discriminant) - (w + h)) / 2.0;
    if (!(c > 0)) {
        c = 0;
    }
    const int m = int(std::floor(c / 2.0));
    const auto [left, right] = cropSpan(maskBox.x(), maskBox.width(), m, imageSize.width());
    const auto [top, bottom] = cropSpan(maskBox.y(), maskBox.height(), m, imageSize.height());
    return QRect(left, top, right - left, bottom - top).intersected(QRect(QPoint(0, 0), imageSize));
}

QImage inpaintImage(const QImage& image, const QImage& mask, const InpaintOptions* options)
{
    if (image.width() < 1 || image.height() < 1 || mask.width() < 1 || mask.height() < 1) {
        return QImage();
    }
    const cv::Mat source = imageToMat(image);
    cv::Mat grey;
    cv::cvtColor(imageToMat(mask), grey, cv::COLOR_BGR2GRAY);
    if (grey.cols != source.cols || grey.rows != source.rows) {
        return QImage();
    }
    std::vector<cv::Point> masked;
    cv::findNonZero(grey, masked);
    if (masked.empty()) {
        return QImage();
    }
    const cv::Rect box = cv::boundingRect(masked);
    const QRect crop = contextCrop(QRect(box.x, box.y, box.width, box.height), image.size());
    const cv::Rect cropRect(crop.x(), crop.y(), crop.width(), crop.height());
    const QImage cropImage = matToImage(source(cropRect).clone());
    const QImage cropMask = matToImage(grey(cropRect).clone());

    const QImage fill = runEngine(cropImage, cropMask, options);

    QImage out(image.size(), QImage::Format_RGBA8888);
    out.fill(Qt::transparent);
    if (fill.isNull()) {
        return out;
    }
    {
        QPainter painter(&out);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(crop.topLeft(), fill);
    }
    for (int y = 0; y < out.height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        const uchar* maskRow = grey.ptr<uchar>(y);
        for (int x = 0; x < out.width(); ++x) {
            if (maskRow[x] == 0) {
                row[x] = 0;
            }
        }
    }
    return out;
}

} // namespace SmartInpaint
