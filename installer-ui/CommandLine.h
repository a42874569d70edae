#pragma once

#include "WideText.h"

#include <vector>

namespace juxui {

// A Windows command line split as the system's argument splitter does: the first word is the
// program name (no escapes); then 2n backslashes before a quote give n backslashes and open or
// close quoting, 2n+1 give n and a literal quote, other backslashes stand as they are; inside
// quotes, a doubled quote is a literal one.
std::vector<WString> SplitCommandLine(const WString& line);
// One argument quoted so that the splitter reads it back unchanged.
WString QuoteArgument(const WString& text);

} // namespace juxui
