#pragma once

#include "configuration/ConfigItemWidget.h"

class QCheckBox;

namespace ZuvConf {

// "Show toolbar when mouse penetration enabled": switching it off is confirmed first, since the
// tool bar may be the only way out of mouse penetration.
class ConfDefWidgetMousePenetrationToolBar : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfDefWidgetMousePenetrationToolBar(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* checkBox() const { return mCheck; }

private:
    void onClicked(bool checked);

    QCheckBox* mCheck;
};

} // namespace ZuvConf
