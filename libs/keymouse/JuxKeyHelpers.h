#pragma once

#include "keymouse/JuxKeyMouseGlobal.h"

#include <QKeySequence>

class QKeyEvent;

// The event's key with its modifiers as one key sequence; empty for a lone modifier key.
JUXKEYMOUSE_EXPORT QKeySequence GetKeySequence(const QKeyEvent* event);
