#include "desktopbar/DesktopBarKeyLists.h"

#include <QHash>
#include <QSet>

QStringList DesktopBarKeyLists::split(const QString& keys)
{
    QStringList parts;
    for (const QString& part : keys.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = part.trimmed();
        if (!key.isEmpty()) {
            parts << key;
        }
    }
    return parts;
}

void DesktopBarKeyLists::normalize(const QList<DesktopBarAction>& catalogue, QString* alwaysShow,
                                   QString* morePanel, QString* alwaysHide)
{
    QSet<QString> known;
    for (const DesktopBarAction& action : catalogue) {
        known.insert(action.key);
    }
    QSet<QString> used;
    QString empty;
    QString* lists[] = {alwaysShow, morePanel, alwaysHide};
    for (QString* list : lists) {
        QStringList kept;
        for (const QString& key : split(list ? *list : empty)) {
            if (known.contains(key) && !used.contains(key)) {
                used.insert(key);
                kept << key;
            }
        }
        if (list) {
            *list = kept.join(QLatin1Char(','));
        }
    }
    QStringList more = split(morePanel ? *morePanel : empty);
    for (const DesktopBarAction& action : catalogue) {
        // A key that no list could carry back is left out.
        const bool listable = !action.key.isEmpty() && action.key.trimmed() == action.key &&
                              !action.key.contains(QLatin1Char(','));
        if (listable && !used.contains(action.key)) {
            used.insert(action.key);
            more << action.key;
        }
    }
    if (morePanel) {
        *morePanel = more.join(QLatin1Char(','));
    }
}

QList<DesktopBarAction> DesktopBarKeyLists::select(const QList<DesktopBarAction>& catalogue, const QString& keys)
{
    QHash<QString, DesktopBarAction> byKey;
    for (const DesktopBarAction& action : catalogue) {
        byKey.insert(action.key, action);
    }
    QList<DesktopBarAction> result;
    for (const QString& key : split(keys)) {
        const auto it = byKey.find(key);
        if (it != byKey.end()) {
            result.append(*it);
            byKey.erase(it);
        }
    }
    return result;
}
