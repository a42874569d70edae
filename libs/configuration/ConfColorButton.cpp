#include "configuration/ConfColorButton.h"

#include "configuration/ConfDialogs.h"

#include <QPainter>

namespace ZuvConf {

ConfColorButton::ConfColorButton(QWidget* parent) : QPushButton(parent)
{
    setMinimumSize(48, 24);
    connect(this, &QPushButton::clicked, this, &ConfColorButton::onClicked);
}

void ConfColorButton::setDisplayState(const QColor& colour, const QColor& fallback)
{
    mColor = colour;
    mFallback = fallback;
    update();
}

void ConfColorButton::onClicked()
{
    const QColor chosen = ConfDialogs::current().chooseColor(this, mColor);
    if (chosen.isValid() && chosen != mColor) {
        emit sigColorChanged(chosen);
    }
}

void ConfColorButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF swatch = QRectF(rect()).adjusted(6, 5, -6, -5);
    const QColor shown = shownColor();
    if (shown.isValid()) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(shown);
        painter.drawRoundedRect(swatch, 3, 3);
    } else {
        // No colour: an empty box crossed out.
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(swatch, 3, 3);
        painter.setPen(QPen(QColor(245, 108, 108), 1.5));
        painter.drawLine(swatch.bottomLeft(), swatch.topRight());
    }
}

} // namespace ZuvConf
