#include "editor/items/comment/EmbedTextStyleStore.h"

#include "style/FontUtils.h"
#include "utils/JuxLocalStorage.h"

EmbedTextParam EmbedTextStyleStore::remembered()
{
    EmbedTextParam p;
    QFont defaultFont(GetDefaultFontFamily());
    const QVariant font = LocalStorage.get(QStringLiteral("EmbedTextFont"), defaultFont);
    p.font = font.canConvert<QFont>() ? font.value<QFont>() : defaultFont;
    p.isAutoSize = LocalStorage.get(QStringLiteral("EmbedTextFontIsAutoSize"), true).toBool();
    p.followArrow = LocalStorage.get(QStringLiteral("EmbedTextFollowArrow"), true).toBool();
    p.textColor = LocalStorage.get(QStringLiteral("EmbedTextTextColor"), QColor()).value<QColor>();
    p.backgroundColor =
        LocalStorage.get(QStringLiteral("EmbedTextBackgroundColor"), QColor(Qt::transparent)).value<QColor>();
    p.isBackgroundColorEnabled = LocalStorage.get(QStringLiteral("EmbedTextBackgroundColorEnabled"), false).toBool();
    p.isOutline = LocalStorage.get(QStringLiteral("EmbedTextIsOutline"), true).toBool();
    p.isTextColorEnabled = true;
    p.outlineColor = Qt::white;
    return p;
}

void EmbedTextStyleStore::remember(const EmbedTextParam& style)
{
    LocalStorage.set(QStringLiteral("EmbedTextFont"), style.font);
    LocalStorage.set(QStringLiteral("EmbedTextFontIsAutoSize"), style.isAutoSize);
    LocalStorage.set(QStringLiteral("EmbedTextFollowArrow"), style.followArrow);
    LocalStorage.set(QStringLiteral("EmbedTextTextColor"), style.textColor);
    LocalStorage.set(QStringLiteral("EmbedTextBackgroundColor"), style.backgroundColor);
    LocalStorage.set(QStringLiteral("EmbedTextTextColorEnabled"), true);
    LocalStorage.set(QStringLiteral("EmbedTextBackgroundColorEnabled"), style.isBackgroundColorEnabled);
    LocalStorage.set(QStringLiteral("EmbedTextIsOutline"), style.isOutline);
    LocalStorage.save();
}
