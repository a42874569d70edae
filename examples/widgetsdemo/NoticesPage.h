#pragma once

class QApplication;

// The notices page: a message box with its "Don't ask again" box, the notice card, toasts (a
// window of their own and inside a window) and the feature guide panel, over a striped backdrop
// that shows through anything not opaque.
//
//   velmo_widgets_demo --notices [--dark] [--shot-dir <folder>] [--quit-after <ms>]
//
// --shot-dir reads each one's pixels from the screen as shown (through a compositor when one
// runs) into <folder>/<name>-<light|dark>.png and quits.
int runNoticesPage(QApplication& app);
