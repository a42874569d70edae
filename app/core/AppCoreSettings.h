#pragma once

#include <QColor>
#include <QString>

// The settings the application core reads, bound to the configuration store under their keys.
// The full settings schema registers the same keys with their rows in the settings window;
// until then this registers them so that they load from and save to "VelmoConfig.json".
struct AppCoreSettings
{
    int traySingleClickAction = 1;
    int trayDoubleClickAction = 0;
    int trayMiddleClickAction = 2;
    QString trayIcon = QStringLiteral("auto");
    QColor trayIconColor = QColor(Qt::white);
    int themeMode = 2;
    bool disableOnGameFullScreen = false;
    int translationMode = 1;
    int screenShotSoundTiming = 0; // bits of the shutter sound's moments

    static AppCoreSettings& instance();

    // Registers the keys and the user actions, then loads the configuration file; without a
    // configuration file the action file of earlier versions is imported.
    static void initConfiguration();
};
