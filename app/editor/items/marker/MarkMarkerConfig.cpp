#include "editor/items/marker/MarkMarkerConfig.h"

#include "configuration/ConfStorage.h"

MarkMarkerConfig& MarkMarkerConfig::instance()
{
    static MarkMarkerConfig config;
    return config;
}

void MarkMarkerConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("RectRoundRadius"), &rectRoundRadius);
    store->registerConf(key("PathMode"), &pathMode);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("MarkerBlendMode"), &blendMode);
    store->registerConf(key("Color"), &color);
}

double MarkMarkerConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}

QPen MarkMarkerConfig::markerPen() const
{
    return QPen(QBrush(color, Qt::SolidPattern), usablePenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
