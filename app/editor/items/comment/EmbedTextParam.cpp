#include "editor/items/comment/EmbedTextParam.h"

#include "utils/VariantBytes.h"

namespace EmbedTextParamKeys {

bool boolOr(const QVariantMap& map, const char* key, bool fallback)
{
    const QVariant v = map.value(QLatin1String(key));
    return v.userType() == QMetaType::Bool ? v.toBool() : fallback;
}

QColor colorOr(const QVariantMap& map, const char* key, const QColor& fallback)
{
    const QVariant v = map.value(QLatin1String(key));
    return v.userType() == QMetaType::QColor ? v.value<QColor>() : fallback;
}

} // namespace EmbedTextParamKeys

QColor EmbedTextParam::opaqueIfClear(const QColor& color)
{
    QColor c = color;
    if (c.isValid() && c.alpha() == 0) {
        c.setAlpha(255);
    }
    return c;
}

QVariantMap EmbedTextParam::toMap() const
{
    return QVariantMap{{QStringLiteral("font"), font},
                       {QStringLiteral("isOutline"), isOutline},
                       {QStringLiteral("outlineColor"), outlineColor},
                       {QStringLiteral("textColor"), textColor},
                       {QStringLiteral("backgroundColor"), backgroundColor},
                       {QStringLiteral("isTextColorEnabled"), isTextColorEnabled},
                       {QStringLiteral("isBackgroundColorEnabled"), isBackgroundColorEnabled},
                       {QStringLiteral("isAutoSize"), isAutoSize},
                       {QStringLiteral("followArrow"), followArrow}};
}

QByteArray EmbedTextParam::toBytes() const
{
    return toQByteArray(toMap());
}

EmbedTextParam EmbedTextParam::fromMap(const QVariantMap& map)
{
    using namespace EmbedTextParamKeys;
    EmbedTextParam p;
    const QVariant font = map.value(QStringLiteral("font"));
    p.font = font.userType() == QMetaType::QFont ? font.value<QFont>() : QFont();
    p.isOutline = boolOr(map, "isOutline", true);
    p.outlineColor = colorOr(map, "outlineColor", QColor(Qt::white));
    p.textColor = opaqueIfClear(colorOr(map, "textColor", QColor()));
    p.backgroundColor = opaqueIfClear(colorOr(map, "backgroundColor", QColor()));
    p.isTextColorEnabled = true;
    const bool visibleBackground = p.backgroundColor.isValid() && p.backgroundColor.alpha() > 0;
    p.isBackgroundColorEnabled = boolOr(map, "isBackgroundColorEnabled", visibleBackground);
    p.isAutoSize = boolOr(map, "isAutoSize", false);
    p.followArrow = boolOr(map, "followArrow", true);
    return p;
}
