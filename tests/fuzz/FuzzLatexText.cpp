// Fuzz target: formula text from recognition or a paste, through the space normaliser, the
// converters' parser and both converters. Any text gives text back, within the nesting bound,
// and the parser keeps every character it cannot place.
#include "FuzzSupport.h"
#include "formularec/LatexNormalizer.h"
#include "formularec/convert/LatexParser.h"
#include "formularec/convert/LatexToAsciiMath.h"
#include "formularec/convert/LatexToTypst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(velmo_fuzz::inputBytes(data, size));
    const QString normal = normalizeLatexSpaces(text);
    // Tidying white space never invents text.
    VELMO_FUZZ_CHECK(normal.size() <= text.size());
    LatexConvert::parseFormula(text);
    LatexConvert::latexToAsciiMath(text);
    LatexConvert::latexToTypst(text);
    LatexConvert::latexToAsciiMath(normal);
    LatexConvert::latexToTypst(normal);
    return 0;
}
