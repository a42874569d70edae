#pragma once

#include "config/ConfWidgetSaveCommon.h"

class QCheckBox;
class QLabel;

namespace ZuvConf {

// "Save.ManualSave": the file-name pattern the save dialog proposes, and whether it keeps the
// extension of the last manual save.
class ConfWidgetManualSave : public ConfWidgetSaveCommon
{
    Q_OBJECT
public:
    ConfWidgetManualSave(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* rememberBox() const { return mRemember; }

private:
    QLabel* mTitle = nullptr;
    QLabel* mNameLabel = nullptr;
    QLabel* mPreviewLabel = nullptr;
    QCheckBox* mRemember = nullptr;
};

} // namespace ZuvConf
