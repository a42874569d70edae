#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QCursor>

class QSplitter;
class QWidget;

namespace JuxWidget {

// Split and hand cursors drawn at the pixel ratio (Qt's own high-DPI scaling is off), cached per
// shape and ratio in steps of 0.001; other shapes give the plain cursor.
JUXWIDGET_EXPORT QCursor CreateDpiAwareCursor(Qt::CursorShape shape, double ratio);
// The pixel ratio at the centre of the widget's window, else the fallback; never below 0.01.
JUXWIDGET_EXPORT double ResolveCursorPixelRatio(const QWidget* widget, double fallback);
// Gives every visible handle of the splitter the split cursor at the ratio and keeps it right
// when a handle reaches a screen of another ratio.
JUXWIDGET_EXPORT void RefreshSplitterHandles(QSplitter* splitter, double ratio);

} // namespace JuxWidget
