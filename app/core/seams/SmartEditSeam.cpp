#include "core/seams/SmartEditSeam.h"

#include "smarttools/inpaint/InpaintImage.h"

QImage SmartEditSeam::inpaintImage(const QImage& image, const QImage& mask, int mode)
{
    SmartInpaint::InpaintOptions options;
    options.mode = mode;
    return SmartInpaint::inpaintImage(image, mask, &options);
}
