#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QByteArray>
#include <QImage>

// Decodes the first picture of an AVIF file into RGBA8888 through libavif, which is loaded at the
// first AVIF picture. False, with a warning and the image untouched, for bytes libavif refuses,
// a picture beyond its size limits or one too large to hold.
JUXUTILS_EXPORT bool DecodeAvifImage(const QByteArray& file, QImage* image);
