#pragma once

#include <QJsonObject>
#include <QKeySequence>
#include <QString>

// Readers of one user action's record as the settings pages see it. Records may come from a
// hand-edited, imported or synchronised file: a missing or wrong-typed member reads as its
// default.
namespace ActionRecord {

// "Action." followed by the title, spaces and dots kept.
QString actionConfKey(const QJsonObject& record);
QString title(const QJsonObject& record);
QString script(const QJsonObject& record);
bool isSystemAction(const QJsonObject& record);
bool showOnTray(const QJsonObject& record);
QString ignoreProgramList(const QJsonObject& record);
// The hotkey from its portable text; empty when absent or unreadable.
QKeySequence shortCut(const QJsonObject& record);

// The number of non-empty entries of a comma-separated program list.
int countListedPrograms(const QString& list);

} // namespace ActionRecord
