#pragma once

class QApplication;

// Typeset formulas stacked with dividers in the formula view, each with its AsciiMath and Typst
// forms beside it. The view zooms by the wheel, pans by dragging; an item's menu copies it.
//
//   velmo_widgets_demo --formulas [--dark] [--ratio <r>] [--shot <file.png>]
int runFormulasPage(QApplication& app);

// The formula window over the same formulas, as a recognition would leave it; with --copy-menu
// the menu under its copy button open.
//
//   velmo_widgets_demo --formulawindow [--copy-menu] [--dark] [--shot <file.png>]
int runFormulaWindowPage(QApplication& app);
