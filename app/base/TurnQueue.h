#pragma once

#include <QObject>

#include <functional>

// Deferred work of the whole program, run a step a turn of the event loop in the order posted.
// Work deferred by different parts (the pins of the last run, the desktop bar, the delayed
// start-up) shares one queue, so two of its steps never hold the same turn: no turn takes longer
// than its largest step, and input, commands and painting are served between two steps.
// From the GUI thread only.
namespace TurnQueue {

// Runs `step` in a later turn, after the steps posted before it; dropped if `context` is gone
// first. A step runs alone: steps it posts, and those posted meanwhile, come in later turns,
// also when it runs a nested event loop.
void post(QObject* context, std::function<void()> step);
// The steps not run yet, those of contexts gone included.
int pending();

} // namespace TurnQueue
