#pragma once

#include <QString>

namespace velmo::test {

// Whether a copy of the program listens for other starts in `runDir` (its XDG_RUNTIME_DIR): a
// socket there that takes a connection. The socket of a copy that ended without removing it
// takes none, and a message sent to it would start a copy of its own.
bool programListens(const QString& runDir);

} // namespace velmo::test
