#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QRect>

// Qt keeps a combo box's list inside the screen only for a box in a window of its own: a box in a
// widget embedded in a graphics scene (whose own window never shows) gets its list below it, past
// the screen's bottom if need be. Installed once, this places every such list as Qt places an
// ordinary one.
namespace ComboPopupOnScreen {

// Watches the application's combo lists from now on; a second call does nothing.
JUXWIDGET_EXPORT void install();

// Where a list of `list` size goes for a box at `box` (both global) inside `area`: below the box
// when it fits, else on the side with more room, shortened to that room; shifted sideways into
// the area.
JUXWIDGET_EXPORT QRect placed(const QRect& box, const QSize& list, const QRect& area);

} // namespace ComboPopupOnScreen
