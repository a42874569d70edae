// Pointer input, drops and painting of the ball menu and toolbar.
#include "desktopbar/ToolBallMenu.h"

#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/DrawIconGlyph.h"
#include "desktopbar/ToolBall.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenuItem.h"
#include "desktopbar/ToolBallMorePanel.h"
#include "style/JuxStyleTheme.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using desktopbar::px;

namespace {
const QChar kBarGlyph(0xE6AC);
constexpr int kBarSlot = 48;

QColor shadowColour()
{
    return JuxStyleTheme::instance()->mode() == JuxStyleTheme::Dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
}
} // namespace

void ToolBallMenu::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit sigContextMenuRequested(event->globalPos());
        return;
    }
    if (m_toolbarMode && event->button() == Qt::LeftButton) {
        if (m_toolbarHovered && closeHotArea().contains(event->pos())) {
            return;
        }
        if (isInBallSlot(event->pos())) {
            m_dragging = true;
            m_dragGrip = event->globalPos() - pos();
            setCursor(Qt::ClosedHandCursor);
            return;
        }
    }
    if (!m_toolbarMode) {
        bool onButton = false;
        for (ToolBallMenuItem* item : qAsConst(m_items)) {
            onButton = onButton || item->geometry().contains(event->pos());
        }
        onButton = onButton || (m_moreButton && m_moreButton->geometry().contains(event->pos()));
        if (!onButton) {
            collapse();
        }
    }
    QWidget::mousePressEvent(event);
}

void ToolBallMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_toolbarMode && event->button() == Qt::LeftButton) {
        if (m_dragging) {
            // The window system may not have reported the last move yet: the snap starts from
            // where the pointer let go, not from the place it reported last.
            move(event->globalPos() - m_dragGrip);
            endToolbarDrag();
            return;
        }
        if (m_toolbarHovered && closeHotArea().contains(event->pos())) {
            emit sigToolbarCloseClicked();
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void ToolBallMenu::endToolbarDrag()
{
    m_dragging = false;
    setCursor(Qt::ArrowCursor);
    if (m_pendingPixelRatio > 0 && desktopbar::ratiosDiffer(m_pendingPixelRatio, m_pixelRatio)) {
        applyPixelRatio(m_pendingPixelRatio);
    }
    m_pendingPixelRatio = 0;
    snapToScreenEdges();
    saveToolbarPosition();
}

void ToolBallMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void ToolBallMenu::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        // Placed from the pointer, not moved by its steps: the window system may report a place
        // from before the last move, and a step added to that would be lost.
        move(event->globalPos() - m_dragGrip);
        return;
    }
    if (m_toolbarMode && m_toolbarHovered) {
        const bool overClose = closeHotArea().contains(event->pos());
        if (overClose != m_closeHovered) {
            m_closeHovered = overClose;
            update();
        }
        if (overClose) {
            setCursor(Qt::PointingHandCursor);
        } else if (isInBallSlot(event->pos())) {
            setCursor(Qt::OpenHandCursor);
        } else {
            setCursor(Qt::ArrowCursor);
        }
    } else {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseMoveEvent(event);
}

void ToolBallMenu::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_mouseInside = true;
    if (m_toolbarMode) {
        m_toolbarHovered = true;
        update();
    }
    emit sigMouseEnter();
}

void ToolBallMenu::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_mouseInside = false;
    if (m_toolbarMode) {
        m_toolbarHovered = false;
        m_closeHovered = false;
        update();
        return;
    }
    if (m_morePanel && (m_morePanel->isMouseInside() || m_morePanel->isShown())) {
        return;
    }
    emit sigMouseLeave();
    if (m_ball && !m_ball->underMouse()) {
        collapse();
    }
}

void ToolBallMenu::dragEnterEvent(QDragEnterEvent* event)
{
    if (!ToolBallDropZone::acceptsMimeData(event->mimeData())) {
        return;
    }
    event->acceptProposedAction();
    if (m_toolbarMode) {
        dropZone()->showForToolbar(toolbarGlobalRect(), px(12, m_pixelRatio), m_pixelRatio);
        // As the ball: the toolbar gives way once the zone is on the screen.
        if (m_dropZone->isOnScreen()) {
            hide();
        }
    }
}

void ToolBallMenu::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void ToolBallMenu::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    if (m_toolbarMode && m_dropZone) {
        m_dropZone->scheduleHide();
    }
}

void ToolBallMenu::dropEvent(QDropEvent* event)
{
    // In toolbar mode too: the drag was taken when it entered, before the zone took over.
    if (const QMimeData* data = event->mimeData()) {
        emit sigDropReceived(data);
        event->acceptProposedAction();
        if (!m_toolbarMode) {
            collapse();
        }
    }
    if (m_toolbarMode && m_dropZone) {
        m_dropZone->hideZone();
    }
}

void ToolBallMenu::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    m_shape.paintWindow(
        this,
        [this](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing);
            if (m_toolbarMode) {
                paintToolbar(painter);
            } else {
                paintMenu(painter);
            }
        },
        std::nullopt, m_expandProgress);
}

void ToolBallMenu::paintMenu(QPainter& painter)
{
    painter.setOpacity(m_expandProgress);
    const int m = m_shadowSize;
    const QRectF r(m, m, width() - 2 * m, height() - 2 * m);
    if (m > 0) {
        DrawRoundedRectShadow(&painter, m_shadowCache, r, m_borderRadius, px(16, m_pixelRatio), shadowColour(), 0);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor.isValid() ? m_backgroundColor
                                                 : JuxStyleTheme::instance()->getColor(QStringLiteral("surface/surface")));
    painter.drawRoundedRect(r, m_borderRadius, m_borderRadius, Qt::AbsoluteSize);
}

void ToolBallMenu::paintToolbar(QPainter& painter)
{
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const double r = m_pixelRatio;
    const int m = m_shadowSize;
    const int e = closeMargin();
    const int k = px(12, r);
    const int h = px(kBarSlot, r);
    const int bar = barWidth();
    const QRect close = toolbarCloseButtonRect();

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 1));
    const int grow = px(4, r);
    painter.drawRect(close.adjusted(-grow, -grow, grow, grow));
    painter.restore();

    painter.setOpacity(m_expandProgress);
    const QRectF slot(m, m + e, h, h);
    const QRectF actions(m + h, m + e, bar - h, h);
    const QRectF whole(m, m + e, bar, h);
    if (m > 0) {
        DrawRoundedRectShadow(&painter, m_shadowCache, whole, k, px(16, r), shadowColour(), 0);
    }
    painter.setPen(Qt::NoPen);

    QPainterPath slotPath;
    slotPath.moveTo(slot.right(), slot.top());
    slotPath.lineTo(slot.left() + k, slot.top());
    slotPath.arcTo(QRectF(slot.left(), slot.top(), 2 * k, 2 * k), 90, 90);
    slotPath.lineTo(slot.left(), slot.bottom() - k);
    slotPath.arcTo(QRectF(slot.left(), slot.bottom() - 2 * k, 2 * k, 2 * k), 180, 90);
    slotPath.lineTo(slot.right(), slot.bottom());
    slotPath.closeSubpath();
    painter.fillPath(slotPath, theme->getColor(QStringLiteral("surface/surface")));

    QPainterPath actionPath;
    actionPath.moveTo(actions.left(), actions.top());
    actionPath.lineTo(actions.right() - k, actions.top());
    actionPath.arcTo(QRectF(actions.right() - 2 * k, actions.top(), 2 * k, 2 * k), 90, -90);
    actionPath.lineTo(actions.right(), actions.bottom() - k);
    actionPath.arcTo(QRectF(actions.right() - 2 * k, actions.bottom() - 2 * k, 2 * k, 2 * k), 0, -90);
    actionPath.lineTo(actions.left(), actions.bottom());
    actionPath.closeSubpath();
    painter.fillPath(actionPath, theme->getColor(QStringLiteral("background/background")));

    const int g = qRound(34 * r);
    drawIconGlyph(&painter, kBarGlyph, theme->mainColor(),
                  QRect(qRound(slot.center().x() - g / 2.0), qRound(slot.center().y() - g / 2.0), g, g));

    if (m_toolbarHovered) {
        QPen pen(theme->getColor(m_closeHovered ? QStringLiteral("danger/danger-hover")
                                                : QStringLiteral("foreground/muted")),
                 2 * r);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        const int d = px(3, r);
        painter.drawLine(QPointF(close.left() + d, close.top() + d), QPointF(close.right() - d, close.bottom() - d));
        painter.drawLine(QPointF(close.right() - d, close.top() + d), QPointF(close.left() + d, close.bottom() - d));
    }
}
