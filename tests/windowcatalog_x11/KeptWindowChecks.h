#pragma once

#include <QList>
#include <QString>

namespace catalogx11 {

// How the language check reaches one kept construction of the sources (KeptWindows): the
// catalogue entry that shows it (a name ending in ".*" takes the entry and everything below it),
// or, for one it does not open, why it need not.
struct KeptWindowCheck
{
    const char* file;        // below the source tree, or the made-ahead function ("Class::prepare...Ahead")
    const char* windowClass; // the class the construction makes, as the program names it (no namespace)
    const char* entry;       // the catalogue entry that shows it; null with a reason
    const char* reason;      // why the check does not open it; null with an entry
};

const QList<KeptWindowCheck>& keptWindowChecks();

} // namespace catalogx11
