#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QRect>
#include <QSize>

class QWidget;

// Where a float panel stands beside what it explains: on the first side of those asked for that
// has room for it whole (never over what it explains), inside the screen's work area and, where
// it is narrow enough, inside the window it belongs to; its arrow points at the middle of what it
// explains. Where no side has room, the side that shows most of it, moved inside the work area.
namespace FloatPanelPlace {

enum class Side
{
    Below,
    Above,
    Right, // the panel right of the anchor, its arrow on its left edge
    Left,
};

struct Place
{
    QRect rect;
    Side side = Side::Below;
    // Where the arrow's tip is, from the panel's left edge (Below, Above) or top edge (Right, Left).
    int arrowOffset = 0;
};

// `order` lists the sides to try first to last. The arrow points at `anchor`; the panel keeps
// clear of `clear` (the anchor and what else the panel explains beside it).
JUXWIDGET_EXPORT Place place(QSize size, const QRect& anchor, const QRect& clear, const QRect& window,
                             const QRect& workArea, const QList<Side>& order);

// The part of a widget a panel explains, on the screen: a label's text rather than its whole
// width (a link in a wide column), else the widget.
JUXWIDGET_EXPORT QRect anchorOf(const QWidget* widget);

} // namespace FloatPanelPlace
