#include "desktopbar/DesktopBarProcessList.h"

#include <QRegExp>
#include <QRegularExpression>

QStringList DesktopBarProcessList::entries(const QString& list)
{
    static const QRegularExpression separators(QStringLiteral("[,;\uFF0C\\n\\r]+"));
    QStringList result;
    for (const QString& part : list.split(separators, Qt::SkipEmptyParts)) {
        QString entry = part.trimmed();
        entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!entry.isEmpty()) {
            result.append(entry);
        }
    }
    return result;
}

bool DesktopBarProcessList::matches(const QString& list, const QString& path)
{
    QString subject = path;
    subject.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (subject.isEmpty()) {
        return false;
    }
    for (const QString& entry : entries(list)) {
        QRegExp pattern(entry, Qt::CaseInsensitive, QRegExp::Wildcard);
        if (!pattern.isValid()) {
            continue;
        }
        if (pattern.exactMatch(subject)) {
            return true;
        }
        const int at = pattern.indexIn(subject);
        if (at >= 0 && at + pattern.matchedLength() == subject.size()) {
            return true;
        }
    }
    return false;
}
