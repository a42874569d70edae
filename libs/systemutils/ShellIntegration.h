#pragma once

#include "systemutils/JuxSystemUtilsGlobal.h"

#include <QString>

// The program's place in the desktop shell and the registry store. None of these report failures.

// Links "<scheme>://..." open this program with the link as its one argument: the registry store
// gets the URL class, the desktop a handler entry for x-scheme-handler/<scheme>.
JUXSYSTEMUTILS_EXPORT void RegisterUrlScheme(const QString& scheme, const QString& description);
// Adds (add true) or removes the "open as pin" entry for image files.
JUXSYSTEMUTILS_EXPORT void AddImageContextPinMenu(const QString& caption, bool add);
// Opens the file manager on the file's folder with the file selected; nothing for a missing file.
JUXSYSTEMUTILS_EXPORT void RevealInExplorerView(QString path);
// Whether the user may administer the machine; decided once per process.
JUXSYSTEMUTILS_EXPORT bool IsCurrentAdminUser();
// Whether the registry store marks any monitor as having HDR turned on.
JUXSYSTEMUTILS_EXPORT bool HasHDRMonitor();

// One argument of a command line as the registry stores it for the shell: in double quotes,
// with quotes and the backslashes before them escaped, so it splits back into exactly that
// argument.
JUXSYSTEMUTILS_EXPORT QString quoteCommandLineArgument(const QString& argument);
