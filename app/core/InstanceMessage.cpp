#include "core/InstanceMessage.h"

#include "contextmenu/VelmoRightMenuManage.h"
#include "core/MainApplication.h"
#include "core/Velmo.h"
#include "core/VelmoScript.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace {

struct PendingScript
{
    bool isFile = false;
    QString textOrPath;
};

// Every script that came before the program was ready, in the order it came.
QList<PendingScript> gPendingScripts;

bool scriptReady()
{
    MainApplication* app = MainApplication::current();
    return app && app->isReadyForCommands();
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
            gPendingScripts.append({false, script});
        }
        return;
    }
    if (first == QLatin1String("-f") && args.size() > 2) {
        const QString path = args.at(2);
        if (scriptReady()) {
            runScriptFile(VelmoScript::instance(), path);
        } else {
            gPendingScripts.append({true, path});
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
    // A script may open an event loop in which more scripts arrive: each is taken off the list
    // before it runs.
    while (!gPendingScripts.isEmpty()) {
        const PendingScript next = gPendingScripts.takeFirst();
        if (next.isFile) {
            runScriptFile(VelmoScript::instance(), next.textOrPath);
        } else {
            runScript(VelmoScript::instance(), next.textOrPath);
        }
    }
}
