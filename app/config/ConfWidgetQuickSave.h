#pragma once

#include "config/ConfWidgetSaveCommon.h"

class JuxComboBox;
class QCheckBox;
class QLabel;

namespace ZuvConf {

// "Save.QuickSave": the path pattern of quick saves, the notification after one with what its
// action does, and what happens when the file exists.
class ConfWidgetQuickSave : public ConfWidgetSaveCommon
{
    Q_OBJECT
public:
    ConfWidgetQuickSave(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* notificationBox() const { return mNotification; }
    JuxComboBox* notifActionCombo() const { return mNotifAction; }
    JuxComboBox* conflictCombo() const { return mPathForm.conflict; }

private:
    QLabel* mTitle = nullptr;
    QCheckBox* mNotification = nullptr;
    JuxComboBox* mNotifAction = nullptr;
};

} // namespace ZuvConf
