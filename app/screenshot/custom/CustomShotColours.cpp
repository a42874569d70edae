#include "screenshot/custom/CustomShotColours.h"

#include <QWidget>

namespace CustomShotColours {

void setRoleColours(QWidget* widget, QPalette::ColorRole role, const QColor& enabled, const QColor& disabled)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Active, role, enabled);
    pal.setColor(QPalette::Inactive, role, enabled);
    pal.setColor(QPalette::Disabled, role, disabled);
    widget->setPalette(pal);
}

} // namespace CustomShotColours
