#include "core/AppCoreSettings.h"

#include "base/GlobalSettings.h"
#include "config/InitConfManage.h"

AppCoreSettings& AppCoreSettings::instance()
{
    GlobalSettings& g = GlobalSettings::instance();
    static AppCoreSettings settings{g.system.traySingleClickAction, g.system.trayDoubleClickAction,
                                    g.system.trayMidClickAction,    g.appearance.trayIcon,
                                    g.appearance.trayIconColor,     g.appearance.themeMode,
                                    g.shortcuts.disableOnGameFullScreen, g.system.translationMode};
    return settings;
}

void AppCoreSettings::initConfiguration()
{
    InitConfManage();
}
