#include "editor/items/geometry/MarkGeometryConfig.h"

#include "configuration/ConfStorage.h"

MarkGeometryConfig& MarkGeometryConfig::instance()
{
    static MarkGeometryConfig config;
    return config;
}

void MarkGeometryConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("PathMode"), &pathMode);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("RectRoundRadius"), &rectRoundRadius);
    store->registerConf(key("PenStyle"), &penStyle);
    store->registerConf(key("Color"), &color);
    store->registerConf(key("Filling"), &filling);
}

void MarkGeometryConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}

double MarkGeometryConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}
