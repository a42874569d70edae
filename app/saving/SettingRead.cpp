#include "saving/SettingRead.h"

#include "configuration/ConfStorage.h"

#include <QDebug>
#include <QSet>

int ReadIntSetting(const QString& key, int fallback)
{
    ConfStorage* store = ConfStorage::instance();
    if (store && store->contains(key)) {
        return store->get<int>(key);
    }
    static QSet<QString> reported;
    if (!reported.contains(key)) {
        reported.insert(key);
        qInfo().noquote() << "[ReadIntSetting] setting not available, using its default:" << key << fallback;
    }
    return fallback;
}
