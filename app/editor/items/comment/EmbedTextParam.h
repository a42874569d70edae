#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QVariantMap>

// The shared style of the comments on a line's segments; also what the comment dialog edits.
struct EmbedTextParam
{
    QFont font;
    bool isOutline = true;
    QColor outlineColor;
    QColor textColor;
    QColor backgroundColor;
    bool isTextColorEnabled = true;
    bool isBackgroundColorEnabled = false;
    bool isAutoSize = false;
    bool followArrow = true;

    QVariantMap toMap() const;
    QByteArray toBytes() const;
    // Missing keys read as their defaults; wrong types as missing.
    static EmbedTextParam fromMap(const QVariantMap& map);

    // A valid colour with alpha 0 counts as opaque: a picked "transparent" text would vanish.
    static QColor opaqueIfClear(const QColor& color);
};
