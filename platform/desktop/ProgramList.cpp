#include "platform/desktop/ProgramList.h"

#include <QRegExp>
#include <QRegularExpression>
#include <QStringList>

namespace velmo::platform {

bool programListMatches(const QString& list, const QString& processPath)
{
    if (list.isEmpty() || processPath.isEmpty()) {
        return false;
    }
    QString path = processPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString patterns = list;
    patterns.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression separators(QStringLiteral("[,;\\n\\r]+"));
    const QStringList parts = patterns.split(separators, Qt::SkipEmptyParts);
    for (const QString& raw : parts) {
        const QString pattern = raw.trimmed();
        if (pattern.isEmpty()) {
            continue;
        }
        QRegExp rx(pattern, Qt::CaseInsensitive, QRegExp::Wildcard);
        if (rx.exactMatch(path)) {
            return true;
        }
        const int at = rx.lastIndexIn(path);
        if (at >= 0 && at + rx.matchedLength() == path.size()) {
            return true;
        }
    }
    return false;
}

} // namespace velmo::platform
