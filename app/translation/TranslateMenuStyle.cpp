#include "translation/TranslateMenuStyle.h"

#include "style/JuxStyleTheme.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace TranslateMenuStyle {

void applyTranslateMenuStyle(QMenu* menu, double ratio, bool subMenu)
{
    if (!menu) {
        return;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    theme->preProcess(menu, subMenu);
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxStyle/MainQss"),
                                  QStringLiteral(":/JuxTranslateEngine/JuxTranslateDialogQss")};
    params.pixelRatio = std::max(ratio, 0.01);
    theme->appleStyleTo(menu, params);
    menu->style()->unpolish(menu);
    menu->style()->polish(menu);
    menu->update();
}

void applyTranslateMenuStyleTree(QMenu* menu, double ratio, bool subMenu)
{
    applyTranslateMenuStyle(menu, ratio, subMenu);
    if (!menu) {
        return;
    }
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            applyTranslateMenuStyleTree(sub, ratio, true);
        }
    }
}

} // namespace TranslateMenuStyle
