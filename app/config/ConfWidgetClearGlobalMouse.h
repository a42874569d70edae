#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QObject>

class QCheckBox;
class QPushButton;

namespace ZuvConf {

// The row of "Global Mouse.displayMaskOnShot": its check box, and "Clear All", which sets every
// mouse gesture of the class to no action and writes the configuration file at once.
class ConfWidgetClearGlobalMouse : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetClearGlobalMouse(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* checkBox() const { return mCheck; }
    QPushButton* clearButton() const { return mBtnClear; }

public slots:
    void onCheck(bool check);
    void onClearClicked();

private:
    QCheckBox* mCheck = nullptr;
    QPushButton* mBtnClear = nullptr;
};

} // namespace ZuvConf
