// Fuzz target: copied text on its way to a formula pin, through the test that it reads as LaTeX
// and the removal of its dollar delimiters. What comes out is a piece of the text, never longer.
#include "FuzzSupport.h"

#include "formularec/JuxLatex2MathML.h"
#include "pins/kinds/latex/FormulaDelimiters.h"

#include <QString>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    const bool latex = JuxLatex2MathML::isLatexLike(text);
    VELMO_FUZZ_CHECK(!latex || !text.trimmed().isEmpty());
    bool inlineFormula = false;
    const QString stripped = stripFormulaDelimiters(text, &inlineFormula);
    VELMO_FUZZ_CHECK(stripped.size() <= text.trimmed().size());
    VELMO_FUZZ_CHECK(text.contains(stripped));
    VELMO_FUZZ_CHECK(!inlineFormula || stripped.size() <= text.trimmed().size() - 2);
    return 0;
}
