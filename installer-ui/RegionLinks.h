#pragma once

#include "WideText.h"

namespace juxui {

// The product's three web links (0 home page, 1 terms of use, 2 privacy policy), each in a
// China-region and an international version, chosen by the user's region.
class RegionLinks
{
public:
    struct Table
    {
        const char* china[3];
        const char* international[3];
    };

    // The two-letter country of the user's LC_ADDRESS locale; empty for C/POSIX or none.
    static WString detectRegion();
    static WString linkFor(const WString& region, int kind);
    static WString linkFor(const WString& region, int kind, const Table& table);
    // The build's addresses; one that is not https counts as none.
    static const Table& builtLinks();
};

} // namespace juxui
