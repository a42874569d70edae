#pragma once

#include "configuration/ConfigItemWidget.h"

class QAbstractButton;

namespace ZuvConf {

// A check box for a bool setting; the check box is the row's label.
class JUXCONFIGURATION_EXPORT ConfDefWidgetBool : public ConfigItemWidget
{
public:
    ConfDefWidgetBool(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    // The check box, taken out of the row so that the window can put it in the label column.
    QWidget* label() override;
    void loadConf() override;
    void retranslateUi() override;
    QAbstractButton* checkBox() const { return mCheckBox; }

private:
    void onClicked(bool checked);

    QAbstractButton* mCheckBox;
};

} // namespace ZuvConf
