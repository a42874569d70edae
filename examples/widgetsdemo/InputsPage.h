#pragma once

class QApplication;

// The page of the second control set's input fields, in the light or dark theme; --tab moves
// the keyboard focus that many times with Tab, so that the focus ring shows.
//
//   velmo_widgets_demo --inputs [--dark] [--tab <n>] [--shot <file.png>] [--quit-after <ms>]
int runInputsPage(QApplication& app);
