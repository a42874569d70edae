#include "editor/items/magnifier/MarkMagnifierConfig.h"

#include "configuration/ConfStorage.h"

#include <cmath>

MarkMagnifierConfig& MarkMagnifierConfig::instance()
{
    static MarkMagnifierConfig config;
    return config;
}

void MarkMagnifierConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("PathMode"), &pathMode);
    store->registerConf(key("RectRoundRadius"), &rectRoundRadius);
    store->registerConf(key("EraserMark"), &eraserMark);
    store->registerConf(key("ShowShadow"), &showShadow);
    store->registerConf(key("StrokeColor"), &strokeColor);
    store->registerConf(key("MagnificationValue"), &magnification);
    store->registerConf(key("ZoomType"), &zoomType);
    store->registerConf(key("LinkType"), &linkType);
}

void MarkMagnifierConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("StrokeColor"), strokeColor, newColor);
}

QPen MarkMagnifierConfig::magnifierPen() const
{
    return QPen(QBrush(toolColor(strokeColor)), usableWidth(penWidth, kDefaultPenWidth), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

double MarkMagnifierConfig::usableMagnification() const
{
    if (!std::isfinite(magnification)) {
        return kMinMagnification;
    }
    return qBound(kMinMagnification, magnification, kMaxMagnification);
}
