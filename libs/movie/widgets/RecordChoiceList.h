#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QListWidget;
class QWidget;

// A fixed-size list of centred choices, each keeping its number under Qt::UserRole; the row
// whose number is `current` is made current (none when no row has it).
QListWidget* createRecordChoiceList(QWidget* parent, const QString& objectName,
                                    const QList<QPair<QString, int>>& choices, int current);
// Sizes the list to show every row whole, without scroll bars, at the panel's pixel ratio.
void fitRecordChoiceList(QListWidget* list, double ratio);
