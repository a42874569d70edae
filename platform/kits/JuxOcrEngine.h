#pragma once

#include "platform/kits/JuxOcrError.h"
#include "platform/kits/JuxOcrTextBlockList.h"

#include <QImage>

#include <atomic>

namespace JuxOcr {

// One tesseract run over an image, on the calling thread. `cancel` is polled while tesseract
// works; a cancelled run ends with the error Cancelled.
class VELMOPLATFORMKITS_EXPORT JuxOcrEngine
{
public:
    // Resolutions tesseract accepts from an image; others leave its own assumption in place.
    static constexpr int kMinSourceDpi = 70;
    static constexpr int kMaxSourceDpi = 2400;

    static TextBlockList recognize(const QImage& image, const QString& modelPath, const QString& languageCode,
                                   const std::atomic_bool* cancel, JuxOcrError* error);
    // The image as tesseract reads it: eight-bit grey, transparency laid over white.
    static QImage prepareImage(const QImage& image);
};

} // namespace JuxOcr
