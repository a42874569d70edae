#include "editor/items/arrow/MarkArrowConfig.h"

#include "configuration/ConfStorage.h"

MarkArrowConfig& MarkArrowConfig::instance()
{
    static MarkArrowConfig config;
    return config;
}

void MarkArrowConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("LineShape"), &lineShape);
    store->registerConf(key("Color"), &color);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("PenStyle"), &penStyle);
}

void MarkArrowConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}

double MarkArrowConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}

int MarkArrowConfig::usableLineShape(int shape)
{
    return (shape >= kFirstLineShape && shape <= kLastLineShape) ? shape : kFirstLineShape;
}
