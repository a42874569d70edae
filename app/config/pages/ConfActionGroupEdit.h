#pragma once

#include "configuration/ConfDefWidgetButton.h"

// "Edit Button": opens the editor of the screenshot tool bar's function buttons (mode 1) or the
// annotation tool bar's configuration window (mode 0).
class ConfActionGroupEdit : public ZuvConf::ConfDefWidgetButton
{
    Q_OBJECT
public:
    ConfActionGroupEdit(ZuvConf::ConfItem* item, QWidget* parent, int mode);
    static ZuvConf::ConfigItemWidget* createFunctionButtons(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* createMarkButtons(ZuvConf::ConfItem* item, QWidget* parent);

    void retranslateUi() override;

private:
    void onClicked();

    int mMode;
};
