#pragma once

#include <QtGlobal>

class QWidget;

// A window of this program that shows the desktop as it was a moment ago (the screenshot
// overlay): a window the user picks in it is the one below it on the real desktop.
namespace FrozenDesktopWindow {

void mark(QWidget* window);
// Whether the native window is one of this program's marked windows.
bool isMarked(quint64 nativeWindow);

} // namespace FrozenDesktopWindow
