#include "editor/items/brokenline/MarkBrokenLineConfig.h"

#include "configuration/ConfStorage.h"

MarkBrokenLineConfig& MarkBrokenLineConfig::instance()
{
    static MarkBrokenLineConfig config;
    return config;
}

void MarkBrokenLineConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("Color"), &color);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("PenStyle"), &penStyle);
    store->registerConf(key("StraightCurveMode"), &straightCurveMode);
    store->registerConf(key("Fill"), &fill);
    store->registerConf(key("StartArrowType"), &startArrowType);
    store->registerConf(key("EndArrowType"), &endArrowType);
}

void MarkBrokenLineConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}

double MarkBrokenLineConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}

int MarkBrokenLineConfig::usableHeadType(int type)
{
    return (type >= 0 && type <= 12) ? type : 0;
}
