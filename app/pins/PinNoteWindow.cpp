#include "pins/PinNoteWindow.h"

#include "pins/ScaleOpacityIndicateItem.h"

#include <QPainter>

#include <algorithm>

PinNoteWindow::PinNoteWindow(QWidget* pin)
    : QWidget(pin, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                       Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PinNoteWindow::setNote(const QString& text, const QFont& font, double ratio, const QSize& size)
{
    mText = text;
    mFont = font;
    mRatio = ratio;
    resize(size);
    update();
}

void PinNoteWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // The frame's line is drawn on the box's edge: inset by half of it, so that all of it shows.
    const double half = std::max(mRatio, 1.0) / 2;
    ScaleOpacityIndicateItem::paintNote(&painter, QRectF(rect()).adjusted(half, half, -half, -half), mFont, mRatio,
                                        mText);
}
