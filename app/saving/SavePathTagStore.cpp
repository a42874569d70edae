#include "saving/SavePathTagStore.h"

QList<QPair<QString, QString>> ParseSavePathTags(const QStringList& stored)
{
    QList<QPair<QString, QString>> tags;
    for (const QString& entry : stored) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        if (parts.size() == 2) {
            tags.append({parts.at(0), parts.at(1)});
        }
    }
    return tags;
}

QStringList FormatSavePathTags(const QList<QPair<QString, QString>>& tags)
{
    QStringList stored;
    for (const auto& tag : tags) {
        stored.append(tag.first + QLatin1Char('|') + tag.second);
    }
    return stored;
}
