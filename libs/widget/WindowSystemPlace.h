#pragma once

#include "widget/JuxWidgetGlobal.h"

class QWidget;

// Moves the toolkit's idea of a top-level window to where the window system has it. A drag that
// starts from the toolkit's idea jumps where that idea lags behind the window manager's placing
// (on a busy machine, the screen's top left).
JUXWIDGET_EXPORT void takePlaceFromWindowSystem(QWidget* window);
