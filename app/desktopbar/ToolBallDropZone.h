#pragma once

#include "desktopbar/BarWindowShape.h"

#include <QColor>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QMimeData;

// The drop target that stands in the ball's or the toolbar's place while files, images or text
// are dragged over it: a dashed rounded frame with a pin glyph (and "Drop here to pin" over the
// toolbar). Reports the drop, hides after it or 150 ms after the drag left.
class ToolBallDropZone : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)
    // Positions of the drag over it since it entered. A source sends the next position only once
    // it has the answer to the last, so a few tell that it knows the zone takes the drop.
    Q_PROPERTY(int dragMoves READ dragMoves)

public:
    explicit ToolBallDropZone(QWidget* parent = nullptr);

    // Whether a drag carries anything the bar can pin: URLs, an image or text.
    static bool acceptsMimeData(const QMimeData* mimeData);

    void showForBall(const QRect& ballGeometry, const QRect& bodyArea, double ratio);
    void showForToolbar(const QRect& toolbarRect, int radius, double ratio);
    void hideZone();
    void scheduleHide();

    bool isToolbarMode() const { return m_toolbarMode; }
    QRect anchorRect() const { return m_anchorRect; }
    double pixelRatio() const { return m_pixelRatio; }
    bool isHidePending() const { return m_hideTimer.isActive(); }
    // Shown and mapped by the window system, so that it can take a drag.
    bool isOnScreen() const;
    int dragMoves() const { return m_dragMoves; }

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& colour);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& colour);
    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor& colour);

signals:
    void sigDropReceived(const QMimeData* mimeData);
    void sigZoneHidden();
    // The shown zone's window has come onto the screen: its owner may give way to it.
    void sigZoneOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restyleFor(double ratio);
    void paintFrame(QPainter& painter);

    double m_pixelRatio = 1.0;
    bool m_toolbarMode = false;
    int m_dragMoves = 0;
    int m_customRadius = 0;
    QRect m_anchorRect;
    QColor m_borderColor;
    QColor m_backgroundColor;
    QColor m_iconColor;
    BarWindowShape m_shape;
    QTimer m_hideTimer;
};
