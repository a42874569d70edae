#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a popup, menu or floating window of the program may stand: inside the work area of the
// screen it opens on. Every placement that computes a place by hand (under a button, beside a
// pointer) passes it through here.
namespace ScreenPlacement {

// The work area of the screen holding `at`, else of the owner's screen, else of the primary one;
// with no screen at all, an empty rectangle.
JUXWIDGET_EXPORT QRect workAreaAt(const QPoint& at, const QWidget* owner = nullptr);

// A start coordinate moved so that a span of `size` stays within [low, high] (inclusive ends); a
// span at least as large as the area starts at its low end.
JUXWIDGET_EXPORT int clampSpan(int start, int size, int low, int high);

// `wanted` moved (never resized) into `area`: its top-left corner.
JUXWIDGET_EXPORT QPoint keptInside(const QRect& wanted, const QRect& area);

// `wanted` kept inside the work area of the screen holding `anchor` (the point it is aimed at).
JUXWIDGET_EXPORT QPoint keptOnScreen(const QRect& wanted, const QPoint& anchor,
                                     const QWidget* owner = nullptr);

} // namespace ScreenPlacement
