#pragma once

#include "config/pages/ConfCheckBoxRow.h"

// "Enable hardware acceleration" of the screen recorder: switching it on runs the recorder's
// hardware test first, or asks once more when the test is skipped.
class ConfWidgetHardwareAcceleration : public ZuvConf::ConfCheckBoxRow
{
    Q_OBJECT
public:
    ConfWidgetHardwareAcceleration(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* create(ZuvConf::ConfItem* item, QWidget* parent);

private:
    void onClicked(bool checked);
};
