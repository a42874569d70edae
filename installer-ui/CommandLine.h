#pragma once

#include "WideText.h"

#include <vector>

namespace juxui {

// Windows command lines: split as the system's argument splitter does, quoted so that it reads
// the argument back unchanged.
class CommandLine
{
public:
    // The first word is the program name (no escapes); then 2n backslashes before a quote give
    // n backslashes and open or close quoting, 2n+1 give n and a literal quote, other
    // backslashes stand as they are; inside quotes, a doubled quote is a literal one.
    static std::vector<WString> split(const WString& line);
    static WString quoteArgument(const WString& text);
};

} // namespace juxui
