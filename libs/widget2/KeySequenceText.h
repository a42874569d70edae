#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QKeySequence>
#include <QString>

namespace JuxWidget2 {

// The display text of a key sequence as the second control set shows shortcuts: the modifiers
// Ctrl, Alt, Shift, Win (by modifierKeyName, in the interface language) and "Num" before the key of
// a one-chord sequence, joined with " + "; lone modifier keys by their names; longer sequences in
// the system's native form.
JUXWIDGET2_EXPORT QString keySequenceDisplayText(const QKeySequence& sequence);

} // namespace JuxWidget2
