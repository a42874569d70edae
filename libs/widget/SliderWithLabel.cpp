#include "widget/SliderWithLabel.h"

#include "style/JuxStyleTheme.h"
#include "widget/WheelEventLimit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

SliderWithLabel::SliderWithLabel(QWidget* parent) : JuxSlider(parent) {}

void SliderWithLabel::bindLabelValue(QLabel* valueLabel)
{
    label = valueLabel;
    connect(this, &JuxSlider::valueChanged, this, [this](double v) { setLabelValue(int(v)); });
    label->installEventFilter(this);
    QFont font = JuxStyleTheme::instance()->getMainFont();
    font.setPointSize(14);
    const QRect bounds = QFontMetrics(font).boundingRect(QString::number(maximum()));
    label->setFixedWidth(int(bounds.width() + bounds.height() / 2.0));
    label->setAlignment(Qt::AlignCenter);
    setLabelValue(int(value()));
}

void SliderWithLabel::setLabelValue(int v)
{
    if (label) {
        label->setText(QString::number(v));
    }
}

void SliderWithLabel::bindCtrlButton(QPushButton* plusButton, QPushButton* minusButton)
{
    connect(plusButton, &QPushButton::clicked, this, [this] { setValue(int(value() + 1)); });
    connect(minusButton, &QPushButton::clicked, this, [this] { setValue(int(value() - 1)); });
    plusButton->installEventFilter(this);
    minusButton->installEventFilter(this);
}

void SliderWithLabel::bindQWidgetForWheel(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool SliderWithLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        return QCoreApplication::sendEvent(this, event);
    }
    return JuxSlider::eventFilter(watched, event);
}

void SliderWithLabel::wheelEvent(QWheelEvent* event)
{
    if (JuxWidget::WheelEventLimit(event, 50, false)) {
        return;
    }
    JuxSlider::wheelEvent(event);
}
