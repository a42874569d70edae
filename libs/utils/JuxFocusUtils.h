#pragma once

#include "utils/JuxUtilsGlobal.h"

// Whether another program's foreground window has a text input with the keyboard focus, and
// a paste into it: after a screenshot is copied it can go straight into that input.
class JUXUTILS_EXPORT JuxFocusUtils
{
public:
    static bool hasSystemInputFocus();
    // Ctrl+V to whatever has the keyboard focus.
    static void pasteToFocusedInput();
};
