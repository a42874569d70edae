#pragma once

class QApplication;

// The page of the second control set's buttons and fields: push and icon buttons, switches,
// scroll bars, dividers, drop-down fields and the segmented choice, each in its states. Clicks
// and choices are printed to standard output ("clicked <text>", "selected <value>"); with
// --print-geometry the global rectangles of the named controls are printed once shown
// ("geometry <name> x y w h").
//
//   velmo_widgets_demo --controls2 [--dark] [--ratio <r>] [--shot <file.png>] [--print-geometry]
//                      [--quit-after <ms>]
int runControls2Page(QApplication& app);
