#include "editor/items/serial/MarkSerialConfig.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "style/FontUtils.h"

MarkSerialConfig& MarkSerialConfig::instance()
{
    static MarkSerialConfig config;
    return config;
}

void MarkSerialConfig::registerConf()
{
    embeddedTextFont = QFont(GetDefaultFontFamily());
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("Color"), &color);
    store->registerConf(key("PenWidth"), &penWidth);
    store->registerConf(key("SytleType"), &styleType);
    store->registerConf(key("TextColor"), &textColor);
    store->registerConf(key("SerialType"), &serialType);
    store->registerConf(key("ArrowType"), &arrowType);
    store->registerConf(key("EmbeddedTextIndicate"), &embeddedTextIndicate);
    store->registerConf(key("EmbeddedTextFont"), &embeddedTextFont);
    store->registerConf(key("EmbeddedTextSizeFactor"), &embeddedTextSizeFactor);
    store->registerConf(key("EmbeddedTextOutline"), &embeddedTextOutline);
    store->setFlag(key("EmbeddedTextFont"), 4, true);
}

QColor MarkSerialConfig::currentColor() const
{
    return toolColor(color);
}

void MarkSerialConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}

int MarkSerialConfig::minimumIndex()
{
    return (GlobalSettings::instance().mark.serialStartFromZero && instance().serialType == 0) ? 0 : 1;
}
