#include "DemoBackdrop.h"

#include <QLinearGradient>
#include <QPainter>

DemoBackdrop::DemoBackdrop(const QRect& selection) : mSelection(selection)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

void DemoBackdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient desktop(0, 0, width(), height());
    desktop.setColorAt(0, QColor(52, 92, 140));
    desktop.setColorAt(1, QColor(24, 40, 70));
    painter.fillRect(rect(), desktop);
    // Some "windows" of the desktop under the overlay.
    painter.fillRect(QRect(width() / 10, height() / 8, width() / 3, height() / 3), QColor(235, 235, 240));
    painter.fillRect(QRect(width() / 2, height() / 5, width() / 3, height() / 2), QColor(250, 250, 250));
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
    painter.setPen(QPen(QColor(4, 133, 247), 2));
    painter.drawRect(mSelection.adjusted(-1, -1, 0, 0));
}
