#include "desktopbar/DesktopBarResources.h"
#include "style/ProgramStyleSheet.h"

#include <QCoreApplication>
#include <QFileInfo>

// Q_INIT_RESOURCE must stand outside any namespace.
static bool registerDesktopBarResources()
{
    Q_INIT_RESOURCE(desktopbar);
    return true;
}

void initDesktopBarResources()
{
    static const bool registered = registerDesktopBarResources();
    Q_UNUSED(registered);
}

QString desktopBarStyleSheetPath()
{
    initDesktopBarResources();
    return programStyleSheet(QStringLiteral("res/qss/desktopbar.qss"), QStringLiteral(":/JuxDesktopBar/qss/desktopbar.qss"));
}
