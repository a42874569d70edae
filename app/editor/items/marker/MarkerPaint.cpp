#include "editor/items/marker/MarkerPaint.h"

#include "editor/EditItemParams.h"
#include "editor/items/marker/MarkMarkerConfig.h"

#include <QPainter>

namespace MarkerPaint {

int blendMode(const EditItemParams& item)
{
    bool ok = false;
    const int mode = item.getParam(QStringLiteral("MarkBlendMode"), 0).toInt(&ok);
    return ok ? mode : 0;
}

QPen paintPen(const QPen& stored, int mode)
{
    QPen p = stored;
    if (mode == MarkMarkerConfig::Translucent) {
        QColor c = p.brush().color();
        c.setAlphaF(c.alphaF() * MarkMarkerConfig::kTranslucencyFactor);
        p.setBrush(QBrush(c));
    }
    return p;
}

void preparePainter(QPainter* painter, int mode)
{
    if (mode == MarkMarkerConfig::Multiply) {
        painter->setCompositionMode(QPainter::CompositionMode_Multiply);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void saveColorAndBlend(const QPen& stored, int mode)
{
    MarkMarkerConfig& config = MarkMarkerConfig::instance();
    MarkConfigBase::setIfDifferent(config.key("Color"), config.color, stored.brush().color());
    MarkConfigBase::setIfDifferent(config.key("MarkerBlendMode"), config.blendMode, mode);
}

} // namespace MarkerPaint
