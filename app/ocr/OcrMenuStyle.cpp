#include "ocr/OcrMenuStyle.h"

#include "style/JuxStyleTheme.h"
#include "style/ProgramStyleSheet.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QStyle>

namespace OcrMenuStyle {

QString confirmedDialogQss()
{
    return programStyleSheet(QStringLiteral("res/qss/OcrConfirmedDialog.qss"), QStringLiteral(":/JuxOcrUI/OcrConfirmedDialog"));
}

void applyMenuStyle(QWidget* widget, double ratio)
{
    if (!widget) {
        return;
    }
    JuxStyleTheme* theme = JuxStyleTheme::instance();
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/JuxStyle/MainQss"), confirmedDialogQss()};
    params.pixelRatio = qMax(0.01, ratio);
    params.themeMode = 0;
    theme->appleStyleTo(widget, params);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
    for (QAction* action : widget->actions()) {
        if (QMenu* sub = action->menu()) {
            theme->preProcess(sub, true);
            applyMenuStyle(sub, ratio);
        }
    }
}

} // namespace OcrMenuStyle
