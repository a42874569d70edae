#include "pins/PinSaveName.h"

#include "pins/PinDatabaseManage.h"
#include "utils/FileUtils.h"
#include "utils/FormattedPath.h"

#include <QDir>

QString PinSaveName::next()
{
    return nextFrom(getTimeFileName(QString()), getAppDataPath(AppDirData));
}

QString PinSaveName::nextFrom(const QString& timeName, const QString& dataDir)
{
    const int dash = timeName.lastIndexOf(QLatin1Char('-'));
    const QString stem = dash >= 0 ? timeName.left(dash + 1) : timeName + QLatin1Char('-');
    bool ok = false;
    int number = dash >= 0 ? timeName.mid(dash + 1).toInt(&ok) : 0;
    if (!ok) {
        number = 0;
    }
    const QDir dir(dataDir);
    for (;; ++number) {
        const QString name = stem + QString::number(number);
        const bool fileUsed =
            !dir.entryList({name + QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty();
        if (fileUsed) {
            continue;
        }
        if (PinDatabaseManage::exists() && PinDatabaseManage::instance()->saveBasenameInUse(name)) {
            continue;
        }
        return name;
    }
}
