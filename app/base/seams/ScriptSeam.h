#pragma once

#include "base/seams/SeamSlot.h"

#include <QJSValue>
#include <QString>

#include <functional>

class QObject;

// Running user scripts: actions, built-in shortcuts and the desktop bar hand their scripts here.
// The default is the program's script host, which reaches every subsystem through the command
// object.
class ScriptSeam
{
public:
    virtual ~ScriptSeam() = default;
    static ScriptSeam& current() { return SeamSlot<ScriptSeam>::get(); }
    static void install(ScriptSeam* impl) { SeamSlot<ScriptSeam>::install(impl); }

    // Starts the script host ahead of the first script.
    virtual void prepare();
    virtual QJSValue run(const QString& text);
    // The file is read as UTF-8.
    virtual QJSValue runFile(const QString& path);
    // The object is bound as a global ("shotview", "pinwindow", "longshot") for this one run.
    virtual QJSValue runWithShotView(QObject* view, const QString& text);
    virtual QJSValue runWithPinWindow(QObject* window, const QString& text);
    virtual QJSValue runWithLongShot(QObject* widget, const QString& text);
    // Calls `trigger` with the command object told that a hotkey started it.
    virtual void runFromShortcut(const std::function<void()>& trigger);
};
