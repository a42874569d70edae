#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QObject>

class QPushButton;

namespace ZuvConf {

// The row of "Global Mouse.ignoreProcessList": a button with the number of programs in which
// mouse gestures are ignored, opening the program picker.
class ConfWidgetGlobalMouseIgnoreProcessList : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetGlobalMouseIgnoreProcessList(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    QWidget* label() override { return nullptr; }
    void retranslateUi() override { loadConf(); }
    void loadConf() override;

    QPushButton* listButton() const { return mButton; }

public slots:
    void onClicked();

private:
    QPushButton* mButton = nullptr;
};

} // namespace ZuvConf
