#pragma once

#include "widget/JuxWidgetGlobal.h"

class QWidget;

// Qt sizes a combo box's list from the box's own text metrics; a style sheet that pads the list's
// entries more than the box's field then cuts the longest entries in the list ("Mittlerer
// Doppelkli…"). Installed once, this widens every combo list to what its entries need, inside
// the work area.
namespace ComboPopupWidth {

// Watches the application's combo lists from now on; a second call does nothing.
JUXWIDGET_EXPORT void install();

// Widens the shown combo list `container` (Qt's QComboBoxPrivateContainer) to its entries.
JUXWIDGET_EXPORT void widenToEntries(QWidget* container);

} // namespace ComboPopupWidth
