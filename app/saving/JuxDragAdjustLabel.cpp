#include "saving/JuxDragAdjustLabel.h"

#include "saving/JuxValueInputWithLabel.h"

#include <QMouseEvent>

JuxDragAdjustLabel::JuxDragAdjustLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::SizeHorCursor);
}

void JuxDragAdjustLabel::setTarget(JuxValueInputWithLabel* target)
{
    mTarget = target;
}

void JuxDragAdjustLabel::enterEvent(QEvent* event)
{
    setCursor(Qt::SizeHorCursor);
    QLabel::enterEvent(event);
}

void JuxDragAdjustLabel::leaveEvent(QEvent* event)
{
    if (!mDragging) {
        setCursor(Qt::ArrowCursor);
    }
    QLabel::leaveEvent(event);
}

void JuxDragAdjustLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mTarget) {
        QLabel::mousePressEvent(event);
        return;
    }
    mDragging = true;
    mPressPos = event->globalPos();
    mStartValue = mTarget->value();
    event->accept();
}

void JuxDragAdjustLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragging || !mTarget) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Integer division truncates toward zero: one pixel either way changes nothing.
    mTarget->setValue(mStartValue + (event->globalPos().x() - mPressPos.x()) / mPixelsPerStep);
    event->accept();
}

void JuxDragAdjustLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mDragging) {
        mDragging = false;
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
