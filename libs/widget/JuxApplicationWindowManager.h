#pragma once

#include "widget/JuxWidgetGlobal.h"

class QWidget;

// A hook for tracking the program's windows; this library tracks nothing.
class JUXWIDGET_EXPORT JuxApplicationWindowManager
{
public:
    static void TrackWindow(QWidget* window);
};
