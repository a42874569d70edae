#pragma once

#include "formularec/convert/LatexConvertNode.h"

namespace LatexConvert {

// LaTeX of one formula (with or without math delimiters) as Typst math markup, without "$".
JUXFORMULAREC_EXPORT QString latexToTypst(const QString& latex);
JUXFORMULAREC_EXPORT QString renderTypst(const Node& node);
JUXFORMULAREC_EXPORT QString renderTypstSequence(const QVector<Node>& nodes);
JUXFORMULAREC_EXPORT QString renderTypstRow(const QVector<Node>& cells, const QString& separator);
JUXFORMULAREC_EXPORT QString renderTypstEnvironment(const Node& node);
JUXFORMULAREC_EXPORT QString renderTypstCommand(const Node& node);
JUXFORMULAREC_EXPORT QString renderTypstText(const QString& text);
JUXFORMULAREC_EXPORT QString typstDelimiter(const QString& delimiter);
// A script of exactly one UTF-16 unit stays as it is; any other is put in parentheses.
JUXFORMULAREC_EXPORT QString wrapScript(const QString& script);

} // namespace LatexConvert
