#pragma once

#include <QString>
#include <QStringList>

// The list of programs on which the desktop bar hides: entries separated by commas, semicolons,
// full-width commas or line breaks, each a case-insensitive wildcard pattern ("gimp",
// "*/firefox", "/usr/bin/[gk]edit") matched against the full path of the program in front. It is
// read as every program list is read (platform/desktop/ProgramList), the picker dialog too.
class DesktopBarProcessList
{
public:
    // The entries, trimmed, "\" turned into "/", blank ones dropped.
    static QStringList entries(const QString& list);
    static int countEntries(const QString& list) { return entries(list).size(); }

    // True when an entry matches the whole path, or a match inside the path ends at the path's
    // end (so "gimp" matches "/usr/bin/gimp" but not "/usr/bin/gimp.bak"). An empty path matches
    // nothing; an entry that is no valid pattern is skipped.
    static bool matches(const QString& list, const QString& path);
};
