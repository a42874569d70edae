#include "editor/items/automosaic/AutoMosaicRegionBrush.h"

#include "editor/EditItemParams.h"
#include "editor/items/automosaic/MarkAutoMosaicConfig.h"
#include "editor/items/mosaic/MosaicBrush.h"

#include <QGraphicsItem>

namespace AutoMosaicRegionBrush {

void takeDefaults(EditItemParams& item)
{
    const MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    item.setParam(QStringLiteral("MosaicMode"), config.usableMode());
    item.setParam(QStringLiteral("MosaicStrength"), config.mosaicStrength);
    item.setParam(QStringLiteral("BlurStrength"), config.blurStrength);
    item.setParam(QStringLiteral("Pen"), MarkAutoMosaicConfig::regionPen());
}

void giveDefaults(const EditItemParams& item)
{
    MarkAutoMosaicConfig& config = MarkAutoMosaicConfig::instance();
    int mode = item.getParam(QStringLiteral("MosaicMode"), 0).toInt();
    if (mode != 0 && mode != 1) {
        mode = 0;
    }
    MarkConfigBase::setIfDifferent(config.key("MosaicMode"), config.mosaicMode, mode);
    if (mode != 0) {
        MarkConfigBase::setIfDifferent(config.key("BlurStrength"), config.blurStrength,
                                       item.getParam(QStringLiteral("BlurStrength"), 0.0).toDouble());
    } else {
        MarkConfigBase::setIfDifferent(config.key("MosaicStrength"), config.mosaicStrength,
                                       item.getParam(QStringLiteral("MosaicStrength"), 0.0).toDouble());
    }
}

QBrush render(const EditItemParams& params, QGraphicsItem* item, const QRectF& sceneRect,
             const AutoMosaicCoverFloor& floor, const MosaicSource* source)
{
    if (!item || item->zValue() <= 0) {
        return QBrush();
    }
    MosaicBrushRequest request;
    int mode = params.getParam(QStringLiteral("MosaicMode"), 0).toInt();
    request.mode = (mode == 0 || mode == 1) ? mode : 0;
    request.mosaicStrength = qMax(MosaicBrush::mosaicStrength(params.getParam(QStringLiteral("MosaicStrength"))),
                                  floor.mosaicCell);
    request.blurStrength =
        qMax(MosaicBrush::blurStrength(params.getParam(QStringLiteral("BlurStrength"))), floor.blurRadius);
    request.rect = sceneRect.toAlignedRect();
    request.zValue = item->zValue();
    request.focused = item->hasFocus();
    return buildMosaicBrush(request, item->scene(), nullptr, source);
}

} // namespace AutoMosaicRegionBrush
