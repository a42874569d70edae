#pragma once

#include "formularec/convert/LatexConvertNode.h"

#include <QStringList>

namespace LatexConvert {

JUXFORMULAREC_EXPORT const QStringList& FunctionNames();

// The formula without one enclosing pair of math delimiters ($$, \[ \], \( \), $, equation).
JUXFORMULAREC_EXPORT QString stripMathDelimiters(const QString& text);
// Puts a backslash before bare function names ("sin x" -> "\sin x"); the braced arguments of
// text commands stay as written.
JUXFORMULAREC_EXPORT QString markFunctionNames(const QString& text);
JUXFORMULAREC_EXPORT bool takesFunctionArgument(const QString& name, const QString& text, int position);
JUXFORMULAREC_EXPORT bool isAlignEnvironment(const QString& name);
JUXFORMULAREC_EXPORT bool isTwoArgCommand(const QString& name);
JUXFORMULAREC_EXPORT bool isOneArgCommand(const QString& name);
// Joins rendered pieces, with a space where two letters or two digits would touch.
JUXFORMULAREC_EXPORT QString joinTokens(const QStringList& pieces);
JUXFORMULAREC_EXPORT QString flattenText(const Node& node);
// Collapses white-space runs per line and trims each line and the whole.
JUXFORMULAREC_EXPORT QString tidyOutput(const QString& text);

} // namespace LatexConvert
