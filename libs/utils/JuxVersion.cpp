#include "utils/JuxVersion.h"

#include <QCoreApplication>
#include <QStringList>

QString JuxVersion()
{
    return QCoreApplication::applicationVersion();
}

QString JuxVersion3Part(QString version)
{
    if (version.isEmpty()) {
        version = QCoreApplication::applicationVersion();
    }
    QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    while (parts.size() < 3) {
        parts << QStringLiteral("0");
    }
    return QStringList(parts.mid(0, 3)).join(QLatin1Char('.'));
}
