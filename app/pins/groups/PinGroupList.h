#pragma once

class QListWidget;

// Fills a list with the pin groups in their order (manager window and switcher alike): one row
// per group with its id in Qt::UserRole, a colour dot or the current-group mark as icon, and the
// current group's row made current when no row is.
class PinGroupList
{
public:
    static void refreshGroupList(QListWidget* list, double ratio, bool markCurrent);
};
