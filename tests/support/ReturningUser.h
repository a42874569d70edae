#pragma once

#include <QString>

namespace velmo::test {

// A program copy as a returning user has it: the first-run tour already seen and the desktop bar
// turned off, so tests of other features meet only their own windows. Tests of the tour or the
// bar start without it.
void seedReturningUser(const QString& programDir);

} // namespace velmo::test
