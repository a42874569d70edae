#include "desktopbar/ToolBallActionRecord.h"

#include <QHash>
#include <QRegularExpression>

QStringList splitKeyList(const QString& keys)
{
    QStringList result;
    const QStringList parts = keys.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString key = part.trimmed();
        if (!key.isEmpty()) {
            result.append(key);
        }
    }
    return result;
}

ToolBallActionList selectActionsByKeys(const ToolBallActionList& catalogue, const QString& keys)
{
    QHash<QString, ToolBallActionRecord> byKey;
    for (const ToolBallActionRecord& action : catalogue) {
        byKey.insert(action.key, action);
    }
    ToolBallActionList result;
    for (const QString& key : splitKeyList(keys)) {
        const auto it = byKey.find(key);
        if (it != byKey.end()) {
            result.append(*it);
            byKey.erase(it);
        }
    }
    return result;
}

int countListEntries(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\uFF0C\\n\\r]+"));
    int count = 0;
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        count += part.trimmed().isEmpty() ? 0 : 1;
    }
    return count;
}
