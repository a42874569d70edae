#include "base/seams/ScriptSeam.h"

#include "core/Velmo.h"
#include "core/VelmoScript.h"

void ScriptSeam::prepare()
{
    VelmoScript::instance();
}

QJSValue ScriptSeam::run(const QString& text)
{
    return runScript(VelmoScript::instance(), text);
}

QJSValue ScriptSeam::runFile(const QString& path)
{
    return runScriptFile(VelmoScript::instance(), path);
}

QJSValue ScriptSeam::runWithShotView(QObject* view, const QString& text)
{
    return runScriptWithShotView(VelmoScript::instance(), view, text);
}

QJSValue ScriptSeam::runWithPinWindow(QObject* window, const QString& text)
{
    return runScriptWithPinWindow(VelmoScript::instance(), window, text);
}

QJSValue ScriptSeam::runWithLongShot(QObject* widget, const QString& text)
{
    return runScriptWithLongShot(VelmoScript::instance(), widget, text);
}

void ScriptSeam::runFromShortcut(const std::function<void()>& trigger)
{
    Velmo::instance()->setFlag(Velmo::FlagFromShortcut, true);
    trigger();
    // The script may have ended the application.
    if (Velmo::exists()) {
        Velmo::instance()->setFlag(Velmo::FlagFromShortcut, false);
    }
}
