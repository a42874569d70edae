#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QList>
#include <QString>

class QWidget;

// What a shown widget's texts need and what the widget gives them, measured in the widget's own
// font and style: the facts the program's test query reports and in-process tests judge. A text
// fits when need <= have in both directions; `elided` says the widget shows a shortened form on
// purpose (its whole text then belongs in `toolTip`).
namespace WidgetTextFit {

struct Piece
{
    QString kind; // "label", "button", "check", "tab", "tabs", "placeholder", "field", "combo", "menu",
                  // "text", "cell" (of a list, tree or table), "toolTip"
    QString text;
    int needWidth = 0;
    int haveWidth = 0;
    int needHeight = 0;
    int haveHeight = 0;
    bool elided = false;
    QString toolTip;
};

// The texts `widget` itself shows (not its children's); empty for a hidden or empty widget.
JUXWIDGET_EXPORT QList<Piece> piecesOf(const QWidget* widget);

// A widget that paints a picture of its value where its class would write a text (a line style
// combo) sets this property true, and its text is not measured.
constexpr const char* kPaintsPicture = "paintsPictureNotText";
// Set on a widget that shows the user's picture: its colours are the picture's, not the theme's.
constexpr const char* kShowsPictureNotTheme = "showsPictureNotTheme";

// The widget lies partly outside its parent, where no scroll area shows it.
JUXWIDGET_EXPORT bool beyondParent(const QWidget* widget);

// A scroll area whose content is wider than its viewport: it scrolls sideways.
JUXWIDGET_EXPORT bool scrollsSideways(const QWidget* widget);

// The widget is the content of a scroll area, or inside one, below `window`.
JUXWIDGET_EXPORT bool insideScrollView(const QWidget* widget, const QWidget* window);

} // namespace WidgetTextFit
