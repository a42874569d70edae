#pragma once

#include "support/ChildProcess.h"

#include <QString>
#include <QStringList>

namespace velmo::test {

// Whether a copy of the program listens for other starts in `runDir` (its XDG_RUNTIME_DIR): a
// socket there that takes a connection. The socket of a copy that ended without removing it
// takes none, and a message sent to it would start a copy of its own.
bool programListens(const QString& runDir);

// Hands `arguments` (a command line, the program's path first) to the copy listening in `runDir`
// over its socket, as a later start does, without starting one: a test that asks the copy
// hundreds of times spent most of its own processor time starting those. Exit code 0 once the
// copy took it, 1 when no copy took it (as a start that could not hand it over ends).
ChildResult handToProgram(const QString& runDir, const QStringList& arguments, int timeoutMs);

} // namespace velmo::test
