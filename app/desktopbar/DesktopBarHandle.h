#pragma once

#include "desktopbar/DesktopBarAction.h"

#include <QCoreApplication>
#include <QList>

// Ties the desktop bar to the rest of the program: its button catalogue, its settings, when it
// exists (display mode, hidden for today), and the answers to the controller's signals.
class DesktopBarHandle
{
    Q_DECLARE_TR_FUNCTIONS(DesktopBarHandle)

public:
    // The built-in buttons, translated for the current language.
    static QList<DesktopBarAction> buildActions();
    // Creates, updates or deletes the controller to match the settings.
    static void apply();
    // The same, a new controller built in turns of the event loop (JuxDesktopBar::createInTurns).
    static void applyInTurns();
    // Hands a running controller a freshly translated catalogue.
    static void refreshActions();
    // The tutorial's floating-ball switch.
    static void setEnabled(bool enabled);
    // True while a controller runs.
    static bool isRunning();
    static void clearCloseUntil();
    static void warnDragDropUnavailableAsAdmin();
    // The change callback of the display-mode setting.
    static void onDisplayModeChanged();
    // Hides the bar until the next local midnight.
    static void closeToday();
    static void closePermanently();
    static void restoreDefaults();
    static void editHideProcessList();

private:
    static void applyWith(bool inTurns);
    static void create(bool inTurns);
    static void offerUpgradePrompt();
};

// Registers the bar's six settings; the configuration start-up calls it before loading the file.
void InitDesktopToolBallConf();
