#include "movie/widgets/PlayCtrlStyleSheet.h"

#include "style/JuxStyleTheme.h"

#include <QFile>

namespace PlayCtrlStyleSheet {

QStringList files()
{
    const QString local = QStringLiteral("./res/JuxPlayCtrlWidget.qss");
    return {QFile::exists(local) ? local : QStringLiteral(":/JuxMovie/JuxPlayCtrlWidget")};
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
