#pragma once

#include "widget2/JuxWidget2Global.h"

#include <QRect>

class QWidget;

namespace JuxWidget2::Internal {

// Where floating windows of a field may go: the available area of the field's screen (else the
// primary screen; with no screen at all, a rectangle of `size` at the anchor's top-left).
JUXWIDGET2_EXPORT QRect availableAreaFor(const QWidget* owner, const QRect& anchor, const QSize& size);

// A start coordinate moved so that a span of `size` stays within [low, high] (inclusive ends); a
// span at least as large as the area starts at its low end.
JUXWIDGET2_EXPORT int clampIntoArea(int start, int size, int low, int high);

} // namespace JuxWidget2::Internal
