#include "editor/items/mosaic/MosaicSettings.h"

#include "editor/EditItemParams.h"
#include "editor/TrigerGraphicScene.h"
#include "editor/items/mosaic/MarkMosaicConfig.h"

#include <QPainter>

namespace MosaicSettings {

Change takeSettings(EditItemParams& item)
{
    const MarkMosaicConfig& config = MarkMosaicConfig::instance();
    Change change;
    const double oldMosaic = item.getParam(QStringLiteral("MosaicStrength"), 0.0).toDouble();
    const double oldBlur = item.getParam(QStringLiteral("BlurStrength"), 0.0).toDouble();
    change.isNew = oldMosaic == 0 && oldBlur == 0;
    change.oldMode = item.getParam(QStringLiteral("MosaicMode"), 0).toInt();
    change.newMode = config.mosaicMode;
    item.setParam(QStringLiteral("MosaicMode"), config.mosaicMode);
    item.setParam(QStringLiteral("MosaicStrength"), config.mosaicStrength);
    item.setParam(QStringLiteral("BlurStrength"), config.blurStrength);
    change.changed = change.oldMode != change.newMode || oldMosaic != config.mosaicStrength ||
                     oldBlur != config.blurStrength;
    return change;
}

void giveModeAndStrength(const EditItemParams& item)
{
    MarkMosaicConfig& config = MarkMosaicConfig::instance();
    const int mode = item.getParam(QStringLiteral("MosaicMode"), 0).toInt();
    MarkConfigBase::setIfDifferent(config.key("MosaicMode"), config.mosaicMode, mode);
    if (mode == MarkMosaicConfig::Mosaic) {
        MarkConfigBase::setIfDifferent(config.key("MosaicStrength"), config.mosaicStrength,
                                       item.getParam(QStringLiteral("MosaicStrength"), 0.0).toDouble());
    } else {
        MarkConfigBase::setIfDifferent(config.key("BlurStrength"), config.blurStrength,
                                       item.getParam(QStringLiteral("BlurStrength"), 0.0).toDouble());
    }
}

MosaicBrushRequest request(const EditItemParams& item)
{
    MosaicBrushRequest r;
    r.mode = item.getParam(QStringLiteral("MosaicMode"), 0).toInt();
    r.mosaicStrength = MosaicBrush::mosaicStrength(item.getParam(QStringLiteral("MosaicStrength")));
    r.blurStrength = MosaicBrush::blurStrength(item.getParam(QStringLiteral("BlurStrength")));
    return r;
}

QImage inpaintArea(TrigerGraphicScene* canvas, double z, const QRectF& area,
                   const std::function<void(QPainter&)>& drawMask)
{
    if (!canvas || area.isEmpty()) {
        return QImage();
    }
    const QPixmap source = canvas->renderMosaicSource(z - 0.01, QSize(), area, 1);
    if (source.isNull()) {
        return QImage();
    }
    const QImage image = source.toImage().convertToFormat(QImage::Format_RGB888);
    QImage mask(image.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-area.topLeft());
        drawMask(painter);
    }
    return MosaicBrush::inpaint(image, mask);
}

} // namespace MosaicSettings
