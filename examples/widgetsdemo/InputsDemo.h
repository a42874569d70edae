#pragma once

class QWidget;

// The text, number, search, filter, shortcut and colour fields of the second control set in one
// column; each shows a focus ring while focus arrived by Tab, the text field from the start.
QWidget* createInputControls(QWidget* parent);
