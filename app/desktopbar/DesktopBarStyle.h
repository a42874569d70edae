#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// What every window of the desktop bar shares: its style sheet, lengths scaled by the pixel
// ratio, the comparison of two ratios and the screen area a point belongs to.
namespace desktopbar {

// Registers the bar's embedded style sheet and pictures; safe to call more than once.
void initResources();

// The developer's copy "res/qss/desktopbar.qss" beside the program when it exists (never one in
// the working folder, which anybody can put a file into), else the embedded sheet.
QString styleSheetPath();

// Styles the window with the bar's sheet at the given ratio, the common window sheet first, in
// the current theme mode.
void applyStyle(QWidget* widget, double ratio);

// Logical pixels times the ratio, truncated.
inline int px(double logical, double ratio)
{
    return static_cast<int>(logical * ratio);
}

// A whole number stored in the local key store under the key; false when the key is absent or
// its value is no number within the int range.
bool readStoredInt(const QString& key, int* value);

// Two ratios differ unless |a - b| * 10^12 <= min(|a|, |b|).
bool ratiosDiffer(double a, double b);

// The available geometry of the screen at the point, else of the primary screen, else null.
QRect availableGeometryAt(const QPoint& point);

// The pixel ratio at a window: of its geometry, or of the 1x1 rectangle at the cursor when the
// geometry is invalid or empty.
double ratioAtWindow(const QWidget* window);

// What every bar window asks of the window system once it has a native window: kept above other
// windows, no task-bar entry, never given the keyboard focus.
void prepareBarWindow(QWidget* window);

// Runs onChange whenever the window moves to another screen or its screen's DPI changes (what
// the window system reports as a DPI change); set up once per native window, after it exists.
void watchScreenRatio(QWidget* window, const std::function<void()>& onChange);

} // namespace desktopbar
