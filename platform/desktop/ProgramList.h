#pragma once

#include <QString>
#include <QStringList>

namespace velmo::platform {

// A list of programs as a user writes it: wildcard patterns (case-insensitive) separated by
// commas, full-width commas, semicolons or line breaks. Every reader of such a list (the
// program pickers, the desktop bar, the gesture and shortcut ignore lists) goes through these.

// The entries, trimmed, in their order; blank ones dropped.
QStringList programListEntries(const QString& list);

// A program matches a pattern that covers its whole path, or whose first or last match in the
// path ends at its end, so a bare file name matches that program wherever it lies. Backslashes
// count as slashes in both.
bool programListMatches(const QString& list, const QString& processPath);

} // namespace velmo::platform
