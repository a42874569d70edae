#pragma once

#include "config/pages/ConfCheckBoxRow.h"

class QPushButton;

namespace ZuvConf {

// "Use the same color for all tools" with the button that opens the palette editor.
class ConfWidgetColorPalette : public ConfCheckBoxRow
{
    Q_OBJECT
public:
    ConfWidgetColorPalette(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* create(ConfItem* item, QWidget* parent);

    void retranslateUi() override;

    QPushButton* editButton() const { return mButton; }

private:
    QPushButton* mButton;
};

} // namespace ZuvConf
