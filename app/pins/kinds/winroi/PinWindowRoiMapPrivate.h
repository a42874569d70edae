#pragma once

#include "platform/capture/WindowMirrorSystem.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <optional>

class PinWindowRoiMap;
class QTimer;
class QWidget;
class SourceWindowVisibilityGuard;

// The state and steps of PinWindowRoiMap.
class PinWindowRoiMapPrivate
{
public:
    explicit PinWindowRoiMapPrivate(PinWindowRoiMap* owner);
    ~PinWindowRoiMapPrivate();

    // The DPI-scaled whole-window tolerance and inset for a window's DPI (MulDiv rounding).
    static int scaledPixels(int pixels, int dpi);
    // The region mirrored for a requested region and the window's visible rectangle; empty when
    // they do not meet.
    static QRect adjustRegion(const QRect& requested, const QRect& visible, int dpi);

    void detectWindow(const QRect& region, QRect* adjusted, const std::optional<QPoint>& picked);
    // The other program's window at the point, seen through this program's overlay.
    static quint64 windowUnder(const QPoint& point);
    bool start();
    void stop();
    void pause();
    bool registerThumbnail();
    void unregisterThumbnail();
    void updateThumbnailProperties(bool force);
    void installFilters();
    void removeFilters();
    void checkSource();
    // A request failed: when the source has gone, report it once and stop.
    bool endIfSourceGone();

    PinWindowRoiMap* owner = nullptr;
    quint64 sourceWindow = 0;
    QRect sourceRect;
    QPointer<QWidget> destWidget;
    QPointer<QWidget> destTopWindow;
    std::unique_ptr<velmo::platform::WindowRegionMirror> thumbnail;
    std::unique_ptr<SourceWindowVisibilityGuard> guard;
    QTimer* watchTimer = nullptr;
    bool filtersInstalled = false;
    bool running = false;
    bool valid = false;
    bool closedReported = false;
    int lastDestX = -1;
    int lastDestY = -1;
    QSize lastDestSize = QSize(-1, -1);
};
