#pragma once

#include "configuration/ConfigItemWidget.h"

class QCheckBox;
class QPushButton;

namespace ZuvConf {

// "Use the same color for all tools" with the button that opens the palette editor.
class ConfWidgetColorPalette : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetColorPalette(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    void retranslateUi() override;
    void loadConf() override;

    QCheckBox* checkBox() const { return mCheck; }
    QPushButton* editButton() const { return mButton; }

private:
    QCheckBox* mCheck;
    QPushButton* mButton;
};

} // namespace ZuvConf
