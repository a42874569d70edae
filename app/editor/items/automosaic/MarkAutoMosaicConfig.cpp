#include "editor/items/automosaic/MarkAutoMosaicConfig.h"

#include "configuration/ConfStorage.h"

MarkAutoMosaicConfig& MarkAutoMosaicConfig::instance()
{
    static MarkAutoMosaicConfig config;
    return config;
}

void MarkAutoMosaicConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("MosaicMode"), &mosaicMode);
    store->registerConf(key("MosaicStrength"), &mosaicStrength);
    store->registerConf(key("BlurStrength"), &blurStrength);
    store->registerConf(key("SyncEnabled"), &syncEnabled);
}

QPen MarkAutoMosaicConfig::regionPen()
{
    return QPen(QBrush(Qt::white), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
