#include "smarttools/SmartToolsLibrary.h"

#include "platform/kits/OnDemandLibrary.h"

namespace {

template <typename Function> Function smartToolsFunction(const char* symbol)
{
    return reinterpret_cast<Function>(OnDemandLibrary::resolve("VelmoSmartTools", symbol));
}

} // namespace

QImage SmartToolsLibrary::inpaintImage(const QImage& image, const QImage& mask, int mode)
{
    using Inpaint = void (*)(const QImage&, const QImage&, int, QImage*);
    static const Inpaint inpaint = smartToolsFunction<Inpaint>("velmoSmartToolsInpaint");
    QImage result;
    if (inpaint) {
        inpaint(image, mask, mode, &result);
    }
    return result;
}

std::vector<DetectedRegion> SmartToolsLibrary::detectRegions(const QImage& image,
                                                             const QVector<QRect>& shielded)
{
    using Detect = void (*)(const QImage&, const QVector<QRect>&, std::vector<DetectedRegion>*);
    static const Detect detect = smartToolsFunction<Detect>("velmoSmartToolsDetectRegions");
    std::vector<DetectedRegion> regions;
    if (detect) {
        detect(image, shielded, &regions);
    }
    return regions;
}

QVector<QPair<int, int>> SmartToolsLibrary::findPhoneNumbers(const QString& text)
{
    using Find = void (*)(const QString&, QVector<QPair<int, int>>*);
    static const Find find = smartToolsFunction<Find>("velmoSmartToolsFindPhoneNumbers");
    QVector<QPair<int, int>> ranges;
    if (find) {
        find(text, &ranges);
    }
    return ranges;
}
