#pragma once

#include <QList>
#include <QString>

// The save window's style sheet lives in this subsystem's resources, which sit in a static
// library: without a reference from code the linker leaves them out of the program, and the
// window showed without its own sheet. Registers them (once) and names the sheet.
QList<QString> SaveWindowStyleSheets();
