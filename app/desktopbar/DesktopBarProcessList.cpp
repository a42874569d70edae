#include "desktopbar/DesktopBarProcessList.h"

#include "platform/desktop/ProgramList.h"

QStringList DesktopBarProcessList::entries(const QString& list)
{
    QStringList result = velmo::platform::programListEntries(list);
    for (QString& entry : result) {
        entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    return result;
}

bool DesktopBarProcessList::matches(const QString& list, const QString& path)
{
    return velmo::platform::programListMatches(list, path);
}
