#include "base/ColorMatrixOps.h"

#include "platform/kits/JuxVision.h"

#include <QImage>

namespace ColorMatrixOpsDetail {
ColorMatrix wrap(const VisionColorMatrix& values)
{
    ColorMatrix matrix;
    matrix.values = values;
    return matrix;
}
} // namespace ColorMatrixOpsDetail

ColorMatrix ColorMatrix::identity()
{
    return ColorMatrixOpsDetail::wrap(VisionColorMatrixIdentity());
}

ColorMatrix ColorMatrix::grayscale()
{
    return ColorMatrixOpsDetail::wrap(VisionColorMatrixGrayscale());
}

ColorMatrix ColorMatrix::invert()
{
    return ColorMatrixOpsDetail::wrap(VisionColorMatrixInvert());
}

ColorMatrix ColorMatrix::brightness(float value)
{
    return ColorMatrixOpsDetail::wrap(VisionColorMatrixBrightness(value));
}

ColorMatrix ColorMatrix::operator*(const ColorMatrix& other) const
{
    return ColorMatrixOpsDetail::wrap(VisionColorMatrixProduct(values, other.values));
}

void ImageColorTransform(QImage& image, const ColorMatrix& matrix)
{
    VisionImageColorTransform(image, matrix.values);
}
