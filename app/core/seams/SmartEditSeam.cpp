#include "base/seams/SmartEditSeam.h"

#include "smarttools/SmartToolsLibrary.h"

QImage SmartEditSeam::inpaintImage(const QImage& image, const QImage& mask, int mode)
{
    return SmartToolsLibrary::inpaintImage(image, mask, mode);
}
