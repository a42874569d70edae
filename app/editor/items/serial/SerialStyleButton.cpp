#include "editor/items/serial/SerialStyleButton.h"

#include "editor/items/serial/SerialMarkerDrawing.h"

SerialStyleButton::SerialStyleButton(double scale, int style, QWidget* parent) : QPushButton(parent), mStyle(style)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const int side = int(scale * 32);
    setFixedSize(side, side);
    setCheckable(true);
    connect(this, &QPushButton::clicked, this, [this]() { emit sigStyleChanged(mStyle); });
}

void SerialStyleButton::setNumber(int number)
{
    mNumber = number;
    update();
}

void SerialStyleButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    SerialMarkerDrawing::paintSerialPreview(mNumber, mStyle, this);
}
