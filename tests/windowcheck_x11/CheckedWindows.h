#pragma once

#include "WindowCheckRun.h"

#include <QList>
#include <functional>

namespace windowcheck {

// A window of the program the check opens: `visit` opens it, looks at each of its pages and the
// menus it reaches (WindowCheckRun::look), and closes it again.
struct CheckedWindow
{
    const char* name;
    const char* group; // the check's entries each open one group: "settings", "shots", "pins"
    std::function<void(WindowCheckRun&)> visit;
};

// The windows the check goes over. Its own list, kept to what the command API and a returning
// user's start reach; the shared catalogue of the program's windows takes its place when there.
QList<CheckedWindow> checkedWindows();

} // namespace windowcheck
