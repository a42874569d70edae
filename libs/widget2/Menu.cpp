#include "widget2/Menu.h"

namespace JuxWidget2 {

Menu::Menu(QWidget* parent) : BaseWidget(parent) {}

Menu::~Menu() = default;

} // namespace JuxWidget2
