#pragma once

// Steps the program window catalogue's entries share between their files
// (ProgramWindowCatalogEntries.cpp, ProgramWindowCatalogDesktop.cpp).

#include "support/ProgramWindowCatalog.h"

namespace velmo::test {

// A window of the class (and, when given, the title) that is no popup.
std::function<bool(const ShownWindow&)> catalogWindowOfClass(const char* className, const char* title = nullptr);
// A submenu opened by the pointer over its entry in the open menu; `menuObject` empty for any.
CatalogEntry catalogSubmenu(const QString& parent, const char* name, const char* menuObject, const char* item);
// A picture pinned from a file, once the pin shows.
bool catalogPinPicture(CatalogSteps& steps, const QString& name, QSize size);

// The desktop's own: the tray icon's menu and the desktop bar, as a toolbar and as its ball.
void addDesktopEntries(QList<CatalogEntry>* all);

} // namespace velmo::test
