#include "editor/items/pencil/MarkPencilConfig.h"

#include "configuration/ConfStorage.h"

MarkPencilConfig& MarkPencilConfig::instance()
{
    static MarkPencilConfig config;
    return config;
}

void MarkPencilConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("Color"), &color);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("PenStyle"), &penStyle);
}

void MarkPencilConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}

double MarkPencilConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}
