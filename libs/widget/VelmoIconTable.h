#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QChar>
#include <QList>
#include <QString>

// The program's icon table: the name of every icon-font code point it uses (278 of them). The flat
// button draws the glyphs it knows as outlines and any other character as text.
class JUXWIDGET_EXPORT VelmoIconTable
{
public:
    static bool contains(const QChar& glyph);
    // Empty for a code point outside the table.
    static QString name(const QChar& glyph);
    // Every code point of the table in ascending order.
    static QList<QChar> glyphs();
};
