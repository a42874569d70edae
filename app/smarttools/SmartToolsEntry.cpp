// The functions the program looks up by name in this library (SmartToolsLibrary). OpenCV errors
// pass through to the caller as exceptions, as the engines' other callers get them.
#include "smarttools/inpaint/InpaintImage.h"
#include "smarttools/objdet/PhoneNumbers.h"
#include "smarttools/objdet/ShieldedRegions.h"

#include <QImage>
#include <QRect>
#include <QVector>

#include <vector>

extern "C" {

Q_DECL_EXPORT void velmoSmartToolsInpaint(const QImage& image, const QImage& mask, int mode, QImage* result)
{
    SmartInpaint::InpaintOptions options;
    options.mode = mode;
    *result = SmartInpaint::inpaintImage(image, mask, &options);
}

Q_DECL_EXPORT void velmoSmartToolsDetectRegions(const QImage& image, const QVector<QRect>& shielded,
                                                std::vector<DetectedRegion>* regions)
{
    const cv::Mat pixels = bgrPixels(image);
    ShieldedDetectionInput input;
    input.image = &pixels;
    for (const QRect& r : shielded) {
        input.shielded.emplace_back(r.x(), r.y(), r.width(), r.height());
    }
    *regions = detectShieldedRegions(input);
}

Q_DECL_EXPORT void velmoSmartToolsFindPhoneNumbers(const QString& text, QVector<QPair<int, int>>* ranges)
{
    *ranges = findPhoneNumbers(text);
}

} // extern "C"
