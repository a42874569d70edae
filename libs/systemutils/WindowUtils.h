#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <functional>

class QWidget;

// Questions about other programs' windows and moves of the keyboard focus between windows.
// Windows are native ids (QWidget::winId() for our own); rectangles are screen pixels. GUI thread.

// Remembers the foreground window, so getActiveWindowRect() describes it until ClearActiveWindow().
JUXSYSTEMUTILS_EXPORT void SaveActiveWindow();
JUXSYSTEMUTILS_EXPORT void ClearActiveWindow();
JUXSYSTEMUTILS_EXPORT void RestoreActiveWindow();
JUXSYSTEMUTILS_EXPORT void WindowUtilsInit();
// Frame of the remembered window, else of the foreground window; empty when there is none, when
// the remembered one is gone, or when it is minimised.
JUXSYSTEMUTILS_EXPORT QRect getActiveWindowRect();
// Frame of the window under the screen point; empty when there is none.
JUXSYSTEMUTILS_EXPORT QRect getWindowRectUnderPoint(const QPoint& screenPos);

// Activates the candidate highest in the stacking order that is shown and not minimised.
JUXSYSTEMUTILS_EXPORT bool ActivateTopmostCandidateWindow(const QList<quint64>& candidates);
// Brings the widget's window to the front; whether it is the foreground window afterwards.
JUXSYSTEMUTILS_EXPORT bool ActivateWindowInForeground(QWidget* widget);
// The usable candidates in stacking order, topmost first.
JUXSYSTEMUTILS_EXPORT QList<quint64> GetCandidateWindowZOrder(const QList<quint64>& candidates);
// Stacks the usable windows in list order (first on top) and activates the first.
JUXSYSTEMUTILS_EXPORT void RestoreCandidateWindowZOrder(const QList<quint64>& windows);

// Closes a popup menu open in the foreground program; true when one was open and is closed now.
// `threadId` receives the menu's owner (its process on this platform). `beforeKey` runs before
// the Escape that closes it goes out (for one who holds the keyboard and would take it).
JUXSYSTEMUTILS_EXPORT bool DismissActivePopupMenu(bool* wasOpen = nullptr, unsigned int* threadId = nullptr,
                                                  const std::function<void()>& beforeKey = {});
JUXSYSTEMUTILS_EXPORT bool IsPopupMenuActive(unsigned int threadId);
JUXSYSTEMUTILS_EXPORT bool checkAndRaiseIMEWindow();

// Whether one window that is not in `ignore` covers the rectangle (see fullScreenProbePoints).
JUXSYSTEMUTILS_EXPORT bool HasFullScreenWindowOnScreen(const QRect& screen, QVector<quint64> ignore);
// Whether the foreground program runs full screen and unredirected, as games do.
JUXSYSTEMUTILS_EXPORT bool IsInGameMode();

// One synthetic wheel event at the cursor; amount in raw wheel units (120 = one notch).
JUXSYSTEMUTILS_EXPORT void SimulateMouseScroll(bool vertical, bool downOrRight, int amount);
// A wheel message of `steps` notches to the window under the point, the cursor staying put.
JUXSYSTEMUTILS_EXPORT void SimulateMouseWheel(QPoint screenPos, int steps);
// Opaque colour of one screen pixel; invalid outside every screen.
JUXSYSTEMUTILS_EXPORT QColor GetScreenPixelColor(const QPoint& screenPos);
