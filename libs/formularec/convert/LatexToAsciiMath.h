#pragma once

#include "formularec/convert/LatexConvertNode.h"

namespace LatexConvert {

// LaTeX of one formula (with or without math delimiters) as AsciiMath.
JUXFORMULAREC_EXPORT QString latexToAsciiMath(const QString& latex);
JUXFORMULAREC_EXPORT QString renderAsciiMath(const Node& node);
JUXFORMULAREC_EXPORT QString renderAsciiSequence(const QVector<Node>& nodes);
JUXFORMULAREC_EXPORT QString renderAsciiEnvironment(const Node& node);
JUXFORMULAREC_EXPORT QString renderAsciiRow(const QVector<Node>& cells, const QString& separator);
JUXFORMULAREC_EXPORT QString renderAsciiCommand(const Node& node);
JUXFORMULAREC_EXPORT QString asciiMathDelimiter(const QString& delimiter, bool left);

} // namespace LatexConvert
