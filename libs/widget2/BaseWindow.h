#pragma once

#include "widget2/JuxWidget2Global.h"
#include "widget2/SemanticTheme.h"

#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

class QScreen;
class QVBoxLayout;

namespace JuxWidget2 {

class WindowTitleBar;
class WindowTitleBarButtonGroup;

// The top-level window of the second control set. It draws its own title area: the caption
// buttons sit at its top-right corner, optionally inside a WindowTitleBar. On X11 the window is
// frameless (no second title bar from the window manager) and moves and resizes through the
// window manager (QWindow::startSystemMove / startSystemResize), by hand where that cannot start.
// It keeps a pixel ratio bound to its screen and the UI scale factor and may force the light or
// dark colour record for everything inside it.
class JUXWIDGET2_EXPORT BaseWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool mouseResizeEnabled READ isMouseResizeEnabled WRITE setMouseResizeEnabled)
    Q_PROPERTY(ThemeMode themeMode READ themeMode WRITE setThemeMode NOTIFY sigThemeChanged)
public:
    enum ThemeMode
    {
        FollowSettings = 0,
        LightMode = 1,
        DarkMode = 2,
    };
    Q_ENUM(ThemeMode)

    explicit BaseWindow(QWidget* parent = nullptr);
    ~BaseWindow() override;

    const SemanticTheme& ColorTheme() const;
    double PixelRatio() const { return pixelRatio; }
    // A value above DarkMode is refused with a warning.
    void setThemeMode(ThemeMode mode);
    ThemeMode themeMode() const { return ThemeMode(mThemeMode); }
    void setMouseResizeEnabled(bool enabled);
    bool isMouseResizeEnabled() const;

    // The resize edges under a point in window coordinates (none while maximised or disabled).
    Qt::Edges resizeEdgesAt(const QPoint& point) const;
    // Whether a press at the point (window coordinates) starts moving the window.
    bool canStartWindowDrag(const QPoint& point) const;
    QRect titleArea() const;
    bool isMoving() const { return moving; }
    bool isResizing() const { return resizing; }

signals:
    void sigMoveStart();
    void sigMoveEnd();
    void sigPixelRatioChanged(double pixelRatio);
    void sigThemeChanged();

protected:
    void setMainWidget(QWidget* widget);
    QWidget* mainWidget() const { return mMainWidget; }
    void setWindowTitleBar(WindowTitleBar* titleBar);
    WindowTitleBar* windowTitleBar() const;
    WindowTitleBarButtonGroup* windowTitleBarButtonGroup() const { return buttonGroup; }
    void setWindowTitleBarOverlay(bool overlay);
    // Lays the window out at a ratio of its own (before the UI scale factor), below its screen's;
    // 0 follows the screen again.
    void setOwnPixelRatio(double ratio);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ThemeControl;

    void refreshPixelRatio();
    void schedulePixelRatioRefresh();
    void bindPixelRatioScreen(QScreen* screen);
    void scheduleThemeRefresh();
    void bindWindowTitleBarButtonGroup(WindowTitleBarButtonGroup* group);
    void unbindWindowTitleBarButtonGroup(WindowTitleBarButtonGroup* group);
    void updateTitleBarButtonGroupGeometry();
    void updateResizeCursor(Qt::Edges edges);
    bool hasInteractiveWidgetAt(const QPoint& point) const;
    void beginResize(Qt::Edges edges, const QPoint& globalPos);
    void beginMove(const QPoint& globalPos);
    void applyFallbackResize(const QPoint& globalPos);
    void finishMouseInteraction();
    void toggleMaximized();
    // The shared handling of the window's own mouse events and those of its title area and main
    // widget; true when the event was consumed.
    bool handleMouse(QEvent::Type type, QMouseEvent* event, const QPoint& windowPos);
    // Every motion the window system hands the window, whichever child takes it: the edges'
    // cursor, and the end of a move or resize the window manager ran and took the release of.
    void watchWindowMotion(const QMouseEvent* event);

    int mThemeMode = FollowSettings;
    bool themeRefreshScheduled = false;
    double pixelRatio = 1.0;
    QVBoxLayout* layout = nullptr;
    WindowTitleBarButtonGroup* buttonGroup = nullptr;
    QPointer<QWidget> mMainWidget;
    QPointer<QWindow> mWatchedHandle;
    QMetaObject::Connection screenDpiConnection;
    QMetaObject::Connection windowScreenConnection;
    QRect pressGeometry;
    QPoint pressGlobalPos;
    Qt::Edges resizeEdges;
    bool manualMove = false;
    bool fallbackResize = false;
    bool moving = false;
    bool pixelRatioRefreshScheduled = false;
    bool resizing = false;
    bool titleBarOverlay = false;
};

} // namespace JuxWidget2
