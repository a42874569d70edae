#pragma once

#include <QJsonObject>
#include <QString>

// The usage-statistics start of the delayed start-up: JuxTrack follows the setting
// "Automatically send usage statistics (NO PRIVATEDATA)", learns the identifier below and
// receives "FirstRun" (on the first run) and "AppStart".
void startUsageStatistics();

// The context every usage record carries: version, language, system, settings, screens, and on
// a later run the desktop bar's state.
QJsonObject usageStatisticsIdentifier(bool firstRun);

// "HideToday" while the bar is hidden for the day, else the display mode's text ("Ball",
// "Toolbar", "Disabled", "Unknown").
QString desktopBarStateName();
