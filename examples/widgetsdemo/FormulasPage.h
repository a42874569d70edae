#pragma once

class QApplication;

// Typeset formulas stacked with dividers in the formula view, each with its AsciiMath and Typst
// forms beside it. The view zooms by the wheel, pans by dragging; an item's menu copies it.
//
//   velmo_widgets_demo --formulas [--dark] [--ratio <r>] [--shot <file.png>]
int runFormulasPage(QApplication& app);

// The formula window over the same formulas, as a recognition would leave it; with --copy-menu
// the menu under its copy button open, with --copy-toast a copy toast and the question whether to
// keep showing them.
//
//   velmo_widgets_demo --formulawindow [--copy-menu|--copy-toast] [--dark] [--shot <file.png>]
int runFormulaWindowPage(QApplication& app);
