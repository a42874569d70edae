#include "base/seams/ApplicationSeam.h"

#include "core/GlobalMouseCommands.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"

void ApplicationSeam::openConfigurationWindow()
{
    if (Velmo::exists()) {
        Velmo::instance()->openConfigurationWindow();
    }
}

bool ApplicationSeam::isTrayIconVisible()
{
    const MainApplication* app = MainApplication::current();
    return app && app->isTrayIconVisible();
}

bool ApplicationSeam::isFirstRun()
{
    return Velmo::instance()->isFirstRun();
}

bool ApplicationSeam::isFromShortcut()
{
    return Velmo::exists() && Velmo::instance()->testFlag(Velmo::FlagFromShortcut);
}

bool ApplicationSeam::isInScript()
{
    return Velmo::exists() && Velmo::instance()->testFlag(Velmo::FlagInScript);
}

void ApplicationSeam::resetGlobalMouseState()
{
    if (GlobalMouseCommands* gestures = GlobalMouseCommands::current()) {
        gestures->resetGlobalMouseState();
    }
}
