#pragma once

#include "utils/JuxUtilsGlobal.h"

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QString>

class QWidget;

// The output of getColorDesc; single bits.
enum ColorDescType
{
    ColorDescRgb = 2,
    ColorDescRgbF = 4,
    ColorDescHsv = 8,
    ColorDescHsl = 16,
    ColorDescCmyk = 32,
    ColorDescHex = 64,
    ColorDescHexHash = 128,
    ColorDescBgr = 256,
};

JUXUTILS_EXPORT QIcon ColorDotIcon(const QColor& color, int size, QMargins margins, bool selected);
// A 64 x 64 dot for menus; the disabled mode shows the same pixmap so the colour stays visible.
JUXUTILS_EXPORT QIcon ColorDotMenuIcon(const QColor& color, bool selected);
JUXUTILS_EXPORT QPixmap ColorDotPixmap(const QColor& color, int size, QMargins margins);
// A smaller dot inside a ring of the same colour.
JUXUTILS_EXPORT QPixmap ColorDotPixmapSelected(const QColor& color, int size, QMargins margins);

// "  0, 128, 255"
JUXUTILS_EXPORT QString ColorToRGB10(QColor color);
// "#0080ff" or "0080ff"
JUXUTILS_EXPORT QString ColorToRGB16(QColor color, bool withHash);
JUXUTILS_EXPORT QColor ColorWithAlpha(QColor color, int alpha);

// White or a dark grey (#323232), whichever reads better on color by WCAG contrast; a valid
// second colour (the surrounding) and third colour (the text) weigh in. Keeps color's alpha.
JUXUTILS_EXPORT QColor clacBackgroudColorAuto(const QColor& color, const QColor& second, const QColor& third);
JUXUTILS_EXPORT QColor clacBackgroudColorAuto(const QColor& color, const QColor& second);
JUXUTILS_EXPORT QColor clacBackgroudColorAuto(const QColor& color);

// A repeating 2 x 2 checker tile of cell-sized squares, foreground at top-left and bottom-right.
JUXUTILS_EXPORT QBrush genTransparentGridBrush(int cell, QColor background, QColor foreground);

// The colour as text in one of the ColorDescType forms; numbers right-aligned in width
// characters (0: no padding). An unknown type gives an empty text.
JUXUTILS_EXPORT QString getColorDesc(const QColor& color, ColorDescType type, int width, bool labelled);

// Sizes the widget to fit the available area of the screen under the mouse and centres it on
// the mouse pointer, keeping it inside that area.
JUXUTILS_EXPORT void adjustDialogToCursorCenter(QWidget* widget);
