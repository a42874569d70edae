#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QColor>

class QPushButton;

namespace ZuvConf {

// A row with one button and no value of its own; the program's button rows derive from it and
// give the button its text, icon and action.
class JUXCONFIGURATION_EXPORT ConfDefWidgetButton : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfDefWidgetButton(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    void loadConf() override {}
    // Writes the colour to the item when it differs from the stored one, then reloads the row.
    void setColor(const QColor& colour);
    QPushButton* button() const { return mButton; }

protected:
    QPushButton* mButton;
};

} // namespace ZuvConf
