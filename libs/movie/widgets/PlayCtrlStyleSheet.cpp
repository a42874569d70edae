#include "movie/widgets/PlayCtrlStyleSheet.h"

#include "style/JuxStyleTheme.h"

namespace PlayCtrlStyleSheet {

QStringList files()
{
    return {QStringLiteral(":/JuxMovie/JuxPlayCtrlWidget")};
}

void applyTo(QWidget* widget, double ratio)
{
    AppleStyleParams params;
    params.qssFiles = files();
    params.pixelRatio = ratio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(widget, params);
}

} // namespace PlayCtrlStyleSheet
