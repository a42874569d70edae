#include "actionsbar/GenerateFilename.h"

namespace {
int gFilenameCounter = 0;
}

QString GenerateFilenameAt(const QDateTime& time, QString prefix, QString name, QString suffix)
{
    const QString stamp = time.toString(QStringLiteral("yyyyMMdd_hhmmss_zzz_"));
    return prefix + stamp + QString::number(gFilenameCounter++) + name + suffix;
}

QString GenerateFilename(QString prefix, QString name, QString suffix)
{
    return GenerateFilenameAt(QDateTime::currentDateTime(), prefix, name, suffix);
}
