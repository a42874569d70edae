#include "smarttools/objdet/ObjDetSearch.h"

#include "smarttools/SmartToolsLibrary.h"
#include "smarttools/objdet/ObjDetListBuilder.h"

#include <QDebug>

namespace {

// The pixel detection's regions as objects, in its order.
QVector<ObjDetObject> detectRegions(const QImage& image, const QVector<QRect>& shielded)
{
    QVector<ObjDetObject> regions;
    for (const DetectedRegion& region : SmartToolsLibrary::detectRegions(image, shielded)) {
        ObjDetObject object;
        object.rect = QRectF(region.x, region.y, region.width, region.height);
        object.kind = region.kind;
        object.id = region.id;
        regions.append(object);
    }
    return regions;
}

} // namespace

ObjDetSearchResult searchObjDetObjects(const QImage& image, const QJsonDocument& text, const QJsonDocument& codes)
{
    ObjDetSearchResult result;
    result.blocks = parseTextDocument(text);
    result.codes = parseCodeDocument(codes);
    QVector<ObjDetObject> regions;
    if (!image.isNull()) {
        regions = detectRegions(image, ObjDetListBuilder::shieldedRects(result.blocks, result.codes));
    } else {
        qWarning() << "[searchObjDetObjects] no source picture, pixel detection skipped";
    }
    ObjDetListBuilder builder;
    builder.setPhoneNumberFinder(&SmartToolsLibrary::findPhoneNumbers);
    result.objects = builder.build(regions, result.blocks, result.codes);
    result.textIds = builder.textIds();
    return result;
}
