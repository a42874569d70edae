#include "longshot/DynamicShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "screenmanager/JuxScreenManager.h"
#include "style/PixelRatio.h"

#include <QGuiApplication>
#include <QScreen>

#include "configuration/ConfStorage.h"
#include "systemutils/WindowStateUtils.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

DynamicShotWidget::DynamicShotWidget(const QRect& shotRect, bool normalWindow, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | (normalWindow ? Qt::Window : Qt::Tool))
    , mShotRect(shotRect)
    , mBand(bandWidthFor(getPixelRatio(shotRect.center())))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    applyGeometry();
}

void DynamicShotWidget::setShotRect(const QRect& rect)
{
    if (rect == mShotRect || !rect.isValid()) {
        return;
    }
    mShotRect = rect;
    applyGeometry();
    onShotRectChanged();
}

QString DynamicShotWidget::fileNameVariable(const QString& name, bool* found) const
{
    const auto it = mVarMap.constFind(name);
    if (found) {
        *found = it != mVarMap.constEnd();
    }
    return it != mVarMap.constEnd() ? it.value() : QString();
}

void DynamicShotWidget::setBorderColor(const QColor& color)
{
    mBorderColor = color;
    update();
}

int DynamicShotWidget::bandWidthFor(double pixelRatio)
{
    return qMax(1, int(4 * pixelRatio));
}

void DynamicShotWidget::setContentWidget(QWidget* widget)
{
    mContentWidget = widget;
    applyGeometry();
}

void DynamicShotWidget::applyGeometry()
{
    const QRect outer = mShotRect.adjusted(-mBand, -mBand, mBand, mBand);
    setGeometry(outer);
    // The shape leaves the capture rectangle itself uncovered, unless the inner area is to take
    // the mouse or shows a content widget.
    const QRegion whole(QRect(QPoint(0, 0), outer.size()));
    setMask(mInteractionMode == 1 || mContentWidget ? whole : whole - QRegion(innerRect()));
    if (mContentWidget) {
        mContentWidget->setGeometry(innerRect());
    }
}

QRect DynamicShotWidget::innerRect() const
{
    return QRect(QPoint(mBand, mBand), mShotRect.size());
}

void DynamicShotWidget::setInteractionMode(int mode)
{
    if (mode == mInteractionMode) {
        return;
    }
    if (mInteractionMode == 2) {
        SetWindowIgnoreMouse(this, false);
    }
    if (mode == 2) {
        SetWindowIgnoreMouse(this, true);
    }
    mInteractionMode = mode;
    applyGeometry();
    update();
}

void DynamicShotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mInteractionMode == 1) {
        // Practically invisible, but the inner area now receives the mouse.
        painter.fillRect(innerRect(), QColor(255, 255, 255, 1));
    }
    if (mMoving) {
        // Only a thin outline of the whole window shows during a move.
        painter.setPen(QPen(QBrush(bandColor()), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(0, 0, width() - 1, height() - 1));
        return;
    }
    QRegion band = QRegion(rect()) - QRegion(innerRect());
    for (const QRect& part : band) {
        painter.fillRect(part, bandColor());
    }
}

QColor DynamicShotWidget::bandColor() const
{
    if (mBorderColor.isValid()) {
        return mBorderColor;
    }
    const QString key = QStringLiteral("Theme Color");
    ConfStorage* store = ConfStorage::instance();
    const QColor theme = store->contains(key) ? store->get<QColor>(key) : QColor();
    return theme.isValid() ? theme : QColor(0x1A, 0x73, 0xE8);
}

int DynamicShotWidget::hitAreaAt(QPoint pos, Qt::KeyboardModifiers modifiers) const
{
    if (modifiers & Qt::ControlModifier) {
        return kHitMove;
    }
    const QRect r = innerRect();
    if (r.contains(pos)) {
        return kHitInside;
    }
    // A point on the last column or row of the rectangle counts as outside it.
    const int column = pos.x() < r.x() ? 0x10 : (pos.x() < r.right() ? 0x20 : 0x30);
    const int row = pos.y() < r.y() ? 1 : (pos.y() < r.bottom() ? 2 : 3);
    return column + row;
}

namespace DynamicShotWidgetCursor {
Qt::CursorShape forHitArea(int hit)
{
    switch (hit) {
    case 0x11:
    case 0x33:
        return Qt::SizeFDiagCursor;
    case 0x13:
    case 0x31:
        return Qt::SizeBDiagCursor;
    case 0x12:
    case 0x32:
        return Qt::SizeHorCursor;
    case 0x21:
    case 0x23:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}
} // namespace DynamicShotWidgetCursor

void DynamicShotWidget::mousePressEvent(QMouseEvent* event)
{
    mPressed = true;
    mLastGlobalPos = event->globalPos();
    if (!mFrameLocked) {
        mHitArea = hitAreaAt(event->pos(), event->modifiers());
    }
}

void DynamicShotWidget::mouseReleaseEvent(QMouseEvent*)
{
    mPressed = false;
    if (mMoving) {
        mMoving = false;
        update();
    }
}

void DynamicShotWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (mFrameLocked) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        mHitArea = hitAreaAt(event->pos(), event->modifiers());
        setCursor(DynamicShotWidgetCursor::forHitArea(mHitArea));
        return;
    }
    if (mHitArea == kHitInside) {
        return;
    }
    const QPoint delta = event->globalPos() - mLastGlobalPos;
    if (mHitArea == kHitMove) {
        if (!mMoving) {
            mMoving = true;
            update();
        }
        clampMoveTarget(pos() + delta);
        mLastGlobalPos = event->globalPos();
        return;
    }
    resizeBy(delta, event->globalPos());
}

void DynamicShotWidget::resizeBy(QPoint delta, QPoint globalPos)
{
    int column = mHitArea & 0xF0;
    int row = mHitArea & 0x0F;
    const QRect g = geometry();
    int x = g.x();
    int y = g.y();
    int w = g.width();
    int h = g.height();
    if (column == 0x10) {
        x += delta.x();
        w -= delta.x();
    } else if (column == 0x30) {
        w += delta.x();
    }
    if (row == 1) {
        y += delta.y();
        h -= delta.y();
    } else if (row == 3) {
        h += delta.y();
    }
    // Too small: the step is dropped and the frame waits for the pointer to come back.
    const int minimum = 2 * mBand + 16;
    if (qAbs(w) < minimum || qAbs(h) < minimum) {
        return;
    }
    // The dragged edge crossed the opposite one: it goes on as that edge.
    if (w < 0) {
        x += w;
        w = -w;
        column = column == 0x10 ? 0x30 : 0x10;
    }
    if (h < 0) {
        y += h;
        h = -h;
        row = row == 1 ? 3 : 1;
    }
    mHitArea = column | row;
    setShotRect(QRect(x + mBand, y + mBand, w - 2 * mBand, h - 2 * mBand));
    mLastGlobalPos = globalPos;
}

ActionsBar* DynamicShotWidget::actionBar() const
{
    return mActionBar.data();
}

void DynamicShotWidget::setActionBar(ActionsBar* bar)
{
    mActionBar = bar;
}

QRect DynamicShotWidget::desktopRect()
{
    if (JuxScreenManager::isInited()) {
        return JuxScreenManager::instance()->wholeRect();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

void DynamicShotWidget::clampMoveTarget(QPoint target)
{
    const QRect whole = desktopRect();
    QPoint at = target;
    if (whole.isValid()) {
        // The band may leave the desktop; the capture rectangle itself reaches its last column and
        // row but never passes them.
        at.setX(qBound(whole.left() - mBand, at.x(), whole.right() + 1 + mBand - width()));
        at.setY(qBound(whole.top() - mBand, at.y(), whole.bottom() + 1 + mBand - height()));
        if (mShotRect.width() > whole.width()) {
            at.setX(whole.left() - mBand);
        }
        if (mShotRect.height() > whole.height()) {
            at.setY(whole.top() - mBand);
        }
    }
    const QRect moved(at + QPoint(mBand, mBand), mShotRect.size());
    if (moved == mShotRect) {
        return;
    }
    const QPoint offset = moved.topLeft() - mShotRect.topLeft();
    mShotRect = moved;
    move(at);
    if (ActionsBar* bar = actionBar()) {
        bar->setPosGlobal(bar->getPosGlobal() + offset);
    }
    onShotRectChanged();
}
