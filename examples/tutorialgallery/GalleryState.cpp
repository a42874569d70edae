#include "GalleryState.h"

#include <QStringList>

GalleryState::GalleryState(const QString& text)
{
    for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int equals = word.indexOf(QLatin1Char('='));
        if (equals < 0) {
            m_values.insert(word.trimmed(), QString());
        } else {
            m_values.insert(word.left(equals).trimmed(), word.mid(equals + 1));
        }
    }
}

bool GalleryState::has(const QString& flag) const
{
    return m_values.contains(flag);
}

QString GalleryState::text(const QString& key, const QString& fallback) const
{
    return m_values.value(key, fallback);
}

double GalleryState::number(const QString& key, double fallback) const
{
    bool ok = false;
    const double value = m_values.value(key).toDouble(&ok);
    return ok ? value : fallback;
}
