#include "platform/desktop/ProgramList.h"

#include <QRegExp>
#include <QRegularExpression>

namespace velmo::platform {

QStringList programListEntries(const QString& list)
{
    static const QRegularExpression separators(QStringLiteral("[,;\uFF0C\\n\\r]+"));
    QStringList entries;
    for (const QString& part : list.split(separators, Qt::SkipEmptyParts)) {
        const QString entry = part.trimmed();
        if (!entry.isEmpty()) {
            entries << entry;
        }
    }
    return entries;
}

bool programListMatches(const QString& list, const QString& processPath)
{
    if (list.isEmpty() || processPath.isEmpty()) {
        return false;
    }
    QString path = processPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (QString pattern : programListEntries(list)) {
        pattern.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QRegExp rx(pattern, Qt::CaseInsensitive, QRegExp::Wildcard);
        if (!rx.isValid()) {
            continue;
        }
        if (rx.exactMatch(path)) {
            return true;
        }
        for (const int at : {rx.indexIn(path), rx.lastIndexIn(path)}) {
            if (at >= 0 && at + rx.matchedLength() == path.size()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace velmo::platform
