#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QSpinBox>

// A spin box that takes the wheel only while it has the keyboard focus; otherwise the wheel goes
// on to the page, so scrolling a settings page never changes a number by accident.
class JUXCONFIGURATION_EXPORT QSpinBoxDisableWheel : public QSpinBox
{
    Q_OBJECT
public:
    explicit QSpinBoxDisableWheel(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
