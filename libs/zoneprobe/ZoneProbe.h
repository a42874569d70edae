#pragma once

#include "platform/desktop/DesktopModel.h"
#include "zoneprobe/VornUIElement.h"
#include "zoneprobe/ZoneProbeGlobal.h"
#include "zoneprobe/ZoneProbeParams.h"

#include <QString>

#include <vector>

// One top-level window of a probe's snapshot.
struct WinRect
{
    enum Mode
    {
        ModeAccessible = 1, // UI elements from the accessibility tree
        ModeWindowTree = 2, // UI elements are the window and its child windows
    };

    quint64 hwnd = 0;
    QRect rect; // frame clipped to the probe's area
    int mode = ModeAccessible;
    VornUIElementPtr element;
    QString processName;
    QString className;
    bool isDesktop = false;
    int responsiveState = 0; // 0 unchecked, 1 not responding, 2 responding
    velmo::platform::DesktopWindow info;
};

// Which rectangle on the desktop belongs to the thing under a point: a top-level window or a
// UI element inside it. Takes one snapshot of the windows when built and answers from it. Not
// thread-safe: one thread uses a probe at a time. Built on another thread than the GUI thread, it
// is given what only that thread may read (withCallerState, taken there).
class ZONEPROBE_EXPORT ZoneProbe
{
public:
    explicit ZoneProbe(const ZoneProbeParams& params);
    ~ZoneProbe();

    ZoneProbe(const ZoneProbe&) = delete;
    ZoneProbe& operator=(const ZoneProbe&) = delete;

    // Caller coordinates (shifted by the origin).
    QRect GetWinRectByPoint(QPoint p);
    QRect GetChildWinRect(QPoint p);
    QRect GetParantWinRect(QPoint p);
    // Screen coordinates.
    QString GetWinTitle(QPoint screenPoint);
    QString GetWinProcessName(QPoint screenPoint);

    void setIsOnlyWindow(bool onlyWindow);
    bool isOnlyWindow() const { return m_isOnlyWindow; }
    void resetCache();

    // The params with the screens and the active window as the GUI thread sees them now; taken
    // already, unchanged.
    static ZoneProbeParams withCallerState(ZoneProbeParams params);

    // The window or element rectangle at a screen point without a snapshot.
    static QRect DirectGetRect(QPoint screenPoint, bool onlyWindow);

    const std::vector<WinRect>& snapshot() const { return m_snapshot; }

private:
    bool SnapshotAllWinRect();
    WinRect* findWindow(int x, int y);
    QRect WinGetWinRectByPoint(int x, int y);
    QRect WinGetWinRectByPointUIA(WinRect* window, int x, int y);
    // The bare desktop at a point no window covers: its screen, as the desktop rule clips it.
    QRect desktopAt(const QPoint& p);
    QRect WinGetChildWinRect(int x, int y);
    QRect WinGetParantWinRect(int x, int y);
    bool checkWinRectAlive(WinRect* window);
    QRect fallbackToHwnd(WinRect* window);
    void prepareWindow(WinRect* window);
    static bool isResponding(const velmo::platform::DesktopWindow& window);
    void touchForegroundBrowser();

    ZoneProbeParams m_params;
    std::vector<WinRect> m_snapshot;
    bool m_isOnlyWindow = false;
    WinRect* m_lastWindow = nullptr;
    VornUIElementPtr m_lastElement;
    bool m_locked = false;
    QRect m_lockedRect;
};
