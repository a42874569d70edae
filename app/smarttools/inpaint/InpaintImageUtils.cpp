#include "smarttools/inpaint/InpaintImageUtils.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace SmartInpaint {

cv::Mat imageToMat(const QImage& image)
{
    QImage swapped = image.rgbSwapped();
    if (swapped.format() != QImage::Format_RGB888) {
        swapped = swapped.convertToFormat(QImage::Format_RGB888);
    }
    const cv::Mat wrapped(swapped.height(), swapped.width(), CV_8UC3, const_cast<uchar*>(swapped.constBits()),
                          static_cast<size_t>(swapped.bytesPerLine()));
    return wrapped.clone();
}

QImage matToImage(const cv::Mat& mat)
{
    if (mat.empty()) {
        return QImage();
    }
    cv::Mat source;
    QImage::Format format;
    switch (mat.type()) {
    case CV_8UC1:
        source = mat;
        format = QImage::Format_Grayscale8;
        break;
    case CV_8UC3:
        cv::cvtColor(mat, source, cv::COLOR_BGR2RGB);
        format = QImage::Format_RGB888;
        break;
    case CV_8UC4:
        cv::cvtColor(mat, source, cv::COLOR_BGRA2RGBA);
        format = QImage::Format_RGBA8888;
        break;
    default:
        return QImage();
    }
    const QImage view(source.data, source.cols, source.rows, static_cast<qsizetype>(source.step), format);
    return view.copy();
}

ImagePair prepareWorkingPair(const QImage& image, const QImage& mask, bool forModel)
{
    ImagePair pair;
    pair.image = imageToMat(image);
    pair.mask = imageToMat(mask);
    if (pair.mask.channels() == 3) {
        cv::cvtColor(pair.mask, pair.mask, cv::COLOR_BGR2GRAY);
    }
    const double cap = forModel ? kModelPixelCap : kSynthesisPixelCap;
    const double area = static_cast<double>(pair.image.rows) * pair.image.cols;
    if (area <= cap) {
        return pair;
    }
    const double s = std::sqrt(cap / area);
    const cv::Size size(static_cast<int>(image.width() * s), static_cast<int>(image.height() * s));
    cv::resize(pair.image, pair.image, size, 0, 0, cv::INTER_LINEAR);
    cv::resize(pair.mask, pair.mask, size, 0, 0, cv::INTER_LINEAR);
    return pair;
}

cv::Mat blendBack(const QImage& crop, const QImage& mask, const cv::Mat& result)
{
    cv::Mat resized;
    cv::resize(result, resized, cv::Size(crop.width(), crop.height()), 0, 0, cv::INTER_LINEAR);
    const cv::Mat base = imageToMat(crop);
    cv::Mat m;
    cv::cvtColor(imageToMat(mask), m, cv::COLOR_BGR2GRAY);
    cv::GaussianBlur(m, m, cv::Size(9, 9), 0, 0, cv::BORDER_DEFAULT);

    cv::Mat weight;
    m.convertTo(weight, CV_32F, 1.0 / 255.0);
    cv::cvtColor(weight, weight, cv::COLOR_GRAY2BGR);
    cv::Mat resultF;
    cv::Mat baseF;
    resized.convertTo(resultF, CV_32F);
    base.convertTo(baseF, CV_32F);
    const cv::Mat blended = resultF.mul(weight) + baseF.mul(cv::Scalar::all(1.0) - weight);
    cv::Mat out;
    blended.convertTo(out, CV_8U);
    return out;
}

} // namespace SmartInpaint
