#include "config/ActionRecord.h"

#include <QStringList>

namespace ActionRecord {

QString actionConfKey(const QJsonObject& record)
{
    return QStringLiteral("Action.") + title(record);
}

QString title(const QJsonObject& record)
{
    return record.value(QStringLiteral("title")).toString();
}

QString script(const QJsonObject& record)
{
    return record.value(QStringLiteral("script")).toString();
}

bool isSystemAction(const QJsonObject& record)
{
    return record.value(QStringLiteral("isSystemAction")).toBool(false);
}

bool showOnTray(const QJsonObject& record)
{
    return record.value(QStringLiteral("showOnTray")).toBool(false);
}

QString ignoreProgramList(const QJsonObject& record)
{
    return record.value(QStringLiteral("ignoreProgramList")).toString();
}

QKeySequence shortCut(const QJsonObject& record)
{
    const QString text = record.value(QStringLiteral("shortCut")).toString();
    if (text.isEmpty()) {
        return {};
    }
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    for (int i = 0; i < key.count(); ++i) {
        if ((key[i] & ~int(Qt::KeyboardModifierMask)) == Qt::Key_unknown) {
            return {};
        }
    }
    return key;
}

int countListedPrograms(const QString& list)
{
    int count = 0;
    for (const QString& entry : list.split(QLatin1Char(','))) {
        if (!entry.isEmpty()) {
            ++count;
        }
    }
    return count;
}

} // namespace ActionRecord
