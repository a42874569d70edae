#pragma once

#include <QColor>
#include <QString>

// The settings the application core reads: views of their members in GlobalSettings, which the
// configuration schema binds to their keys.
struct AppCoreSettings
{
    int& traySingleClickAction;
    int& trayDoubleClickAction;
    int& trayMiddleClickAction;
    QString& trayIcon;
    QColor& trayIconColor;
    int& themeMode;
    bool& disableOnGameFullScreen;
    int& translationMode;

    static AppCoreSettings& instance();

    // Registers the whole schema and loads the configuration file; without a configuration file
    // the files of earlier versions are imported.
    static void initConfiguration();
};
