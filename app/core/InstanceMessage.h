#pragma once

#include "base/ArgumentsMessage.h"

#include <QByteArray>

// Interprets one arguments message on the GUI thread: no arguments shows the "Repeat run"
// notice; "-r" runs the rest as script text and "-f" a script file (each parked, in the order
// they came, until the program is ready for commands); "velmo://" URLs go to the URL handler;
// "ms-screenclip:" and "screen:" open a screenshot; anything else is stored as the property
// "CommandLine".
void HandleArgumentsMessage(QByteArray message);

// Runs the parked scripts and script files in the order they came, each once.
void RunPendingCommandLineScripts();
