#pragma once

#include "WideText.h"

namespace juxui {

// The product's three web links (0 home page, 1 terms of use, 2 privacy policy), each in a
// China-region and an international version.
struct LinkTable
{
    const char* china[3];
    const char* international[3];
};

// The two-letter country of the user's LC_ADDRESS locale; empty for C/POSIX or none.
WString DetectRegion();
// The China-region link exactly for "CN" (any case); an address that is not https counts as none.
WString LinkFor(const WString& region, int kind);
WString LinkFor(const WString& region, int kind, const LinkTable& table);
// The build's addresses.
const LinkTable& BuiltLinkTable();

} // namespace juxui
