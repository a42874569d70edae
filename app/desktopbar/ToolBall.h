#pragma once

#include "desktopbar/BarWindowShape.h"
#include "desktopbar/DesktopBarKeyLists.h"

#include "style/ShadowUtils.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;
class QMimeData;
class QPropertyAnimation;
class ToolBallDropZone;
class ToolBallMenu;

// One choice of the ball's idle opacity: the text its usage event carries, its label, its value.
struct IdleOpacityChoice
{
    QString usageKey;
    QString label;
    double opacity;
};

QList<IdleOpacityChoice> idleOpacityChoices();
// The choice nearest to x (the first of equal ones); 0.6 without choices. A value that is not a
// finite number counts as the default 0.6.
double nearestIdleOpacity(double x);

// What the ball's menus reach beyond the ball: the close confirmation and the customisation
// dialogs, and the controller's two hide switches. An entry whose hook is missing is left out.
struct ToolBallHooks
{
    // Asks whether to close the bar for good, anchored at the rectangle (null: at the cursor).
    std::function<bool(double pixelRatio, const QRect& anchor)> confirmClosePermanently;
    // Runs the customisation dialog modally on the catalogue and the three lists, which it edits
    // in place; true when the user confirmed. restoreDefaults asks the owner to reset the lists.
    std::function<bool(QList<DesktopBarAction>* catalogue, QString* alwaysShow, QString* morePanel, QString* alwaysHide,
                       const std::function<void()>& restoreDefaults)>
        editActions;
    std::function<bool()> isHideOnFullscreen;
    std::function<bool()> isHideOnScreenshot;
    std::function<void(bool hide)> requestHideOnFullscreen;
    std::function<void(bool hide)> requestHideOnScreenshot;
};

// The floating ball of the desktop bar: a rounded button with the program glyph that grows while
// hovered, fades to the idle opacity and docks half beyond a near screen edge when left alone,
// can be dragged (its place survives restarts), offers a close menu and a context menu, and hands
// drags of files, images and text to its drop zone.
class ToolBall : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(bool docked READ isDocked)
    Q_PROPERTY(bool hovered READ isHovered)
    Q_PROPERTY(bool idleTimerActive READ isIdleTimerActive)
    Q_PROPERTY(bool animating READ isAnimating)

public:
    explicit ToolBall(QWidget* parent = nullptr);
    ~ToolBall() override;

    void setMenu(ToolBallMenu* menu);
    void setActions(QList<DesktopBarAction>* actions, QString* alwaysShowActions, QString* morePanelActions,
                    QString* alwaysHideActions);
    void setHideProcessList(QString* hideProcessList);
    void setHooks(const ToolBallHooks& hooks) { m_hooks = hooks; }
    void setMenuHovered(bool hovered);
    void ensureOnScreen();

    QPoint ballCenter() const;
    // The centre where the ball rests: a docked ball's undocked place, half of it being off screen.
    QPoint restingBallCenter() const;
    QRect ballRect() const;
    void moveBallCenterTo(const QPoint& center);
    void showCloseMenu(const QPoint& globalPos, bool toolbarMode);
    void showContextMenu(const QPoint& globalPos, bool toolbarMode);
    void openCustomizeDialog();

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);
    double scale() const { return m_scale; }
    void setScale(double scale);

    double pixelRatio() const { return m_pixelRatio; }
    double idleOpacity() const { return m_idleOpacity; }
    bool isDocked() const { return m_docked; }
    bool isDragging() const { return m_dragging; }
    bool isHovered() const { return m_hovered; }
    bool isOverCloseButton() const { return m_overCloseButton; }
    bool isIdleTimerActive() const { return m_idleTimer.isActive(); }
    // A fade, a change of size or a slide to or from the edge is running.
    bool isAnimating() const;
    QPoint preDockPos() const { return m_preDockPos; }
    // Made at the first drag over the ball.
    ToolBallDropZone* dropZone();

    // Window-local geometry of the body area and of the close button.
    QRect bodyArea() const;
    QRect closeButtonRect() const;
    QRect closeHotArea() const;
    bool isOnLeftHalf() const;

    void dockIfNearEdge();
    QPoint dockedPosition() const;
    void clampToScreen();
    void savePosition();
    void applyPixelRatio(double ratio);
    void refreshPixelRatio();
    // The window moved to a screen of another ratio, or its screen's ratio changed.
    void onScreenRatioChanged();
    // The idle fade, as the idle timer runs it.
    void onIdleTimeout();
    // An idle opacity chosen in the context menu.
    void chooseIdleOpacity(const IdleOpacityChoice& choice);

    // The menus as the two menu operations build them, for callers that show them elsewhere.
    QMenu* buildCloseMenu(bool toolbarMode, QWidget* parent);
    QMenu* buildContextMenu(bool toolbarMode, QWidget* parent);

signals:
    void sigClicked();
    void sigDoubleClicked();
    void sigHoverEnter();
    void sigHoverLeave();
    void sigDragStarted();
    void sigDragEnded();
    void sigCloseToday();
    void sigClosePermanent();
    void sigOpenConfig();
    void sigSwitchToBallMode();
    void sigSwitchToToolbarMode();
    void sigActionsChanged(const QString& alwaysShowActions, const QString& morePanelActions,
                           const QString& alwaysHideActions);
    void sigRestoreDefaultsRequested();
    void sigDropReceived(const QMimeData* mimeData);
    void sigEditHideProcessListRequested();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void animateOpacity(double to);
    void animateScale(double to);
    void updateDockMask();
    void keepPlace();
    void undock();
    QPoint defaultPlace() const;
    QRect clampedTopLeft(const QRect& area) const;
    void paintBall(QPainter& painter);
    void trackMenuClick(const QString& source, const QString& action, bool toolbarMode);
    QMenu* newStyledMenu(QWidget* parent);
    void addHideOptionItems(QMenu* menu, const QString& source, bool toolbarMode);
    void addCloseEntries(QMenu* menu, const QString& source, bool toolbarMode, const QRect& anchor);
    void runMenu(QMenu* menu, const QPoint& globalPos);

    ToolBallMenu* m_menu = nullptr;
    ToolBallDropZone* m_dropZone = nullptr;
    RoundedRectShadowCache m_shadowCache;
    QList<DesktopBarAction>* m_actions = nullptr;
    QString* m_alwaysShowActions = nullptr;
    QString* m_morePanelActions = nullptr;
    QString* m_alwaysHideActions = nullptr;
    QString* m_hideProcessList = nullptr;
    ToolBallHooks m_hooks;
    double m_opacity = 1.0;
    double m_scale = 1.0;
    QPropertyAnimation* m_opacityAnimation = nullptr;
    QPropertyAnimation* m_scaleAnimation = nullptr;
    QPropertyAnimation* m_positionAnimation = nullptr;
    bool m_dragging = false;
    bool m_closePress = false;
    QPoint m_pressPos;
    QPoint m_lastGlobalPos;
    // Where the pointer holds the ball during a drag, from the window's top left.
    QPoint m_dragGrip;
    bool m_hovered = false;
    bool m_overCloseButton = false;
    bool m_menuHovered = false;
    bool m_dragOver = false;
    double m_pixelRatio = 1.0;
    double m_pendingPixelRatio = 0;
    QTimer m_idleTimer;
    double m_idleOpacity = 0.5;
    bool m_docked = false;
    QPoint m_preDockPos;
    // Where the program last put the window, and how often in a row it took it back from the
    // window system since.
    QPoint m_place;
    int m_placeTakenBack = 0;
    QRect m_dockScreenRect;
    std::optional<QRegion> m_dockMask;
    BarWindowShape m_shape;
};
