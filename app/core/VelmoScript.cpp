#include "core/VelmoScript.h"

#include "base/ScriptEnums.h"
#include "core/TestWidgetQuery.h"
#include "core/Velmo.h"
#include "utils/LogSafe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJSEngine>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QTextStream>

namespace {

VelmoScript* gVelmoScriptInstance = nullptr;

// A script object with one property per enumeration value of the class, and nothing else.
QJSValue enumObject(QJSEngine* engine, const QMetaObject& meta)
{
    QJSValue object = engine->newObject();
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
        const QMetaEnum e = meta.enumerator(i);
        for (int k = 0; k < e.keyCount(); ++k) {
            object.setProperty(QString::fromLatin1(e.key(k)), e.value(k));
        }
    }
    return object;
}

QJSValue runWithContext(VelmoScript* host, QObject* object, const QString& text, const char* name,
                        const char* global, const char* missingLine)
{
    QJSEngine* engine = host ? host->engine() : nullptr;
    if (!engine) {
        return VelmoScript::EvaluateScript(nullptr, name, QString::fromLatin1(global), text);
    }
    if (!object) {
        qWarning().noquote() << missingLine;
    } else {
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    }
    const QString globalName = QString::fromLatin1(global);
    engine->globalObject().setProperty(globalName,
                                       object ? engine->newQObject(object) : QJSValue(QJSValue::NullValue));
    const QJSValue result = VelmoScript::EvaluateScript(engine, name, globalName, text);
    engine->globalObject().deleteProperty(globalName);
    return result;
}

} // namespace

VelmoScript* VelmoScript::instance()
{
    if (!gVelmoScriptInstance) {
        gVelmoScriptInstance = new VelmoScript;
        // Whoever ends the application without calling release() still frees the engine.
        qAddPostRoutine(&VelmoScript::release);
    }
    return gVelmoScriptInstance;
}

void VelmoScript::release()
{
    delete gVelmoScriptInstance;
    gVelmoScriptInstance = nullptr;
}

VelmoScript::VelmoScript() : mEngine(new QJSEngine)
{
    QJSValue global = mEngine->globalObject();
    QObject* velmo = Velmo::instance();
    // The command object outlives the engine; the engine must never delete it.
    QQmlEngine::setObjectOwnership(velmo, QQmlEngine::CppOwnership);
    global.setProperty(QStringLiteral("velmo"), mEngine->newQObject(velmo));
    global.setProperty(QStringLiteral("EditType"), enumObject(mEngine, EditType::staticMetaObject));
    global.setProperty(QStringLiteral("JuxConst"), enumObject(mEngine, JuxConst::staticMetaObject));
    global.setProperty(QStringLiteral("ShotAction"), enumObject(mEngine, ShotAction::staticMetaObject));
    mEngine->installExtensions(QJSEngine::ConsoleExtension, global);
    const QString testAnswers = TestWidgetQuery::answerFolder();
    if (!testAnswers.isEmpty()) {
        global.setProperty(QStringLiteral("velmoTest"), mEngine->newQObject(new TestWidgetQuery(testAnswers)));
    }
}

VelmoScript::~VelmoScript()
{
    delete mEngine;
}

QJSValue VelmoScript::EvaluateScript(QJSEngine* engine, const char* name, const QString& source,
                                     const QString& text)
{
    if (!engine) {
        qWarning().noquote() << "[VelmoScript::EvaluateScript] Missing QJSEngine for" << name;
        return QJSValue();
    }
    Velmo* velmo = Velmo::instance();
    const bool outer = !velmo->testFlag(Velmo::FlagInScript);
    velmo->setFlag(Velmo::FlagInScript, true);
    const QJSValue result = engine->evaluate(text, QString(), 1);
    if (outer) {
        velmo->setFlag(Velmo::FlagInScript, false);
    }
    if (result.isError()) {
        const QString where = qstrcmp(name, "runScriptFile") == 0 ? describePathForLog(source) : source;
        qWarning().noquote() << QStringLiteral("[%1] Script error source=%2 line=%3 message=%4")
                                    .arg(QLatin1String(name), where)
                                    .arg(result.property(QStringLiteral("lineNumber")).toInt())
                                    .arg(describeTextForLog(result.toString()));
    }
    return result;
}

QJSValue runScript(VelmoScript* host, const QString& text)
{
    return VelmoScript::EvaluateScript(host ? host->engine() : nullptr, "runScript", QStringLiteral("global"),
                                       text);
}

QJSValue runScriptFile(VelmoScript* host, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning().noquote() << "[runScriptFile] Failed to open script file" << describePathForLog(path);
        return QJSValue();
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const QString content = stream.readAll();
    return VelmoScript::EvaluateScript(host ? host->engine() : nullptr, "runScriptFile", path, content);
}

QJSValue runScriptWithShotView(VelmoScript* host, QObject* object, const QString& text)
{
    return runWithContext(host, object, text, "runScriptWithShotView", "shotview",
                          "[runScriptWithShotView] Missing shot view context");
}

QJSValue runScriptWithPinWindow(VelmoScript* host, QObject* object, const QString& text)
{
    return runWithContext(host, object, text, "runScriptWithPinWindow", "pinwindow",
                          "[runScriptWithPinWindow] Missing pin window context");
}

QJSValue runScriptWithLongShot(VelmoScript* host, QObject* object, const QString& text)
{
    return runWithContext(host, object, text, "runScriptWithLongShot", "longshot",
                          "[runScriptWithLongShot] Missing long shot context");
}
