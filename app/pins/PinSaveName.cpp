#include "pins/PinSaveName.h"

#include "pins/PinDatabaseManage.h"
#include "utils/FileUtils.h"
#include "utils/FormattedPath.h"

#include <QDir>
#include <QSet>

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
    // One look at the folder for all candidates: with many pins made in one second, a look per
    // number read a large Data folder again and again.
    QSet<QString> used;
    const QDir dir(dataDir);
    for (const QString& file : dir.entryList({stem + QStringLiteral("*")}, QDir::Files | QDir::Hidden)) {
        const int dot = file.indexOf(QLatin1Char('.'), stem.size());
        if (dot > 0) {
            used.insert(file.left(dot));
        }
    }
    for (;; ++number) {
        const QString name = stem + QString::number(number);
        if (used.contains(name)) {
            continue;
        }
        if (PinDatabaseManage::exists() && PinDatabaseManage::instance()->saveBasenameInUse(name)) {
            continue;
        }
        return name;
    }
}
