#pragma once

#include <QJSValue>
#include <QString>

class QJSEngine;
class QObject;

// The one JavaScript engine of the process. Its standing globals are the command object
// ("velmo") and the enumerations "EditType", "JuxConst" and "ShotAction"; a screenshot view, pin
// window or long-screenshot window is bound as a global for the length of one evaluation.
class VelmoScript
{
public:
    static VelmoScript* instance();
    static void release();

    QJSEngine* engine() const { return mEngine; }

    static QJSValue EvaluateScript(QJSEngine* engine, const char* name, const QString& source,
                                   const QString& text);

private:
    VelmoScript();
    ~VelmoScript();

    QJSEngine* mEngine = nullptr;
};

QJSValue runScript(VelmoScript* host, const QString& text);
// The file is read as UTF-8.
QJSValue runScriptFile(VelmoScript* host, const QString& path);
QJSValue runScriptWithShotView(VelmoScript* host, QObject* object, const QString& text);
QJSValue runScriptWithPinWindow(VelmoScript* host, QObject* object, const QString& text);
QJSValue runScriptWithLongShot(VelmoScript* host, QObject* object, const QString& text);
