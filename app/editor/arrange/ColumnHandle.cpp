#include "editor/arrange/ColumnHandle.h"

#include "platform/kits/VelmoIcon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ColumnHandle::ColumnHandle(QWidget* parent)
    : JuxIconLabel(parent)
{
    setObjectName(QStringLiteral("ColumnHandle"));
    setCursor(Qt::SizeAllCursor);
}

void ColumnHandle::setRotation(double degrees)
{
    if (!qFuzzyCompare(degrees + 1.0, mRotation + 1.0)) {
        mRotation = degrees;
        update();
    }
}

void ColumnHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mPressPos = event->pos();
        mDragging = false;
        setCursor(Qt::ClosedHandCursor);
    }
}

void ColumnHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    if (!mDragging && (event->pos() - mPressPos).manhattanLength() >= QApplication::startDragDistance()) {
        mDragging = true;
        emit sigDragStarted();
    }
    if (mDragging) {
        emit sigDragging(event->globalPos());
    }
}

void ColumnHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setCursor(Qt::SizeAllCursor);
    if (mDragging) {
        mDragging = false;
        emit sigDragFinished();
    }
}

void ColumnHandle::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (iconChar().isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double size = iconSize();
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(mRotation);
    painter.translate(-size / 2.0, -size / 2.0);
    painter.fillPath(getVelmoIconFontPath(iconChar(), size), palette().color(QPalette::WindowText));
}
