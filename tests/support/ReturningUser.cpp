#include "support/ReturningUser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace velmo::test {

void seedReturningUser(const QString& programDir)
{
    {
        QSettings local(programDir + QStringLiteral("/LocalStorage.data"), QSettings::IniFormat);
        local.setValue(QStringLiteral("IsFirstRun"), false);
    }
    const QString configDir = programDir + QStringLiteral("/Config");
    QDir().mkpath(configDir);
    QFile file(configDir + QStringLiteral("/VelmoConfig.json"));
    QJsonObject conf;
    if (file.open(QIODevice::ReadOnly)) {
        conf = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
    }
    // The bar's "Disabled" mode.
    conf.insert(QStringLiteral("System.DesktopToolBar"),
                QJsonObject{{QStringLiteral("t"), QDateTime::currentSecsSinceEpoch()}, {QStringLiteral("v"), 2}});
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(conf).toJson());
    }
}

} // namespace velmo::test
