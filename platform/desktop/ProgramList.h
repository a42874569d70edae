#pragma once

#include <QString>

namespace velmo::platform {

// A list of programs as a user writes it: wildcard patterns (case-insensitive) separated by
// commas, semicolons or line breaks. A program matches a pattern that covers its whole path, or
// whose last match in the path ends at its end, so a bare file name matches that program
// wherever it lies. Backslashes count as slashes in both.
bool programListMatches(const QString& list, const QString& processPath);

} // namespace velmo::platform
