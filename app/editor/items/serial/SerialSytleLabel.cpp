#include "editor/items/serial/SerialSytleLabel.h"

#include "editor/items/serial/MarkSerialConfig.h"
#include "editor/items/serial/SerialMarkerDrawing.h"
#include "editor/items/serial/SerialStylePanel.h"

#include <QMouseEvent>

SerialSytleLabel::SerialSytleLabel(QWidget* parent) : WidgetWithFloatPanel(parent)
{
    mPanel = new SerialStylePanel(this);
    setPanel(mPanel);
    connect(mPanel, &SerialStylePanel::sigStyleChanged, this, [this]() { update(); });
}

void SerialSytleLabel::setNumber(int number)
{
    mNumber = number;
    if (mPanel) {
        mPanel->setNumber(number);
    }
    update();
}

void SerialSytleLabel::paintEvent(QPaintEvent*)
{
    SerialMarkerDrawing::paintSerialPreview(mNumber, MarkSerialConfig::instance().styleType, this);
}

void SerialSytleLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit sigPressed();
        event->accept();
        return;
    }
    WidgetWithFloatPanel::mousePressEvent(event);
}
