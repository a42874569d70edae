#pragma once

#include "keymouse/JuxKeyMouseGlobal.h"

#include <QString>

// The name of a modifier key as the user reads it: Ctrl, Shift and Alt as Qt's key sequence texts
// name them in the interface language, so a lone key agrees with the menus' shortcuts ("Umschalt"
// in German); Meta reads "Win". Any other value gives an empty text.
JUXKEYMOUSE_EXPORT QString modifierKeyName(Qt::KeyboardModifier modifier);
