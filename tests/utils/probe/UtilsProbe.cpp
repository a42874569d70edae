// Usage:
//   utils_probe dir <type>...               prints getAppDataPath(type), one line per type
//   utils_probe helper <name>               prints getHelpersProgram(name)
//   utils_probe clean-temp | clean-upgrade  runs the cleaner
//   utils_probe ls-set <file> <key> <bool|int|text> <value>   sets without save()
//   utils_probe ls-get <file> <key>         prints the value as text
//   utils_probe package                     prints the package kind and suffix
//   utils_probe settle                      runs the start's settling of the data
//   utils_probe umask <octal> <command>...  runs the command under that umask
#include "utils/FileUtils.h"
#include "utils/JuxDeviceInfo.h"
#include "utils/JuxLocalStorage.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("umask")) {
        ::umask(mode_t(args.value(1).toUInt(nullptr, 8)));
        args = args.mid(2);
    }
    QTextStream out(stdout);
    const QString cmd = args.value(0);
    if (cmd == QLatin1String("dir")) {
        for (int i = 1; i < qMax(2, args.size()); ++i) {
            out << getAppDataPath(static_cast<AppDirType>(args.value(i).toInt())) << '\n';
        }
    } else if (cmd == QLatin1String("helper")) {
        out << getHelpersProgram(args.value(1)) << '\n';
    } else if (cmd == QLatin1String("clean-temp")) {
        cleanTempFiles();
    } else if (cmd == QLatin1String("clean-upgrade")) {
        cleanUpgradeFiles();
    } else if (cmd == QLatin1String("ls-set")) {
        LocalStorage.init(args.value(1));
        const QString type = args.value(3);
        QVariant value = args.value(4);
        if (type == QLatin1String("bool")) {
            value = args.value(4) == QLatin1String("true");
        } else if (type == QLatin1String("int")) {
            value = args.value(4).toInt();
        }
        LocalStorage.set(args.value(2), value);
    } else if (cmd == QLatin1String("ls-get")) {
        LocalStorage.init(args.value(1));
        const QVariant v = LocalStorage[args.value(2)];
        out << (v.isValid() ? v.toString() : QStringLiteral("<invalid>")) << ' ' << v.toBool() << '\n';
    } else if (cmd == QLatin1String("package")) {
        const JuxDeviceInfo info([] { return QStringLiteral("4C4C4544-0042-3510-8052-B4C04F564433"); });
        out << int(info.packageType()) << ' ' << info.packageSuffix() << '\n';
    } else if (cmd == QLatin1String("settle")) {
        settleAppData();
    } else {
        return 2;
    }
    return 0;
}
