#pragma once

#include "configuration/ConfigItemWidget.h"

class QPushButton;

namespace ZuvConf {

// A button naming the stored font ("Family, pixel size") that opens the font dialog. Fonts are
// stored with pixel sizes.
class JUXCONFIGURATION_EXPORT ConfDefWidgetQFont : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfDefWidgetQFont(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void loadConf() override;
    QPushButton* button() const { return mButton; }

private:
    void onClicked();

    QPushButton* mButton;
};

} // namespace ZuvConf
