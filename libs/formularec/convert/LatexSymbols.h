#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QString>

namespace LatexConvert {

// The AsciiMath and Typst words for a LaTeX command name (with or without its backslash); a
// name no table holds comes back bare.
JUXFORMULAREC_EXPORT QString asciiMathSymbol(const QString& name);
JUXFORMULAREC_EXPORT QString typstSymbol(const QString& name);

} // namespace LatexConvert
