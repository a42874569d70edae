#include "saving/SettingRead.h"

#include "configuration/ConfStorage.h"

#include <QDebug>
#include <QSet>

namespace SettingReadDetail {

template <class T> T readSetting(const QString& key, const T& fallback)
{
    ConfStorage* store = ConfStorage::instance();
    if (store && store->contains(key)) {
        return store->get<T>(key);
    }
    static QSet<QString> reported;
    if (!reported.contains(key)) {
        reported.insert(key);
        qInfo().noquote() << "[readSetting] setting not available, using its default:" << key;
    }
    return fallback;
}

} // namespace SettingReadDetail

int ReadIntSetting(const QString& key, int fallback)
{
    return SettingReadDetail::readSetting<int>(key, fallback);
}

bool ReadBoolSetting(const QString& key, bool fallback)
{
    return SettingReadDetail::readSetting<bool>(key, fallback);
}

QString ReadStringSetting(const QString& key, const QString& fallback)
{
    return SettingReadDetail::readSetting<QString>(key, fallback);
}

double ReadDoubleSetting(const QString& key, double fallback)
{
    return SettingReadDetail::readSetting<double>(key, fallback);
}

QColor ReadColorSetting(const QString& key, const QColor& fallback)
{
    return SettingReadDetail::readSetting<QColor>(key, fallback);
}
