#include "actions/BuiltInShortcutItem.h"

#include "configuration/ConfStorage.h"

QString BuiltInShortcutItem::configKey() const
{
    if (className.isEmpty()) {
        return QStringLiteral("BIShortcut.velmo.%1").arg(id);
    }
    return QStringLiteral("BIShortcut.%1.%2").arg(className).arg(id);
}

bool BuiltInShortcutItem::isChanged() const
{
    const ConfMeta* meta = ConfStorage::instance()->confMeta(configKey());
    return meta && meta->defaultValue.get<QKeySequence>() != shortcut;
}

void BuiltInShortcutItem::setShortcut(const QKeySequence& key)
{
    ConfStorage::instance()->set(configKey(), key);
}
