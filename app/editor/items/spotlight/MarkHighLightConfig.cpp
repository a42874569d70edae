#include "editor/items/spotlight/MarkHighLightConfig.h"

#include "configuration/ConfStorage.h"

MarkHighLightConfig& MarkHighLightConfig::instance()
{
    static MarkHighLightConfig config;
    return config;
}

void MarkHighLightConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("PathMode"), &pathMode);
    store->registerConf(key("RectRoundRadius"), &rectRoundRadius);
    store->registerConf(key("Opacity"), &opacity);
    store->registerConf(key("Stroke"), &stroke);
    store->registerConf(key("StrokeWidth"), &strokeWidth);
    store->registerConf(key("StrokeColor"), &strokeColor);
}

void MarkHighLightConfig::setStrokeColor(const QColor& color)
{
    setColorByRule(key("StrokeColor"), strokeColor, color);
}
