#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The program picker of the ignore lists, shared by the actions page, the action editor and the
// global mouse row.
namespace IgnoreProgramPicker {

// Opens the picker on `current`; true with the new list in *chosen when the user changed it.
// `refreshedText` is the toast shown when the picker refreshed its list of running programs.
bool pick(QWidget* parent, const QString& current, const QString& refreshedText, QString* chosen);

// "Ignore Process List(n)" in the actions page's words, the list as tooltip, in red.
void refreshCountButton(QPushButton* button, const QString& list);

} // namespace IgnoreProgramPicker
