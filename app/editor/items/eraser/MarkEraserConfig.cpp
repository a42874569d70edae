#include "editor/items/eraser/MarkEraserConfig.h"

#include "configuration/ConfStorage.h"

MarkEraserConfig& MarkEraserConfig::instance()
{
    static MarkEraserConfig config;
    return config;
}

void MarkEraserConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("PathMode"), &pathMode);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("RectRoundRadius"), &rectRoundRadius);
}

double MarkEraserConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}
