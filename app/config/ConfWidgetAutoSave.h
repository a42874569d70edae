#pragma once

#include "config/ConfWidgetSaveCommon.h"

class JuxComboBox;
class MultiSelectComboBox;
class QCheckBox;
class QLabel;
class QSpinBox;

namespace ZuvConf {

// "Save.AutoSave": whether screenshots are saved by themselves and after which actions, the path
// pattern, what happens when the file exists, and the clean-up of old images.
class ConfWidgetAutoSave : public ConfWidgetSaveCommon
{
    Q_OBJECT
public:
    // The actions after which a screenshot is saved, as bits of "saveTypes".
    static constexpr int kAllSaveTypes = 127;

    ConfWidgetAutoSave(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* enableBox() const { return mEnable; }
    JuxComboBox* conflictCombo() const { return mPathForm.conflict; }
    QCheckBox* cleanupBox() const { return mCleanup; }
    QSpinBox* daysSpin() const { return mDays; }
    MultiSelectComboBox* saveTypesCombo() const { return mSaveTypes; }

public slots:
    void onAutoCleanupStateChanged(int state);

private:
    void onSaveTypesChanged();

    QCheckBox* mEnable = nullptr;
    QCheckBox* mCleanup = nullptr;
    QSpinBox* mDays = nullptr;
    QLabel* mTypesLabel = nullptr;
    MultiSelectComboBox* mSaveTypes = nullptr;
    bool mLoading = false;
};

} // namespace ZuvConf
