#pragma once

#include "widget/JuxWidgetGlobal.h"

class QWidget;

// The program's combo lists are see-through windows whose sheet keeps a band above the list and
// rounds its corners. Without a compositing manager see-through pixels show black: installed
// once, this fills such a list's window behind the list with the list's own background instead.
// Decided when a list shows.
namespace ComboPopupBackdrop {

// Watches the application's combo lists from now on; a second call does nothing.
JUXWIDGET_EXPORT void install();

// Fills the window of the shown combo list `container` (Qt's QComboBoxPrivateContainer) where no
// compositing manager runs.
JUXWIDGET_EXPORT void fillBehind(QWidget* container);

} // namespace ComboPopupBackdrop
