#include "widget2/FloatHelpTips.h"

namespace JuxWidget2 {

FloatHelpTips::FloatHelpTips(QWidget* parent) : BaseWidget(parent) {}

} // namespace JuxWidget2
