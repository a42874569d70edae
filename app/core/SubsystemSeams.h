#pragma once

#include <QStringList>

// Puts the program's implementations of the installed seams in place; once, at start-up, before
// anything asks them. The notifications and the pin manager are installed before it by the
// start-up that makes them. Ends the program when one is still missing then.
void InstallSubsystemSeams();

// The installed seams (those without a default) that nothing has installed yet, by name.
QStringList MissingSubsystemSeams();
