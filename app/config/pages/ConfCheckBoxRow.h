#pragma once

#include "configuration/ConfigItemWidget.h"

class QCheckBox;
class QHBoxLayout;

namespace ZuvConf {

// A bool row whose check box is also its label; subclasses decide what a click does.
class ConfCheckBoxRow : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfCheckBoxRow(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    // Shows the stored value without signals.
    void loadConf() override;

    QCheckBox* checkBox() const { return mCheck; }

protected:
    // Shows `on` without signals.
    void showChecked(bool on);

    QCheckBox* mCheck;
    QHBoxLayout* mLayout;
};

} // namespace ZuvConf
