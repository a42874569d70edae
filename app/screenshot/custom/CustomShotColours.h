#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace CustomShotColours {

// The role's colour for the active and inactive groups, and another for the disabled group.
void setRoleColours(QWidget* widget, QPalette::ColorRole role, const QColor& enabled, const QColor& disabled);

} // namespace CustomShotColours
