#include "config/ConfigMigration.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QKeySequence>

namespace {

QJsonObject entryOf(const QJsonObject& file, const QString& key)
{
    return file.value(key).toObject();
}

void migrateSwitchModeAction(QJsonObject* file)
{
    const QString oldKey = QStringLiteral("Action.Switch screenshot mode");
    const QString newKey = QStringLiteral("BIShortcut.velmo.96");
    if (!file->contains(oldKey)) {
        return;
    }
    if (!file->contains(newKey)) {
        const QJsonObject old = entryOf(*file, oldKey);
        QJsonObject entry;
        entry.insert(QStringLiteral("v"), old.value(QLatin1String("v")).toObject().value(QLatin1String("shortCut")).toString());
        if (old.contains(QLatin1String("t"))) {
            entry.insert(QStringLiteral("t"), old.value(QLatin1String("t")));
        } else if (old.contains(QLatin1String("d"))) {
            entry.insert(QStringLiteral("d"), old.value(QLatin1String("d")));
        }
        file->insert(newKey, entry);
    }
    file->remove(oldKey);
}

void deriveSwitchPreviousMode(QJsonObject* file)
{
    const QString key96 = QStringLiteral("BIShortcut.velmo.96");
    const QString key97 = QStringLiteral("BIShortcut.velmo.97");
    if (!file->contains(key96) || file->contains(key97)) {
        return;
    }
    QJsonObject entry = entryOf(*file, key96);
    const QKeySequence seq = QKeySequence::fromString(entry.value(QLatin1String("v")).toString(), QKeySequence::NativeText);
    QString value;
    if (!seq.isEmpty() && !(seq[0] & Qt::ShiftModifier)) {
        value = QKeySequence(seq[0] | Qt::ShiftModifier).toString(QKeySequence::PortableText);
    }
    entry.insert(QStringLiteral("v"), value);
    file->insert(key97, entry);
}

void moveSlashKey(QJsonObject* file, const QString& oldKey, const QString& newKey)
{
    if (!file->contains(oldKey)) {
        return;
    }
    if (!file->contains(newKey)) {
        file->insert(newKey, file->value(oldKey));
    }
    file->remove(oldKey);
}

void migrateCheckBeta(QJsonObject* file)
{
    const QString oldKey = QStringLiteral("System.Update.AutoCheckUpdate.checkBeta");
    if (!file->contains(oldKey)) {
        return;
    }
    const QJsonObject old = entryOf(*file, oldKey);
    file->remove(oldKey);
    if (!old.contains(QLatin1String("v"))) {
        return;
    }
    QJsonObject entry;
    entry.insert(QStringLiteral("t"), old.value(QLatin1String("t")).isUndefined() ? QJsonValue() : old.value(QLatin1String("t")));
    entry.insert(QStringLiteral("v"), old.value(QLatin1String("v")).toBool() ? 1 : 0);
    file->insert(QStringLiteral("System.Update.UpgradeMode.UpgradeType"), entry);
}

} // namespace

void migratePinConfirmationFlags(QJsonObject* file)
{
    static const struct
    {
        const char* key;
        int bit;
    } oldKeys[] = {{"Pin.ConfirmOnCloseByKey", 1},
                   {"Pin.ConfirmOnDestroyByKey", 2},
                   {"Pin.ConfirmOnCloseByDoubleClick", 4},
                   {"Pin.ConfirmOnDestroyByClick", 8},
                   {"Pin.ConfirmOnDestroyByMouse", 8}};
    const QString newKey = QStringLiteral("Pin.ConfirmationFlags");
    if (!file->contains(newKey)) {
        int flags = 15;
        qint64 time = 0;
        bool found = false;
        for (const auto& old : oldKeys) {
            const QString key = QLatin1String(old.key);
            if (!file->contains(key)) {
                continue;
            }
            found = true;
            const QJsonObject entry = entryOf(*file, key);
            if (entry.contains(QLatin1String("v")) && !entry.value(QLatin1String("v")).toBool(false)) {
                flags &= ~old.bit;
            }
            time = qMax<qint64>(time, entry.value(QLatin1String("t")).toInt(0));
        }
        if (found) {
            QJsonObject entry;
            entry.insert(QStringLiteral("v"), flags);
            if (time > 0) {
                entry.insert(QStringLiteral("t"), time);
            }
            file->insert(newKey, entry);
        }
    }
    for (const auto& old : oldKeys) {
        file->remove(QLatin1String(old.key));
    }
}

void preprocessConfigFile(QJsonObject* file)
{
    if (!file) {
        return;
    }
    file->remove(QStringLiteral("System.AllowSimpleHotkey"));
    migratePinConfirmationFlags(file);
    migrateSwitchModeAction(file);
    deriveSwitchPreviousMode(file);
    moveSlashKey(file, QStringLiteral("System.Translate.FallbackLanguage/enableFallbackLanguage"),
                 QStringLiteral("System.Translate.FallbackLanguage.enableFallbackLanguage"));
    moveSlashKey(file, QStringLiteral("System.Translate.FallbackLanguage/fallbackLanguage"),
                 QStringLiteral("System.Translate.FallbackLanguage.fallbackLanguage"));
    migrateCheckBeta(file);
}
