#pragma once

#include <QString>

#include <functional>

// The end of the display (a logout, a closed remote session): the GUI toolkit would end the
// process with exit code 1 as soon as it notices, from inside its event loop, and leave the
// unsaved settings and pins behind. Its warning comes first: the program then saves what its
// quit saves and ends with 0, before anything of the process is torn down.
namespace DisplayLossEnd {

// What to save; installed by the program's entry once the program's objects exist, removed
// before they go.
void install(std::function<void()> saveEverything);

// Called by the log with every warning. When the warning tells of the lost display (and a save is
// installed), saves and ends the process with 0: it never returns then.
void onWarning(const QString& message);

} // namespace DisplayLossEnd
