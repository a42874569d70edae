#include "desktopbar/ToolBall.h"

#include "desktopbar/DesktopBarStyle.h"
#include "desktopbar/DrawIconGlyph.h"
#include "desktopbar/ToolBallDropZone.h"
#include "desktopbar/ToolBallMenu.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/JuxLocalStorage.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

#include <cmath>

using desktopbar::px;

namespace {
const QString kPosX = QStringLiteral("JuxDesktopBar/ToolBallPosX");
const QString kPosY = QStringLiteral("JuxDesktopBar/ToolBallPosY");
const QString kIdleOpacity = QStringLiteral("JuxDesktopBar/IdleOpacity");
const QChar kProgramGlyph(0xE6AC);
constexpr int kWindow = 104;
constexpr int kMargin = 28;
constexpr int kBody = 48;
constexpr int kDockDistance = 32;
constexpr int kIdleMs = 3000;
constexpr int kDragThreshold = 5;
// A window manager that keeps moving the ball away has its way after this many.
constexpr int kMaxPlaceTakenBack = 3;
} // namespace

ToolBall::ToolBall(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);

    m_pixelRatio = getPixelRatio(QRect(QCursor::pos(), QSize(1, 1)));
    m_idleOpacity = nearestIdleOpacity(LocalStorage.get(kIdleOpacity, 0.6).toDouble());
    setFixedSize(px(kWindow, m_pixelRatio), px(kWindow, m_pixelRatio));

    m_opacityAnimation = new QPropertyAnimation(this, "opacity", this);
    m_opacityAnimation->setDuration(200);
    m_opacityAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_scaleAnimation = new QPropertyAnimation(this, "scale", this);
    m_scaleAnimation->setDuration(150);
    m_scaleAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_positionAnimation = new QPropertyAnimation(this, "pos", this);
    m_positionAnimation->setDuration(300);
    m_positionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    m_idleTimer.setSingleShot(true);
    m_idleTimer.setInterval(kIdleMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &ToolBall::onIdleTimeout);

    int x = 0;
    int y = 0;
    if (desktopbar::readStoredInt(kPosX, &x) && desktopbar::readStoredInt(kPosY, &y)) {
        move(x, y);
    } else if (QGuiApplication::primaryScreen()) {
        move(defaultPlace());
    }
    refreshPixelRatio();
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, [this] {
        m_shadowCache.invalidate();
        update();
    });
    m_idleTimer.start();
}

ToolBall::~ToolBall()
{
    savePosition();
    if (m_dropZone) {
        m_dropZone->hideZone();
        delete m_dropZone;
        m_dropZone = nullptr;
    }
}

QList<IdleOpacityChoice> idleOpacityChoices()
{
    return {
        {QStringLiteral("Opaque"), ToolBall::tr("Opaque"), 1.0},
        {QStringLiteral("80"), ToolBall::tr("80%"), 0.8},
        {QStringLiteral("50"), ToolBall::tr("50%"), 0.5},
        {QStringLiteral("20"), ToolBall::tr("20%"), 0.2},
    };
}

double nearestIdleOpacity(double x)
{
    if (!std::isfinite(x)) {
        x = 0.6;
    }
    const QList<IdleOpacityChoice> choices = idleOpacityChoices();
    if (choices.isEmpty()) {
        return 0.6;
    }
    double best = choices.first().opacity;
    double bestDistance = std::abs(best - x);
    for (const IdleOpacityChoice& choice : choices) {
        const double distance = std::abs(choice.opacity - x);
        if (distance < bestDistance) {
            best = choice.opacity;
            bestDistance = distance;
        }
    }
    return best;
}

void ToolBall::setMenu(ToolBallMenu* menu)
{
    m_menu = menu;
}

void ToolBall::setActions(QList<DesktopBarAction>* actions, QString* alwaysShowActions, QString* morePanelActions,
                          QString* alwaysHideActions)
{
    m_actions = actions;
    m_alwaysShowActions = alwaysShowActions;
    m_morePanelActions = morePanelActions;
    m_alwaysHideActions = alwaysHideActions;
}

void ToolBall::setHideProcessList(QString* hideProcessList)
{
    m_hideProcessList = hideProcessList;
}

QRect ToolBall::bodyArea() const
{
    const int m = px(kMargin, m_pixelRatio);
    const int b = px(kBody, m_pixelRatio);
    return QRect(m, m, b, b);
}

QRect ToolBall::closeButtonRect() const
{
    const int side = px(14, m_pixelRatio);
    const int y = px(19, m_pixelRatio);
    return QRect(isOnLeftHalf() ? px(19, m_pixelRatio) : px(71, m_pixelRatio), y, side, side);
}

QRect ToolBall::closeHotArea() const
{
    const int g = px(2, m_pixelRatio);
    return closeButtonRect().adjusted(-g, -g, g, g);
}

bool ToolBall::isOnLeftHalf() const
{
    if (m_menu) {
        return m_menu->isBallOnLeftHalf();
    }
    const QPoint c = geometry().center();
    const QRect a = desktopbar::availableGeometryAt(c);
    return !a.isNull() && c.x() < a.center().x();
}

QPoint ToolBall::ballCenter() const
{
    return ballRect().center();
}

QPoint ToolBall::restingBallCenter() const
{
    const QPoint center = ballCenter();
    if (!m_docked || (m_menu && m_menu->isToolbarMode())) {
        return center;
    }
    return center + (m_preDockPos - pos());
}

QRect ToolBall::ballRect() const
{
    if (m_menu && m_menu->isToolbarMode()) {
        return m_menu->toolbarGlobalRect();
    }
    return bodyArea().translated(pos());
}

void ToolBall::moveBallCenterTo(const QPoint& center)
{
    // The rounding of QRect::center, which ballCenter reads: a centre read and set again stays put.
    const int h = (px(kBody, m_pixelRatio) - 1) / 2;
    const int m = px(kMargin, m_pixelRatio);
    move(center.x() - h - m, center.y() - h - m);
    savePosition();
}

void ToolBall::setOpacity(double opacity)
{
    if (!desktopbar::ratiosDiffer(opacity, m_opacity)) {
        return;
    }
    m_opacity = opacity;
    update();
}

void ToolBall::setScale(double scale)
{
    if (!desktopbar::ratiosDiffer(scale, m_scale)) {
        return;
    }
    m_scale = scale;
    update();
}

void ToolBall::animateOpacity(double to)
{
    m_opacityAnimation->stop();
    m_opacityAnimation->setStartValue(m_opacity);
    m_opacityAnimation->setEndValue(to);
    m_opacityAnimation->start();
}

void ToolBall::animateScale(double to)
{
    m_scaleAnimation->stop();
    m_scaleAnimation->setStartValue(m_scale);
    m_scaleAnimation->setEndValue(to);
    m_scaleAnimation->start();
}

void ToolBall::setMenuHovered(bool hovered)
{
    if (hovered == m_menuHovered) {
        return;
    }
    m_menuHovered = hovered;
    if (hovered) {
        m_idleTimer.stop();
        animateOpacity(1.0);
        if (!m_hovered) {
            animateScale(1.1);
        }
    } else if (!m_hovered && !m_dragging) {
        animateScale(1.0);
        m_idleTimer.start();
    }
    update();
}

bool ToolBall::isAnimating() const
{
    for (const QPropertyAnimation* animation : {m_opacityAnimation, m_scaleAnimation, m_positionAnimation}) {
        if (animation && animation->state() == QAbstractAnimation::Running) {
            return true;
        }
    }
    return false;
}

void ToolBall::onIdleTimeout()
{
    if (m_hovered || m_dragging) {
        return;
    }
    animateOpacity(m_idleOpacity);
    if (!m_docked) {
        dockIfNearEdge();
    }
}

void ToolBall::dockIfNearEdge()
{
    if (m_menu && m_menu->isToolbarMode()) {
        return;
    }
    const QRect a = desktopbar::availableGeometryAt(geometry().center());
    const QRect r = ballRect();
    const int gap = qMin(qMin(r.left() - a.left(), a.right() - r.right()), qMin(r.top() - a.top(), a.bottom() - r.bottom()));
    if (gap > px(kDockDistance, m_pixelRatio)) {
        return;
    }
    m_preDockPos = pos();
    m_dockScreenRect = a;
    const QPoint target = dockedPosition();
    m_positionAnimation->stop();
    m_positionAnimation->setStartValue(pos());
    m_positionAnimation->setEndValue(target);
    m_docked = true;
    updateDockMask();
    m_positionAnimation->start();
}

QPoint ToolBall::dockedPosition() const
{
    const QRect a = desktopbar::availableGeometryAt(geometry().center());
    const QRect r = bodyArea().translated(pos());
    const int left = r.left() - a.left();
    const int right = a.right() - r.right();
    const int top = r.top() - a.top();
    const int bottom = a.bottom() - r.bottom();
    const int g = qMin(qMin(left, right), qMin(top, bottom));
    const int h = px(kBody, m_pixelRatio) / 2;
    const int m = px(kMargin, m_pixelRatio);
    const int b = px(kBody, m_pixelRatio);
    if (g == right) {
        return {a.right() + h - m - b, y()};
    }
    if (g == left) {
        return {a.left() - h - m, y()};
    }
    if (g == bottom) {
        return {x(), a.bottom() + h - m - b};
    }
    return {x(), a.top() - h - m};
}

void ToolBall::updateDockMask()
{
    if (m_docked && !m_dockScreenRect.isEmpty()) {
        m_dockMask = QRegion(geometry().intersected(m_dockScreenRect).translated(-pos()));
    } else {
        m_dockMask.reset();
    }
    update();
}

void ToolBall::undock()
{
    m_positionAnimation->stop();
    m_docked = false;
    m_dockScreenRect = QRect();
    m_dockMask.reset();
    move(m_preDockPos);
    update();
}

QRect ToolBall::clampedTopLeft(const QRect& a) const
{
    const int h = px(kBody, m_pixelRatio) / 2;
    const int m = px(kMargin, m_pixelRatio);
    const int b = px(kBody, m_pixelRatio);
    int nx = qMax(x(), a.left() - (m + h));
    nx = qMin(nx, a.right() + h - b - m);
    int ny = qMax(y(), a.top() - (m + h));
    ny = qMin(ny, a.bottom() + h - b - m);
    return QRect(QPoint(nx, ny), size());
}

void ToolBall::clampToScreen()
{
    const QRect a = desktopbar::availableGeometryAt(geometry().center());
    if (a.isNull()) {
        return;
    }
    move(clampedTopLeft(a).topLeft());
}

QPoint ToolBall::defaultPlace() const
{
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        return pos();
    }
    const QRect a = primary->availableGeometry();
    const int h = px(kBody, m_pixelRatio) / 2;
    const int m = px(kMargin, m_pixelRatio);
    return {a.right() - px(16, m_pixelRatio) - px(kBody, m_pixelRatio) - m, a.center().y() - h - m};
}

void ToolBall::ensureOnScreen()
{
    if (m_docked) {
        undock();
    }
    m_pixelRatio = desktopbar::ratioAtWindow(this);
    const QRect a = desktopbar::availableGeometryAt(geometry().center());
    setFixedSize(px(kWindow, m_pixelRatio), px(kWindow, m_pixelRatio));
    updateDockMask();
    const QRect g = geometry();
    bool onScreen = false;
    for (QScreen* screen : QGuiApplication::screens()) {
        onScreen = onScreen || screen->availableGeometry().intersects(g);
    }
    if (onScreen) {
        const QPoint limited = clampedTopLeft(a).topLeft();
        if (limited == pos()) {
            return;
        }
        move(limited);
    } else if (QGuiApplication::primaryScreen()) {
        move(defaultPlace());
    } else {
        return;
    }
    savePosition();
}

void ToolBall::savePosition()
{
    // A docked ball stands half beyond the edge; it comes back where it was before docking.
    const QPoint p = m_docked ? m_preDockPos : pos();
    LocalStorage.set(kPosX, p.x());
    LocalStorage.set(kPosY, p.y());
    LocalStorage.save();
}

void ToolBall::applyPixelRatio(double ratio)
{
    m_pixelRatio = ratio;
    setFixedSize(px(kWindow, ratio), px(kWindow, ratio));
    updateDockMask();
    m_shadowCache.invalidate();
    update();
}

void ToolBall::refreshPixelRatio()
{
    applyPixelRatio(desktopbar::ratioAtWindow(this));
}

void ToolBall::onScreenRatioChanged()
{
    const double r = desktopbar::ratioAtWindow(this);
    if (!desktopbar::ratiosDiffer(r, m_pixelRatio)) {
        return;
    }
    if (m_dragging) {
        m_pendingPixelRatio = r;
    } else {
        applyPixelRatio(r);
    }
}

bool ToolBall::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        update();
    }
    return QWidget::event(event);
}

void ToolBall::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_hovered = true;
    m_idleTimer.stop();
    m_overCloseButton = closeHotArea().contains(mapFromGlobal(QCursor::pos()));
    animateOpacity(1.0);
    animateScale(1.1);
    update();
    if (!m_dragOver) {
        emit sigHoverEnter();
    }
}

void ToolBall::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    m_hovered = false;
    m_overCloseButton = false;
    if (!m_menuHovered) {
        animateScale(1.0);
        m_idleTimer.start();
    }
    update();
    emit sigHoverLeave();
}

void ToolBall::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        showContextMenu(event->globalPos(), false);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (m_hovered && closeHotArea().contains(event->pos())) {
        m_closePress = true;
        return;
    }
    m_closePress = false;
    m_dragging = false;
    m_pressPos = event->pos();
    m_lastGlobalPos = event->globalPos();
    m_idleTimer.stop();
    QWidget::mousePressEvent(event);
}

void ToolBall::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hovered) {
        const bool over = closeHotArea().contains(event->pos());
        if (over != m_overCloseButton) {
            m_overCloseButton = over;
            update();
        }
    }
    if (event->buttons() & Qt::LeftButton) {
        if (m_closePress) {
            return;
        }
        const QPoint delta = event->globalPos() - m_lastGlobalPos;
        if (!m_dragging && delta.manhattanLength() > kDragThreshold) {
            m_dragging = true;
            if (m_docked) {
                undock();
            }
            m_dragGrip = m_lastGlobalPos - pos();
            emit sigDragStarted();
        }
        if (!m_dragging) {
            QWidget::mouseMoveEvent(event);
            return;
        }
        // Placed from the pointer, not moved by its steps: the window system may report a place
        // from before the last move, and a step added to that would be lost.
        move(event->globalPos() - m_dragGrip);
        m_lastGlobalPos = event->globalPos();
    }
    QWidget::mouseMoveEvent(event);
}

void ToolBall::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool closePress = m_closePress;
    m_closePress = false;
    if (m_hovered && closeHotArea().contains(event->pos())) {
        showCloseMenu(mapToGlobal(closeButtonRect().bottomRight()), false);
        return;
    }
    if (m_dragging) {
        m_dragging = false;
        if (m_pendingPixelRatio > 0 && desktopbar::ratiosDiffer(m_pendingPixelRatio, m_pixelRatio)) {
            applyPixelRatio(m_pendingPixelRatio);
        }
        m_pendingPixelRatio = 0;
        clampToScreen();
        savePosition();
        emit sigDragEnded();
    } else if (!closePress) {
        emit sigClicked();
    }
    m_idleTimer.start();
    QWidget::mouseReleaseEvent(event);
}

void ToolBall::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_dragging) {
        return;
    }
    emit sigDoubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void ToolBall::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (m_docked) {
        updateDockMask();
    }
    if (!event->spontaneous()) {
        m_place = pos();
        m_placeTakenBack = 0;
    } else if (pos() != m_place && !m_dragging) {
        // Moved by the window system, not the program: a window manager hidden and shown again in
        // quick turns may map the ball at the screen's top left.
        QTimer::singleShot(0, this, &ToolBall::keepPlace);
    }
}

void ToolBall::keepPlace()
{
    if (pos() == m_place || m_dragging || m_positionAnimation->state() == QAbstractAnimation::Running) {
        return;
    }
    if (m_placeTakenBack >= kMaxPlaceTakenBack) {
        m_place = pos();
        return;
    }
    const int takenBack = m_placeTakenBack + 1;
    move(m_place);
    m_placeTakenBack = takenBack;
}

void ToolBall::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    desktopbar::prepareBarWindow(this);
    desktopbar::watchScreenRatio(this, [this] { onScreenRatioChanged(); });
    const double r = desktopbar::ratioAtWindow(this);
    if (desktopbar::ratiosDiffer(r, m_pixelRatio)) {
        applyPixelRatio(r);
        if (!m_dragging) {
            clampToScreen();
        }
    }
}

void ToolBall::dragEnterEvent(QDragEnterEvent* event)
{
    if (!ToolBallDropZone::acceptsMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    m_dragOver = true;
    if (m_menu && m_menu->isExpanded()) {
        m_menu->collapse();
    }
    event->acceptProposedAction();
    dropZone()->showForBall(geometry(), ballRect(), m_pixelRatio);
    // Until the window manager has mapped the zone, nothing else stands under the pointer to take
    // the drag on: the ball gives way once the zone is on the screen.
    if (m_dropZone->isOnScreen()) {
        hide();
    }
}

ToolBallDropZone* ToolBall::dropZone()
{
    if (m_dropZone) {
        return m_dropZone;
    }
    m_dropZone = new ToolBallDropZone(nullptr);
    connect(m_dropZone, &ToolBallDropZone::sigDropReceived, this, &ToolBall::sigDropReceived);
    connect(m_dropZone, &ToolBallDropZone::sigZoneHidden, this, [this] {
        show();
        raise();
    });
    connect(m_dropZone, &ToolBallDropZone::sigZoneOnScreen, this, &ToolBall::hide);
    return m_dropZone;
}

void ToolBall::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void ToolBall::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    m_dragOver = false;
    if (m_dropZone) {
        m_dropZone->scheduleHide();
    }
}

void ToolBall::dropEvent(QDropEvent* event)
{
    m_dragOver = false;
    // The drag was taken when it entered: a release before the zone under the pointer has taken
    // over still lands here, and the source has been told it is taken.
    if (const QMimeData* data = event->mimeData()) {
        emit sigDropReceived(data);
        event->acceptProposedAction();
    }
    if (m_dropZone) {
        m_dropZone->hideZone();
    }
}

void ToolBall::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    m_shape.paintWindow(this, [this](QPainter& painter) { paintBall(painter); }, m_dockMask, m_opacity);
}

void ToolBall::paintBall(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    const double r = m_pixelRatio;
    const double s = m_scale;
    const QRect close = closeButtonRect();
    const int grow = px(4, r);
    const QRect closeGrown = close.adjusted(-grow, -grow, grow, grow);
    const double side = 44 * s * r;
    const QRectF body(52 * r - side / 2, 52 * r - side / 2, side, side);
    const double radius = 12 * s * r;
    const bool left = isOnLeftHalf();

    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 1));
    painter.drawRect(closeGrown);
    QPolygonF bridge;
    bridge << (left ? body.topLeft() : body.topRight()) << QPointF(closeGrown.topLeft())
           << QPointF(closeGrown.topRight() + QPoint(1, 0)) << QPointF(closeGrown.bottomRight() + QPoint(1, 1))
           << QPointF(left ? body.left() : body.right(), body.top() + body.height() * 0.3);
    QPainterPath bridgePath;
    bridgePath.addPolygon(bridge);
    bridgePath.closeSubpath();
    QPainterPath around;
    const double g = 20 * r;
    around.addRoundedRect(body.adjusted(-g, -g, g, g), radius + g, radius + g);
    painter.drawPath(bridgePath.subtracted(around));
    painter.restore();

    painter.setOpacity(m_opacity);
    const QColor shadow = theme->mode() == JuxStyleTheme::Dark ? QColor(255, 255, 255, 70) : QColor(0, 0, 0, 60);
    DrawRoundedRectShadow(&painter, m_shadowCache, body, static_cast<int>(radius), px(16, r), shadow, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme->getColor(QStringLiteral("ColorBg0")));
    painter.drawRoundedRect(body, radius, radius);

    const int v = qRound(32 * s * r);
    const int corner = qRound(52 * r - v / 2.0);
    drawIconGlyph(&painter, kProgramGlyph, theme->mainColor(), QRect(corner, corner, v, v));

    if (m_hovered) {
        QPen pen(theme->getColor(m_overCloseButton ? QStringLiteral("danger/danger-hover")
                                                   : QStringLiteral("foreground/muted")),
                 2 * r);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::BevelJoin);
        painter.setPen(pen);
        const int i = px(3, r);
        painter.drawLine(QPointF(close.left() + i, close.top() + i), QPointF(close.right() - i, close.bottom() - i));
        painter.drawLine(QPointF(close.right() - i, close.top() + i), QPointF(close.left() + i, close.bottom() - i));
    }
}
