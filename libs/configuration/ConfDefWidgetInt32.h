#pragma once

#include "configuration/ConfigItemWidget.h"

class QSpinBox;

namespace ZuvConf {

// A spin box for an int setting, bounded by the item's "MinValue" and "MaxValue".
class JUXCONFIGURATION_EXPORT ConfDefWidgetInt32 : public ConfigItemWidget
{
public:
    ConfDefWidgetInt32(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void loadConf() override;
    QSpinBox* spinBox() const { return mSpinBox; }

private:
    void onValueChanged(int value);

    QSpinBox* mSpinBox;
};

} // namespace ZuvConf
