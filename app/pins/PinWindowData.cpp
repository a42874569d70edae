#include "pins/PinWindowData.h"

#include "pins/BoundedStreamReader.h"
#include "pins/PinDataFileLock.h"
#include "platform/files/SafeFile.h"
#include "utils/FileUtils.h"
#include "utils/LogSafe.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>

#include <cmath>

PinWindowData::LoadResult PinWindowData::load(const QString& path)
{
    properties.clear();
    QFile file(path);
    if (!file.exists()) {
        qCritical().noquote() << "[PinWindowData::load]" << describePathForLog(path) << "Not exist!";
        return LoadResult::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "[PinWindowData::load] can't open config file" << describePathForLog(path);
        return LoadResult::Unreadable;
    }
    QVariantMap map;
    if (!BoundedStreamReader::readVariantMap(file.readAll(), &map)) {
        qCritical().noquote() << "[PinWindowData::load] damaged data file" << describePathForLog(path);
        return LoadResult::Unreadable;
    }
    properties = map;
    return LoadResult::Ok;
}

bool PinWindowData::save(const QString& path)
{
    if (!dirty || noSave || path.isEmpty()) {
        return false;
    }
    const PinDataFileLock lock(path);
    velmo::platform::WriteFailure failure;
    if (!velmo::platform::SafeFile::writeAll(path, encode(properties), &failure)) {
        qCritical().noquote() << "[PinWindowData::save] can't write config file" << describePathForLog(path)
                              << failure.detail;
        mLastFailure = SaveFailureText(failure, path);
        return false;
    }
    mLastFailure.clear();
    dirty = false;
    return true;
}

QByteArray PinWindowData::encode(const QMap<QString, QVariant>& map)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << map;
    return bytes;
}

bool PinWindowData::getBool(const QString& key, bool defaultValue) const
{
    const auto it = properties.constFind(key);
    return it == properties.cend() ? defaultValue : it.value().toBool();
}

void PinWindowData::setValue(const QString& key, const QVariant& value)
{
    const auto it = properties.constFind(key);
    if (it != properties.cend() && it.value().isValid() && it.value() == value) {
        return;
    }
    properties.insert(key, value);
    dirty = true;
}

void PinWindowData::setDouble(const QString& key, double value)
{
    const auto it = properties.constFind(key);
    if (it != properties.cend() && it.value().isValid()) {
        const double old = it.value().toDouble();
        if (!std::isnan(old) && !std::isnan(value) && old == value) {
            return;
        }
    }
    properties.insert(key, value);
    dirty = true;
}

void PinWindowData::remove(const QString& key)
{
    if (properties.remove(key) > 0) {
        dirty = true;
    }
}
