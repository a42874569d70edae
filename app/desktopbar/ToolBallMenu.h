#pragma once

#include "desktopbar/BarWindowShape.h"
#include "desktopbar/DesktopBarKeyLists.h"

#include "style/ShadowUtils.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QMimeData;
class QPropertyAnimation;
class ToolBall;
class ToolBallDropZone;
class ToolBallMenuItem;
class ToolBallMorePanel;

// The row of action buttons of the desktop bar. Ball form: a popup row that fades in beside the
// floating ball while the pointer is over it. Toolbar form: a bar standing on the desktop in the
// ball's place, dragged by the program glyph at its left end, with a close cross while hovered;
// its position survives restarts. The last button, "More", opens the more-tools panel.
class ToolBallMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double expandProgress READ expandProgress WRITE setExpandProgress)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(int shadowSize READ shadowSize WRITE setShadowSize)

public:
    ToolBallMenu(ToolBall* ball, QWidget* parent);
    ~ToolBallMenu() override;

    void setActions(const QList<DesktopBarAction>& catalogue, const QString& alwaysShowKeys, const QString& morePanelKeys,
                    const QString& alwaysHideKeys);
    void expand();
    void collapse();
    void hideNow();
    void showToolbar();
    void setToolbarMode(bool on);

    bool isToolbarMode() const { return m_toolbarMode; }
    bool isExpanded() const { return m_expanded; }
    bool isBallOnLeftHalf() const { return m_ballOnLeftHalf; }
    bool isMouseInside() const { return m_mouseInside; }
    bool isItemHovered() const { return m_itemHovered; }
    bool isMorePanelHovered() const;
    bool isDragging() const { return m_dragging; }
    double pixelRatio() const { return m_pixelRatio; }

    QRect toolbarRect() const;
    QRect toolbarGlobalRect() const;
    QRect toolbarCloseButtonRect() const;
    QPoint ballModePosition() const;

    // Placement of the toolbar form.
    void restoreToolbarPosition();
    void saveToolbarPosition();
    void placeToolbarAt(const QPoint& point);
    void refreshForScreen();
    void snapToScreenEdges();
    bool isInBallSlot(const QPoint& localPos) const;

    void applyPixelRatio(double ratio);
    void relayout();
    // The window moved to a screen of another ratio, or its screen's ratio changed: applied at
    // once, or when a running drag ends.
    void onScreenRatioChanged();

    const QList<ToolBallMenuItem*>& items() const { return m_items; }
    ToolBallMenuItem* moreButton() const { return m_moreButton; }
    // Each is made at its first use (most runs never open the panel or drag onto the bar).
    ToolBallMorePanel* morePanel();
    ToolBallDropZone* dropZone();

    // A button of the row got or lost the pointer.
    void onItemHovered(bool hovered);

    double expandProgress() const { return m_expandProgress; }
    void setExpandProgress(double progress);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& colour);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& colour);
    int borderRadius() const { return m_borderRadius; }
    void setBorderRadius(int radius);
    int shadowSize() const { return m_shadowSize; }
    void setShadowSize(int size);

signals:
    void sigActionTriggered(const QString& actionKey, const QString& actionScript);
    void sigMenuAboutToShow();
    void sigMenuHidden();
    void sigMouseEnter();
    void sigMouseLeave();
    void sigCustomizeClicked();
    void sigToolbarCloseClicked();
    void sigContextMenuRequested(const QPoint& globalPos);
    void sigDropReceived(const QMimeData* mimeData);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void keepTooltipsClearOfPanel();
    void applyStyle();
    void updateScale();
    void setButtonScales();
    void resetButtons();
    void onThemeChanged();
    void openMorePanel();
    int closeMargin() const;
    int barWidth() const;
    QRect closeHotArea() const;
    QRect barAt(const QPoint& windowPos) const;
    void clampBar(int& x, int& y, const QRect& area) const;
    QPoint defaultToolbarPosition() const;
    void endToolbarDrag();
    void paintMenu(QPainter& painter);
    void paintToolbar(QPainter& painter);

    ToolBall* m_ball = nullptr;
    ToolBallDropZone* m_dropZone = nullptr;
    RoundedRectShadowCache m_shadowCache;
    QList<DesktopBarAction> m_actions;
    QString m_alwaysShowKeys;
    QString m_morePanelKeys;
    QString m_alwaysHideKeys;
    QList<ToolBallMenuItem*> m_items;
    ToolBallMenuItem* m_moreButton = nullptr;
    ToolBallMorePanel* m_morePanel = nullptr;
    double m_expandProgress = 0;
    bool m_expanded = false;
    bool m_mouseInside = false;
    bool m_itemHovered = false;
    QPropertyAnimation* m_fadeAnimation = nullptr;
    double m_pixelRatio = 1.0;
    double m_pendingPixelRatio = 0;
    QColor m_backgroundColor;
    QColor m_borderColor;
    int m_borderRadius = 0;
    int m_shadowSize = 0;
    bool m_toolbarMode = false;
    bool m_dragging = false;
    bool m_toolbarHovered = false;
    bool m_closeHovered = false;
    // Where the pointer holds the bar, from the window's top left.
    QPoint m_dragGrip;
    bool m_ballOnLeftHalf = false;
    BarWindowShape m_shape;
};
