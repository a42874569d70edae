#pragma once

class QApplication;

// The sign-in tabs and the six-digit code field of the account library, styled by its sign-in
// sheet, with a round avatar. Prints "currentIndexChanged(<i>)" for every tab change and
// "code <text>" for every change of the field.
//
//   velmo_widgets_demo --signin [--dark] [--shot <file.png>] [--print-geometry]
int runSignInControlsPage(QApplication& app);
