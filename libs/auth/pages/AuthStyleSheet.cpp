#include "auth/pages/AuthStyleSheet.h"

#include "style/JuxStyleTheme.h"
#include "style/ProgramStyleSheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace JuxAuth {

QString authStyleSheetPath(const QString& fileName)
{
    return programStyleSheet(QStringLiteral("ThirdParty/JuxAuthOS/res/") + fileName, QStringLiteral(":/JuxAuthOS/qss/") + fileName);
}

void applyAuthStyleSheets(QWidget* widget, const QStringList& fileNames, bool withCommonWindowQss, double ratio)
{
    auto apply = [widget, fileNames, withCommonWindowQss, ratio] {
        AppleStyleParams params;
        for (const QString& name : fileNames) {
            params.qssFiles << authStyleSheetPath(name);
        }
        params.pixelRatio = ratio;
        params.withCommonWindowQss = withCommonWindowQss;
        params.themeMode = 0;
        JuxStyleTheme::instance()->appleStyleTo(widget, params);
    };
    apply();
    QObject::connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, widget, apply);
}

} // namespace JuxAuth
