#include "base/ShotSettings.h"

#include "configuration/ConfStorage.h"

#include <QStandardPaths>

namespace {

bool registered(const QString& key)
{
    ConfStorage* store = ConfStorage::instance();
    return store && store->contains(key);
}

} // namespace

int ShotSettings::getInt(const QString& key, int fallback)
{
    return registered(key) ? ConfStorage::instance()->get<int>(key) : fallback;
}

bool ShotSettings::getBool(const QString& key, bool fallback)
{
    return registered(key) ? ConfStorage::instance()->get<bool>(key) : fallback;
}

double ShotSettings::getDouble(const QString& key, double fallback)
{
    return registered(key) ? ConfStorage::instance()->get<double>(key) : fallback;
}

QColor ShotSettings::getColor(const QString& key, const QColor& fallback)
{
    return registered(key) ? ConfStorage::instance()->get<QColor>(key) : fallback;
}

QString ShotSettings::getString(const QString& key, const QString& fallback)
{
    return registered(key) ? ConfStorage::instance()->get<QString>(key) : fallback;
}

QString ShotSettings::quickSavePattern()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return getString(QStringLiteral("Save.QuickSave"),
                     desktop + QStringLiteral("/Velmo_$yyyy-MM-dd_HH-mm-ss$.png"));
}
