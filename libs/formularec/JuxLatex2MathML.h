#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QString>
#include <QStringList>

// LaTeX to MathML, MathML to Office Math and Office Math to a Word document, over the formula
// worker (MathJax and mathml2omml under Node.js). GUI thread only, like the worker. Every
// conversion gives an empty result (or false) on failure, an absent worker included.
namespace JuxLatex2MathML {

// Longest input taken, in UTF-16 units: a recognised formula, its MathML, its Office Math.
constexpr int kMaxLatexLength = 65536;
constexpr int kMaxMarkupLength = 4 * 1024 * 1024;
// Most formulas in one document.
constexpr int kMaxDocxFormulas = 1000;

// True when copied text reads as a LaTeX formula: wrapped in dollar signs around something
// mathematical, or holding a math command or a braced script. Paths and addresses never do.
JUXFORMULAREC_EXPORT bool isLatexLike(const QString& text);

// `latex` without its outer delimiters; `mode` "block" gives display="block", any other
// display="inline".
JUXFORMULAREC_EXPORT QString Latex2MathML(const QString& latex, const QString& mode);
JUXFORMULAREC_EXPORT QString MathML2OMML(const QString& mathml);
// A Word document with one Office Math paragraph per formula, in order. Written through a
// SafeFile: on failure an existing file at `path` stays as it was, and a file that could not be
// written says what failed and where in `failure`.
JUXFORMULAREC_EXPORT bool OMML2Docx(const QStringList& omml, const QString& path, QString* failure = nullptr);

} // namespace JuxLatex2MathML
