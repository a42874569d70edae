#pragma once

#include <QJsonArray>
#include <QJsonObject>

// The tool-bar layout "Mark.EditItemOrder": {"Vaild": [{"value": kind, "list": [kinds]}],
// "Recycle": [kinds]}. The readers bring a stored layout up to date once per run, so kinds
// added by a later version appear on the bar; a layout that names no tool the program has (in its
// groups or recycled) reads as the default layout, with a warning in the log.
QJsonArray getEditItemOrderValid();
QJsonArray getEditItemOrderRecycle();
void setEditItemOrder(const QJsonArray& valid, const QJsonArray& recycle);
void upgradeEditItemOrder();
// The object bound to the setting.
QJsonObject& editItemOrderObject();
// The upgrade may run once more; for tests that load another stored layout.
void resetEditItemOrderUpgradeForTest();
