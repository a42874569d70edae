#pragma once

#include "config/pages/ConfCheckBoxRow.h"

namespace ZuvConf {

// "Show toolbar when mouse penetration enabled": switching it off is confirmed first, since the
// tool bar may be the only way out of mouse penetration.
class ConfDefWidgetMousePenetrationToolBar : public ConfCheckBoxRow
{
    Q_OBJECT
public:
    ConfDefWidgetMousePenetrationToolBar(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

private:
    void onClicked(bool checked);
};

} // namespace ZuvConf
