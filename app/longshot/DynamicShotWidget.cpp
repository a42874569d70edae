#include "longshot/DynamicShotWidget.h"

#include "actionsbar/ActionsBar.h"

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
