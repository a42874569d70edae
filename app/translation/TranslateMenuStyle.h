#pragma once

class QMenu;

// The translation window's menus styled with the main sheet and the window's sheet at a ratio.
namespace TranslateMenuStyle {

void applyTranslateMenuStyle(QMenu* menu, double ratio, bool subMenu);
// The menu and every sub-menu reachable through its actions.
void applyTranslateMenuStyleTree(QMenu* menu, double ratio, bool subMenu);

} // namespace TranslateMenuStyle
