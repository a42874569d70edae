#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QPoint>

class QWidget;

// What kind of window a caller hands to SetWindowTopmost / IsWindowsTopmost. The functions treat
// every kind alike; the kind documents the call site.
enum JuxWindowType
{
    JuxWindowTypeDefault = 0,
    JuxWindowTypePin = 1,
    JuxWindowTypeEditDialog = 2,
    JuxWindowTypeMessage = 3,
    JuxWindowTypeSettings = 4,
    JuxWindowTypeOverlay = 5,
};

// How the window system treats a widget's top-level window. Each function works on the native
// window behind the widget (winId(), which creates it when missing) and belongs to the GUI thread.
// Apart from SetWindowNotRecord none of them accepts a null widget.

// On or off the always-on-top layer; a dialog that is not visible yet gets it one event-loop turn
// later (nothing happens when it is destroyed before).
JUXSYSTEMUTILS_EXPORT void SetWindowTopmost(QWidget* widget, bool topmost,
                                            JuxWindowType type = JuxWindowTypeDefault);
// Whether the window asks to stay on top: what SetWindowTopmost last gave it, else its flags.
JUXSYSTEMUTILS_EXPORT bool WindowWantsTopmost(const QWidget* widget);
// Puts a shown window on the always-on-top layer and above the other windows there (the
// stay-on-top pins too).
JUXSYSTEMUTILS_EXPORT void RaiseWindowAboveTopmost(QWidget* widget);
// After the window manager was asked to move or resize the window for a press whose release has
// reached the program: the manager took the pointer only after the release, and its move or
// resize would follow the pointer with no button held. Ends it.
JUXSYSTEMUTILS_EXPORT void EndWindowManagerMoveResize(QWidget* widget);
JUXSYSTEMUTILS_EXPORT bool IsWindowsTopmost(QWidget* widget, JuxWindowType type = JuxWindowTypeDefault);
// Flips the always-on-top state of the top-level window under a global position, whichever
// program it belongs to; true when that window is on top now.
JUXSYSTEMUTILS_EXPORT bool toggleWindowTopmostAtPoint(const QPoint& globalPos);

// Leaves the window out of screen capture (true) or lets it be captured again.
JUXSYSTEMUTILS_EXPORT void SetWindowNotRecord(QWidget* widget, bool notRecord);
// Whether the native window is left out of screen capture; false for 0.
JUXSYSTEMUTILS_EXPORT bool GetWindowIsNotRecord(quint64 hwnd);

// true: shown on every virtual desktop; false: on one desktop, owned by a hidden owner window.
JUXSYSTEMUTILS_EXPORT void SetWindowOnAllDesktops(QWidget* widget, bool onAll);
JUXSYSTEMUTILS_EXPORT void SetWindowShowInTaskbar(QWidget* widget, bool show);
// Mouse input passes through the window (true) or not.
JUXSYSTEMUTILS_EXPORT void SetWindowIgnoreMouse(QWidget* widget, bool ignore);
JUXSYSTEMUTILS_EXPORT void SetWindowCanBeFocus(QWidget* widget, bool canFocus);
// Whether a compositing manager runs: only then do see-through parts of a window show what lies
// below (without one they are black).
JUXSYSTEMUTILS_EXPORT bool IsCompositingManagerRunning();
// Dark (true) or light colours for the window's system title bar.
JUXSYSTEMUTILS_EXPORT void SetWindowDarkTitlebar(QWidget* widget, bool dark);
