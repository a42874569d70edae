#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace velmo::platform {

// One top-level window of the desktop as the window manager shows it. `id` is the native
// window id, the same value QWidget::winId() gives for a window of this program.
struct DesktopWindow
{
    quint64 id = 0;
    QRect frame;          // outer frame in screen pixels, decorations included, shadows not
    bool visible = false; // shown on the current desktop, or minimised
    bool minimised = false;
    bool alwaysOnTop = false;
    bool fullScreen = false;
    bool bypassesCompositor = false; // asks to be shown unredirected (games, video players)
    bool hung = false;               // its process is stopped and cannot answer
    QString className;
    QString title;
    qint64 pid = 0;      // 0 when unknown or on another host
    QString processPath; // the program file of the process, empty when unknown

    bool usable() const { return id != 0 && visible && !minimised; }
};

// What the input thread of a window's owner is doing. On this platform the "thread" of a window
// is the process that owns it; 0 asks about the foreground window's owner.
struct GuiThreadInfo
{
    bool valid = false;
    quint64 activeWindow = 0;
    quint64 focusWindow = 0;
    quint64 menuOwner = 0;
    bool inMenuMode = false; // a popup or drop-down menu of that owner is open
    bool caretBlinking = false;
};

// The desktop as a model: windows in stacking order, the window under a point, the foreground
// window, activation and restacking, open popup menus, synthetic wheel input and screen pixels.
// The real backend talks to the X server through EWMH; tests put a scripted fake in its place.
class DesktopModel
{
public:
    enum class Activation
    {
        Request, // ask the window manager, as a pager or task bar would
        Forced,  // also take the input focus directly
    };

    virtual ~DesktopModel();

    static DesktopModel& instance();
    static void setBackendForTest(DesktopModel* fake);

    // Top-level windows, topmost first.
    virtual QList<DesktopWindow> windows() = 0;
    // One window, also one that is not (or no longer) listed; nullopt when it does not exist.
    virtual std::optional<DesktopWindow> window(quint64 id) = 0;
    // The top-level window shown at the screen point; 0 when there is none (bare desktop).
    virtual quint64 windowAt(const QPoint& screenPos) = 0;
    virtual quint64 foregroundWindow() = 0;
    // The top of the owner chain of a window (transient dialogs lead to their main window).
    virtual quint64 rootOwner(quint64 id) = 0;
    // Raises and activates; true when the window is the foreground window afterwards.
    virtual bool activate(quint64 id, Activation how) = 0;
    // Stacks the windows in list order, first on top, without activating any of them.
    virtual void restack(const QList<quint64>& topFirst) = 0;

    // The owner (process id here) of a window's input, 0 when unknown.
    virtual quint32 windowThread(quint64 id) = 0;
    virtual GuiThreadInfo guiThreadInfo(quint32 thread) = 0;
    // Presses and releases Escape where the keyboard focus is.
    virtual bool sendEscape() = 0;
    // Asks a window to leave any modal menu or drag mode; false where the platform has no such request.
    virtual bool cancelMode(quint64 window) = 0;

    // Wheel input at the cursor; delta in wheel units (120 = one notch), positive = up or right.
    virtual bool scrollAtCursor(Qt::Orientation orientation, int delta) = 0;
    // A vertical wheel event for the window at the point; the cursor ends where it was.
    virtual bool postWheel(quint64 window, const QPoint& screenPos, int delta) = 0;

    // The colour of one screen pixel; invalid outside every screen or when it cannot be read.
    virtual QColor pixelColor(const QPoint& screenPos) = 0;
};

} // namespace velmo::platform
