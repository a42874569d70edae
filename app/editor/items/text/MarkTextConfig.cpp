#include "editor/items/text/MarkTextConfig.h"

#include "configuration/ConfStorage.h"
#include "style/FontUtils.h"

#include <cmath>

MarkTextConfig& MarkTextConfig::instance()
{
    static MarkTextConfig config;
    return config;
}

void MarkTextConfig::registerConf()
{
    family = GetDefaultFontFamily();
    ConfStorage* store = ConfStorage::instance();
    store->registerConf(key("Blod"), &bold);
    store->registerConf(key("Italics"), &italic);
    store->registerConf(key("Outline"), &outline);
    store->registerConf(key("OutlineColor"), &outlineColor);
    store->registerConf(key("Family"), &family);
    store->registerConf(key("Size"), &size);
    store->registerConf(key("Color"), &color);
    store->registerConf(key("OutlineSize"), &outlineSize);
    store->registerConf(key("BackgroundCustomColor"), &backgroundCustomColor);
    store->registerConf(key("Background"), &background);
    store->registerConf(key("BackgroundColor"), &backgroundColor);
    store->registerConf(key("BackgroundRounded"), &backgroundRounded);
    store->registerConf(key("BackgroundOpacity"), &backgroundOpacity);
    store->registerConf(key("BackgroundPadding"), &backgroundPadding);
    // Fonts differ between machines: the family stays out of synchronisation.
    store->setFlag(key("Family"), 4, true);
}

QColor MarkTextConfig::currentColor() const
{
    return toolColor(color);
}

void MarkTextConfig::setColor(const QColor& newColor)
{
    setColorByRule(key("Color"), color, newColor);
}

QString formatFontSize(double size)
{
    const double whole = std::round(size);
    if (std::fabs(size - whole) <= 1e-12 * std::max(std::fabs(size), std::fabs(whole))) {
        return QString::number(qint64(whole));
    }
    return QString::number(size, 'f', 2);
}
