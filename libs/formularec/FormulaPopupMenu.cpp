#include "formularec/FormulaPopupMenu.h"

#include "style/JuxStyleTheme.h"

#include <QMenu>

void styleFormulaPopupMenu(QMenu* menu, double pixelRatio)
{
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxFormulaRec/JuxFormulaRecDialog.qss")};
    params.pixelRatio = pixelRatio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(menu, params);
}
