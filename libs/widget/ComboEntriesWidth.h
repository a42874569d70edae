#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <Qt>

class QComboBox;

// A combo box whose width was set for English cuts its longer entries in another language or
// font; measured from the entries themselves, it shows each of them whole.
namespace ComboEntriesWidth {

// Item data role: true on an entry the box draws as a picture (a line style), whose text is
// never shown and so not measured.
constexpr int kEntryPaintsPictureRole = Qt::UserRole + 0x5A1;

// The width `box` needs so that its widest shown entry (text and icon) fits its edit field, in
// its own font and style; never less than `least`.
JUXWIDGET_EXPORT int needed(const QComboBox* box, int least);

// Keeps `box` at the width it has now or wider when an entry needs it: again after its entries,
// font, style or style sheet change. An editable box (its text the user's, the
// field scrolls) keeps the width it has.
JUXWIDGET_EXPORT void keepFitted(QComboBox* box);

} // namespace ComboEntriesWidth
