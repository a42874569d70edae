#include "editor/items/watermark/WatermarkConfig.h"

#include "configuration/ConfStorage.h"
#include "style/FontUtils.h"

WatermarkConfig& WatermarkConfig::instance()
{
    static WatermarkConfig config;
    return config;
}

void WatermarkConfig::registerConf()
{
    fontFamily = GetDefaultFontFamily();
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("Text"), &text);
    store->registerConf(key("Color"), &color);
    store->registerConf(key("Opacity"), &opacity);
    store->registerConf(key("FontSize"), &fontSize);
    store->registerConf(key("Angle"), &angle);
    store->registerConf(key("Gap"), &gap);
    store->registerConf(key("FontFamily"), &fontFamily);
    store->registerConf(key("Position"), &position);
    store->registerConf(key("Outline"), &outline);
    // Fonts differ between machines: the family stays out of synchronisation.
    store->setFlag(key("FontFamily"), 4, true);
}

QColor WatermarkConfig::currentColor() const
{
    return toolColor(color);
}

void WatermarkConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}
