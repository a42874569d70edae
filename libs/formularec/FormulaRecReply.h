#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace FormulaRecReply {

// The formulas of a reply body, in order; an element that is not a string counts as empty. No value
// when the body is not a JSON object with a member "result".
JUXFORMULAREC_EXPORT std::optional<QStringList> parse(const QByteArray& body);

// What a window typesets of a reply: at most this many formulas, each of at most this many
// characters; the rest would only freeze it.
constexpr int kMaxFormulas = 200;
constexpr int kMaxFormulaChars = 64 * 1024;

// The formulas within those bounds, in order; `dropped` (may be null) counts the others.
JUXFORMULAREC_EXPORT QStringList typesettable(const QStringList& formulas, int* dropped);

} // namespace FormulaRecReply
