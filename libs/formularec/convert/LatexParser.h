#pragma once

#include "formularec/convert/LatexConvertNode.h"

namespace LatexConvert {

// The converters' recursive-descent parser. It never fails: what it does not know becomes
// literal characters or commands without arguments, and text nested deeper than
// kMaxNestingDepth is kept as one literal.
JUXFORMULAREC_EXPORT Node parseFormula(const QString& text);
JUXFORMULAREC_EXPORT QVector<Node> parseSequence(ParseState& state, QChar terminator);
JUXFORMULAREC_EXPORT Node parseAtom(ParseState& state);
JUXFORMULAREC_EXPORT Node parseCommand(ParseState& state);
JUXFORMULAREC_EXPORT void parseScripts(ParseState& state, Node& node);
JUXFORMULAREC_EXPORT Node parseArgument(ParseState& state);
JUXFORMULAREC_EXPORT Node parseGroupUntil(ParseState& state, QChar terminator);
JUXFORMULAREC_EXPORT Node parseLeftRight(ParseState& state);
JUXFORMULAREC_EXPORT QString parseDelimiter(ParseState& state);
JUXFORMULAREC_EXPORT Node parseEnvironment(ParseState& state);
JUXFORMULAREC_EXPORT QVector<QVector<QString>> splitEnvironmentBody(const QString& body);
JUXFORMULAREC_EXPORT QString readCommandName(ParseState& state);
JUXFORMULAREC_EXPORT QString readBracedText(ParseState& state);
JUXFORMULAREC_EXPORT void skipSpaces(ParseState& state);

} // namespace LatexConvert
