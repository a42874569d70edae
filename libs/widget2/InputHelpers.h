#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QChar>
#include <QColor>
#include <QPalette>
#include <QRectF>

class QLineEdit;
class QObject;
class QPainter;

namespace JuxWidget2 {
namespace Internal {

// What the text controls share: a hosted editor made transparent and frameless, palettes that
// show disabled text at half alpha, and icon-font glyphs centred in a rectangle.
struct JUXWIDGET2_EXPORT InputHelpers
{
    static const char* const kLineEditStyleSheet;

    // No background, frame, padding or margins; `filter` watches the editor's events.
    static void makeTransparent(QLineEdit* editor, QObject* filter);
    static QColor halfAlpha(const QColor& colour);
    // `role` in `colour` for the Active and Inactive groups and at half alpha for Disabled.
    static void setRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour);
    static void setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour);
    // The glyph's outline, as wide as the rectangle, centred on it and filled with one colour.
    static void fillGlyph(QPainter& painter, QChar glyph, const QRectF& rect, const QColor& colour);
};

} // namespace Internal
} // namespace JuxWidget2
