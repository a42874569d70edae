#pragma once

#include "config/pages/ConfCheckBoxRow.h"

class QLabel;

// "Enable hardware acceleration" of the screen recorder: switching it on runs the recorder's
// hardware test first, or asks once more when the test is skipped. The test runs on a thread of
// its own (a driver may take its time, or hang): meanwhile the row says "Testing..." and its box
// cannot be clicked.
class ConfWidgetHardwareAcceleration : public ZuvConf::ConfCheckBoxRow
{
    Q_OBJECT
public:
    ConfWidgetHardwareAcceleration(ZuvConf::ConfItem* item, QWidget* parent);
    static ZuvConf::ConfigItemWidget* create(ZuvConf::ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    bool isTesting() const { return mTesting; }
    QLabel* statusLabel() const { return mStatus; }

private:
    void onClicked(bool checked);
    void startTest();
    void onTestFinished(bool testRan, bool available);

    QLabel* mStatus;
    bool mTesting = false;
};
