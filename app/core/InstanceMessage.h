#pragma once

#include <QByteArray>

// The message a second instance hands the running one: its whole argument list (program path
// first) as a JSON array of strings.
QByteArray EncodeArgumentsMessage(int argc, char** argv);

// Interprets one arguments message on the GUI thread: no arguments shows the "Repeat run"
// notice; "-r" runs the rest as script text and "-f" a script file (parked until the delayed
// start-up has run, the newest of each); "velmo://" URLs go to the URL handler; "ms-screenclip:"
// and "screen:" open a screenshot; anything else is stored as the property "CommandLine".
void HandleArgumentsMessage(QByteArray message);

// Runs the parked script and script file, then forgets them.
void RunPendingCommandLineScripts();
