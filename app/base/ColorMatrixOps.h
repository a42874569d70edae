#pragma once

#include "base/StreamTypes.h"

class QImage;

// Applies a colour matrix to every pixel of the image in place (the image-analysis kit).
void ImageColorTransform(QImage& image, const ColorMatrix& matrix);
