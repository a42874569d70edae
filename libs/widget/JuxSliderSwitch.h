#pragma once

#include "widget/JuxWidgetGlobal.h"

#include <QAbstractButton>

// An on/off switch: a pill with a knob at its left (off) or right (on) end.
class JUXWIDGET_EXPORT JuxSliderSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit JuxSliderSwitch(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
