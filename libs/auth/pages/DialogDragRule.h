#pragma once

#include "auth/JuxAuthGlobal.h"

class QWidget;

namespace JuxAuth {

// Whether a press on `child` (the widget under the cursor) must not drag the frameless window
// `top`: the child or one of its parents up to the window is a button, a line or text edit or a
// combo box, so the press belongs to that control.
JUXAUTH_EXPORT bool pressStartsNoDrag(const QWidget* child, const QWidget* top);

} // namespace JuxAuth
