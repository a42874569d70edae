#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QString>

// The wrapper the formula window puts around every formula it shows and copies.
enum LatexFormat
{
    FormulaOnly = 0,
    InlineDollar = 1,
    DisplayDollar = 2,
    DisplayBracket = 3,
    InlineParen = 4,
    NumberedEquation = 5,
    UnnumberedEquation = 6,
};

// `text` in the wrapper of `format`; a value outside the enumeration wraps as DisplayDollar.
JUXFORMULAREC_EXPORT QString wrapLatex(const QString& text, int format);
