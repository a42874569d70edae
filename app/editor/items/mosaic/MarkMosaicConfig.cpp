#include "editor/items/mosaic/MarkMosaicConfig.h"

#include "configuration/ConfStorage.h"

MarkMosaicConfig& MarkMosaicConfig::instance()
{
    static MarkMosaicConfig config;
    return config;
}

void MarkMosaicConfig::registerConf()
{
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("PathMode"), &pathMode);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("MosaicMode"), &mosaicMode);
    store->registerConf(key("MosaicStrength"), &mosaicStrength);
    store->registerConf(key("BlurStrength"), &blurStrength);
    store->registerConf(key("RectRoundRadius"), &rectRoundRadius);
}

double MarkMosaicConfig::usablePenWidth() const
{
    return usableWidth(penWidth, kDefaultPenWidth);
}

QPen MarkMosaicConfig::mosaicPen() const
{
    return QPen(QBrush(Qt::white), usablePenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
