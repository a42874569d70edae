#pragma once

#include "widget/JuxWidgetGlobal.h"

class QWidget;

// Qt's own dialogs (file, font, print, colour) size themselves for their texts before the theme's
// sheet and the screen's ratio change their fonts: a path box, a side bar, a font list or a
// printer list then cut or scroll what they show. These size such a dialog from what its parts
// need, within its screen's work area.
namespace DialogPartsFit {

// Widens the shown `window` (and a split pane whose list needs it) until every text of its parts
// shows whole and no list scrolls sideways, as far as the work area allows; keeps it inside.
JUXWIDGET_EXPORT void fitToParts(QWidget* window);

// The same each time the window is shown (before it is mapped).
JUXWIDGET_EXPORT void fitToPartsOnShow(QWidget* window);

// What the widest part still lacks in width, in the window's pixels (0: all fit).
JUXWIDGET_EXPORT int widthShortfall(const QWidget* window);

} // namespace DialogPartsFit
