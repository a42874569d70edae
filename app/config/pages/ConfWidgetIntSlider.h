#pragma once

#include "configuration/ConfigItemWidget.h"

class JuxSlider;
class QLabel;

// A whole number between the item's "MinValue" and "MaxValue" on a slider, its value beside it.
class ConfWidgetIntSlider : public ZuvConf::ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetIntSlider(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* create(ZuvConf::ConfItem* item, QWidget* parent);

    void loadConf() override;

    JuxSlider* slider() const { return mSlider; }
    QLabel* valueLabel() const { return mValue; }

private:
    void onValueChanged(double value);

    JuxSlider* mSlider;
    QLabel* mValue;
};
