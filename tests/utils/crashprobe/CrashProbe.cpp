// Usage: crash_probe <upload 0|1> [disable] <crash|error|exception|none> [message]
#include "utils/FileUtils.h"
#include "utils/JuxBugReport.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    QStringList args = app.arguments().mid(1);
    LocalStorage.init(getAppRootPath(QStringLiteral("LocalStorage.data")));
    InitBugReport(args.takeFirst() == QLatin1String("1"));
    if (args.value(0) == QLatin1String("disable")) {
        args.removeFirst();
        DisableCrashRestart();
    }
    const QString action = args.value(0);
    const QByteArray message = args.value(1).toUtf8();
    if (action == QLatin1String("crash")) {
        volatile int* volatile nowhere = nullptr;
        *nowhere = 1;
    } else if (action == QLatin1String("error")) {
        sendErrorLogToBugReport(message.constData());
    } else if (action == QLatin1String("exception")) {
        sendExceptionToBugReport(std::runtime_error(message.toStdString()));
    }
    return 0;
}
