#pragma once

#include "desktopbar/DesktopBarAction.h"

#include <QList>
#include <QString>

// What the glue hands to the controller when it creates the bar.
struct DesktopBarConfig
{
    QList<DesktopBarAction> actions;
    // Keys joined with ",": shown directly in the menu or toolbar, in the "More Tools" panel,
    // nowhere.
    QString alwaysShowKeys;
    QString morePanelKeys;
    QString alwaysHideKeys;
    // The programs on which the bar hides.
    QString hideProcessList;
    bool hideOnFullscreen = true;
    bool hideOnScreenshot = true;
};
