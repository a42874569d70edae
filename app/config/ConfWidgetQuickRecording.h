#pragma once

#include "config/ConfWidgetSaveCommon.h"

class JuxComboBox;
class QCheckBox;

namespace ZuvConf {

// "Save.QuickRecording": whether quick recording is on, the path pattern of its videos (".mp4")
// and what happens when the file exists.
class ConfWidgetQuickRecording : public ConfWidgetSaveCommon
{
    Q_OBJECT
public:
    ConfWidgetQuickRecording(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* enableBox() const { return mEnable; }
    JuxComboBox* conflictCombo() const { return mPathForm.conflict; }

private:
    QCheckBox* mEnable = nullptr;
};

} // namespace ZuvConf
