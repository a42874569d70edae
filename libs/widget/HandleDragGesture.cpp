#include "widget/HandleDragGesture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

HandleDragGesture::HandleDragGesture(QWidget* handle) : mHandle(handle) {}

void HandleDragGesture::press(const QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && mHandle->geometry().contains(event->pos())) {
        mPressPos = event->pos();
        mDragging = false;
        mHandle->setCursor(Qt::ClosedHandCursor);
    }
}

HandleDragGesture::Step HandleDragGesture::move(const QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mPressPos.isNull()) {
        return Step::None;
    }
    if (!mDragging && (event->pos() - mPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        mDragging = true;
        return Step::Started;
    }
    return mDragging ? Step::Moved : Step::None;
}

bool HandleDragGesture::release(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    mHandle->setCursor(Qt::SizeAllCursor);
    mPressPos = QPoint();
    const bool ended = mDragging;
    mDragging = false;
    return ended;
}

void HandleDragGesture::abandon()
{
    mPressPos = QPoint();
    mDragging = false;
    mHandle->setCursor(Qt::SizeAllCursor);
}
