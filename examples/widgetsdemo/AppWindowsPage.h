#pragma once

class QApplication;

// The program's own windows with a generated picture in them:
//
//   velmo_widgets_demo --savewindow [--dark] [--shot-dir <folder>]
//       the save window: its settings for PNG and for PDF, and its success page
//   velmo_widgets_demo --imageedit [--dark] [--shot-dir <folder>]
//       the image edit window with its tool bar, before and after a click in the picture
//
// --shot-dir reads each state from the screen into <folder>/<name>-<light|dark>.png and quits.
int runSaveWindowPage(QApplication& app);
int runImageEditPage(QApplication& app);
// The table window with a recognised table, and its error face.
int runTableRecPage(QApplication& app);
// The desktop bar's close confirmation (beside a ball at the right edge), its update prompt and
// the button customisation dialog with a drop-down open.
int runDesktopBarPage(QApplication& app);
