#pragma once

class QApplication;

// The third page of the demo: image view with selectable text, markers, combo boxes, bubble
// menu, loading widgets, toggles, QR card and the small controls.
//
//   velmo_widgets_demo --views [--dark] [--open arrows|fonts|programs] [--shot <file.png>]
//                      [--quit-after <ms>]
int runViewsPage(QApplication& app);
