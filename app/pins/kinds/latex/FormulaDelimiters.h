#pragma once

#include <QString>

// A formula pin's LaTeX text without its outer "$$ ... $$", then without "$ ... $", each step
// trimming what is left. `inlineFormula` (optional) tells whether the last step took a single
// dollar pair off, the inline form.
QString stripFormulaDelimiters(const QString& latex, bool* inlineFormula = nullptr);
