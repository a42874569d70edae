#pragma once

#include "configuration/ConfigItemWidget.h"

class QCheckBox;
class QPushButton;

namespace ZuvConf {

// The "Run as administrator" row. Every change is checked with the system: a refused elevated
// start or restart puts the setting and the local key back and says so.
class ConfDefWidgetRunAsAdmin : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfDefWidgetRunAsAdmin(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* checkBox() const { return mCheck; }
    QPushButton* restartButton() const { return mBtnRestart; }

private slots:
    void onCheckClicked(bool checked);
    void onRestartAsAdminClicked();

private:
    void storeRunAsAdmin(bool on);
    void reportFailure(const QString& message);

    QCheckBox* mCheck;
    QPushButton* mBtnRestart = nullptr;
    bool mNotElevated = false;
};

} // namespace ZuvConf
