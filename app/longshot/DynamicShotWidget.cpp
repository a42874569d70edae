#include "longshot/DynamicShotWidget.h"

#include "actionsbar/ActionsBar.h"
#include "screenmanager/JuxScreenManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <QPainter>
#include <QRegion>

DynamicShotWidget::DynamicShotWidget(const QRect& shotRect, bool normalWindow, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | (normalWindow ? Qt::Window : Qt::Tool))
    , mShotRect(shotRect)
{
    setAttribute(Qt::WA_DeleteOnClose);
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

void DynamicShotWidget::applyGeometry()
{
    const QRect outer = mShotRect.adjusted(-kBand, -kBand, kBand, kBand);
    setGeometry(outer);
    // The shape leaves the capture rectangle itself uncovered.
    setMask(QRegion(QRect(QPoint(0, 0), outer.size())) - QRegion(QRect(QPoint(kBand, kBand), mShotRect.size())));
}

void DynamicShotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mBorderColor);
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
        at.setX(qBound(whole.left() - kBand, at.x(), whole.right() + 1 + kBand - width()));
        at.setY(qBound(whole.top() - kBand, at.y(), whole.bottom() + 1 + kBand - height()));
        if (mShotRect.width() > whole.width()) {
            at.setX(whole.left() - kBand);
        }
        if (mShotRect.height() > whole.height()) {
            at.setY(whole.top() - kBand);
        }
    }
    const QRect moved(at + QPoint(kBand, kBand), mShotRect.size());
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
