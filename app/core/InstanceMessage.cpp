#include "core/InstanceMessage.h"

#include "contextmenu/VelmoRightMenuManage.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "core/VelmoScript.h"

#include <QCoreApplication>
#include <QString>

namespace {

QString gPendingScript;
QString gPendingScriptFile;

bool scriptReady()
{
    MainApplication* app = MainApplication::current();
    return app && app->isDelayInitDone();
}

} // namespace

void HandleArgumentsMessage(QByteArray message)
{
    const QStringList args = DecodeArgumentsMessage(message);
    if (args.size() == 1) {
        if (MainApplication* app = MainApplication::current()) {
            app->onRepeatedStart();
        }
        return;
    }
    const QString first = args.size() > 1 ? args.at(1) : QString();
    if (first == QLatin1String("-r") && args.size() > 2) {
        QString script;
        for (int i = 2; i < args.size(); ++i) {
            script += args.at(i) + QLatin1Char(' ');
        }
        if (scriptReady()) {
            runScript(VelmoScript::instance(), script);
        } else {
            gPendingScript = script;
        }
        return;
    }
    if (first == QLatin1String("-f") && args.size() > 2) {
        const QString path = args.at(2);
        if (scriptReady()) {
            runScriptFile(VelmoScript::instance(), path);
        } else {
            gPendingScriptFile = path;
        }
        return;
    }
    if (first == QLatin1String("--pin")) {
        QStringList files;
        for (int i = 2; i < args.size(); ++i) {
            files << args.at(i);
        }
        VelmoRightMenuManage::instance()->trigger(files);
        return;
    }
    if (first.startsWith(QLatin1String("velmo://"), Qt::CaseSensitive)) {
        Velmo::instance()->onUrlHandler(first);
        return;
    }
    if (first.startsWith(QLatin1String("ms-screenclip:"), Qt::CaseInsensitive) ||
        first.startsWith(QLatin1String("screen:"), Qt::CaseInsensitive)) {
        Velmo::instance()->screenShotAndEdit();
        return;
    }
    qApp->setProperty("CommandLine", first);
}

void RunPendingCommandLineScripts()
{
    if (!gPendingScript.isEmpty()) {
        const QString script = gPendingScript;
        gPendingScript.clear();
        runScript(VelmoScript::instance(), script);
    }
    if (!gPendingScriptFile.isEmpty()) {
        const QString path = gPendingScriptFile;
        gPendingScriptFile.clear();
        runScriptFile(VelmoScript::instance(), path);
    }
}
