#pragma once

#include <QRect>
#include <QVector>

// Keeps a custom capture rectangle on a screen: a rectangle whose centre lies on a screen keeps
// that centre and shrinks, keeping its aspect ratio, until it fits; one whose centre lies on no
// screen goes to the centre of the primary (or first) screen. It never slides along the screen.
namespace CustomShotRectUtils {

// Against the screens of JuxScreenManager.
QRect FitCustomShotRectToScreen(const QRect& rect);
// Against the given screen geometries (invalid ones are skipped) and primary screen.
QRect FitCustomShotRectToScreens(const QRect& rect, const QVector<QRect>& screens, const QRect& primary);

} // namespace CustomShotRectUtils
