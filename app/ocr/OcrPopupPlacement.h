#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

// Where the result dialog's popups open, so that they stay whole on the screen.
namespace OcrPopupPlacement {

// The top-left corner for a popup of `size` meant to open at `at`: pulled left at the right edge,
// flipped above the point at the bottom edge, and never above or left of the screen's area.
QPoint popupTopLeftOnScreen(const QPoint& at, const QSize& size, const QScreen* screen);
// The union of all screens, or `fallback` without any.
QRect virtualDesktopGeometry(const QRect& fallback);

} // namespace OcrPopupPlacement
