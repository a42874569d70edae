#pragma once

#include "configuration/ConfigItemWidget.h"

class QCheckBox;

// "Enable hardware acceleration" of the screen recorder: switching it on runs the recorder's
// hardware test first, or asks once more when the test is skipped.
class ConfWidgetHardwareAcceleration : public ZuvConf::ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetHardwareAcceleration(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* create(ZuvConf::ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* checkBox() const { return mCheck; }

private:
    void onClicked(bool checked);

    QCheckBox* mCheck;
};
